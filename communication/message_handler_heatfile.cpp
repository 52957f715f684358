#include "message_handler.h"

#include "program.h"

#include <QDebug>

#include <algorithm>

namespace fenra {
namespace Communication {

namespace {
// Highest segment section a received program may fill. The panel itself writes
// at most 10 segments; a garbled header such as [2000000000] must not make the
// matrix grow without bound, so segment lines of sections above this are ignored.
constexpr int kMaxReceivedSection = 100;

// Below this temperature in kelvin a segment target reads as 50 °C, the lowest
// target a program can have (273 K to 322 K, and anything colder or garbled).
constexpr quint32 lowestTargetKelvin = 323;

void logIgnored(const QString& text)
{
    qDebug().noquote() << text + QStringLiteral(" nicht erkannt oder nicht relevant");
}
} // namespace

// One "heatfile" item: the program transfer text of one program, lines separated
// by ";", "[metainfo]" and "[k]" section headers, field lines key=value.
void MessageHandler::HandleRecvHeatfile(const QString& text)
{
    auto* program = new GlobalElements::Program(QStringLiteral("default"), QString(),
                                                GlobalElements::SegmentMatrix{GlobalElements::SegmentRow{}},
                                                QStringLiteral("user"), false);

    const QStringList lines = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    int section = -1;
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('[')) && line.contains(QLatin1Char(']'))) {
            // Text between the first and the last character; not a number gives 0.
            section = line.mid(1, line.size() - 2).toInt();
        } else {
            HeatfileLineParser(line, section, program);
        }
    }

    // The store takes the program over; the favourite state follows separately.
    Q_EMIT SignalHeatfileReceived(program);
    Q_EMIT SignalSetProgToFav(program->IsFav(), program);
}

void MessageHandler::HeatfileLineParser(const QString& line, int section, GlobalElements::Program* program)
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
    const int rows = std::max<int>(minimumRowCount, segmentSection ? section : 0);
    while (matrix.size() < rows)
        matrix.append(QList<quint32>{0, 0, 0});
    if (matrix.first().isEmpty())
        matrix.first() = QList<quint32>{0, 0, 0};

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
        QList<quint32>& row = matrix[section - 1];
        while (row.size() < 3)
            row.append(0);
        const quint32 number = value.toUInt(); // not a number reads as 0
        if (key == QLatin1String("rate"))
            row[0] = number;
        else if (key == QLatin1String("temp"))
            row[1] = number < lowestTargetKelvin ? 50 : number - 273; // kelvin -> °C, never wrapped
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

// Removes trailing segment rows whose rate is 0; the first row always stays.
void MessageHandler::CleanMatrix(SegmentMatrix& matrix)
{
    while (matrix.size() > 1 && (matrix.last().isEmpty() || matrix.last().first() == 0))
        matrix.removeLast();
}

} // namespace Communication
} // namespace fenra
