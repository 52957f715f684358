#include "programtext.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace fenra {
namespace GlobalElements {
namespace ProgramText {

namespace {
// The format's tokens.
const QString kMetainfo = QStringLiteral("[metainfo]");
const QString kSeparator = QStringLiteral(";");
const QString kManufacturer = QStringLiteral("manufacturer=");
const QString kMaterial = QStringLiteral("material=");
const QString kName = QStringLiteral("name=");
const QString kFavorite = QStringLiteral("favorite=");
const QString kSection = QStringLiteral("[%1]");
const QString kRate = QStringLiteral("rate=");
const QString kTemp = QStringLiteral("temp=");
const QString kHold = QStringLiteral("hold=");
const QString kArgon = QStringLiteral("argon=");

// A received program has room for this many segments before its text is read.
constexpr int kMinimumRowCount = 10;

// Highest segment section a received program may fill. The panel itself writes
// at most 10 segments; a garbled header such as [2000000000] must not make the
// matrix grow without bound, so segment lines of sections above this are ignored.
constexpr int kMaxReceivedSection = 100;

// Below this temperature in kelvin a segment target reads as 50 °C, the lowest
// target a program can have (273 K to 322 K, and anything colder or garbled).
constexpr quint32 kLowestTargetKelvin = 323;

// Element i of a segment row; a short row (never produced by the editor or the
// reception, but rows can be edited in place) reads as 0 instead of crashing.
qulonglong rowValue(const SegmentRow& row, int i) { return row.value(i, 0); }

// A segment row that carries nothing: no rate, no hold and no target above the
// lowest. Trailing such rows are the room left for segments, not segments.
bool isEmptyRow(const SegmentRow& row)
{
    return rowValue(row, 0) == 0 && rowValue(row, 2) == 0 && rowValue(row, 1) <= kLowestTargetKelvin - 273;
}

void logIgnored(const QString& text)
{
    qDebug().noquote() << text + QStringLiteral(" nicht erkannt oder nicht relevant");
}
} // namespace

QString Write(const Program& program)
{
    QString text;
    text.reserve(64 + 48 * program.GetMatrix()->size());
    text += kMetainfo + kSeparator;
    text += kName + program.GetName() + kSeparator;
    text += kManufacturer + program.GetManufacturer() + kSeparator;
    text += kMaterial + program.GetMaterial() + kSeparator;
    text += kFavorite + (program.IsFav() ? QStringLiteral("true") : QStringLiteral("false")) + kSeparator;

    const bool argon = program.GetMaterial() == QLatin1String("Argon");
    const SegmentMatrix& matrix = *program.GetMatrix();
    for (int k = 1; k <= matrix.size(); ++k) {
        const SegmentRow& row = matrix.at(k - 1);
        // On the wire: kelvin and seconds (computed wide so nothing wraps).
        text += kSection.arg(k) + kSeparator;
        text += kRate + QString::number(rowValue(row, 0)) + kSeparator;
        text += kTemp + QString::number(rowValue(row, 1) + 273) + kSeparator;
        text += kHold + QString::number(rowValue(row, 2) * 60) + kSeparator;
        if (argon)
            text += kArgon + QStringLiteral("on") + kSeparator;
    }
    return text;
}

Program* Read(const QString& text)
{
    auto* program = new Program(QStringLiteral("default"), QString(), SegmentMatrix{SegmentRow{}},
                                QStringLiteral("user"), false);

    const QStringList lines = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    int section = -1;
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('[')) && line.contains(QLatin1Char(']'))) {
            // Text between the first and the last character; not a number gives 0.
            section = line.mid(1, line.size() - 2).toInt();
        } else {
            ApplyLine(line, section, program);
        }
    }
    return program;
}

void ApplyLine(const QString& line, int section, Program* program)
{
    if (!program)
        return;

    const QStringList parts = line.split(QLatin1Char('='));
    const QString key = parts.first();
    const bool hasValue = parts.size() >= 2;
    const QString value = parts.value(1); // only the text up to the second "=" counts

    // Work on a copy with room for row `section`; the first row always has three values.
    SegmentMatrix matrix = *program->GetMatrix();
    const bool segmentSection = section >= 1 && section <= kMaxReceivedSection;
    const int rows = std::max<int>(kMinimumRowCount, segmentSection ? section : 0);
    while (matrix.size() < rows)
        matrix.append(SegmentRow{0, 0, 0});
    if (matrix.first().isEmpty())
        matrix.first() = SegmentRow{0, 0, 0};

    const bool segmentKey = key == QLatin1String("rate") || key == QLatin1String("temp") || key == QLatin1String("hold");

    if (!hasValue) {
        logIgnored(line);
    } else if (key == QLatin1String("name")) {
        const int dot = value.indexOf(QLatin1Char('.'));
        program->SetName(dot < 0 ? value : value.left(dot));
    } else if (key == QLatin1String("favorite")) {
        program->SetFav(value == QLatin1String("true"));
    } else if (key == QLatin1String("material")) {
        program->SetMaterial(value);
    } else if (key == QLatin1String("manufacturer")) {
        program->SetManufacturer(value);
    } else if (segmentKey && segmentSection) {
        SegmentRow& row = matrix[section - 1];
        while (row.size() < 3)
            row.append(0);
        const quint32 number = value.toUInt(); // not a number reads as 0
        if (key == QLatin1String("rate"))
            row[0] = number;
        else if (key == QLatin1String("temp"))
            row[1] = number < kLowestTargetKelvin ? 50 : number - 273; // kelvin -> °C, never wrapped
        else
            row[2] = number / 60; // seconds -> whole minutes
    } else if (segmentKey) {
        logIgnored(line); // a segment field outside a segment section has no row to go to
    } else {
        logIgnored(value); // other keys, for example "argon"
    }

    CleanMatrix(matrix);
    program->SetMatrix(matrix);
}

void CleanMatrix(SegmentMatrix& matrix)
{
    // Run after every line: a row filled so far (a "temp" or "hold" line before
    // its section's "rate") is not empty, so no order of the lines loses a value.
    while (matrix.size() > 1 && isEmptyRow(matrix.last()))
        matrix.removeLast();
}

} // namespace ProgramText
} // namespace GlobalElements
} // namespace fenra
