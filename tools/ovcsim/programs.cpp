/*
 * Models a furnace program as metadata plus segments (rate, temperature in °C, hold in minutes)
 * and converts it to and from the panel's transfer text and JSON. The transfer text stores
 * temperatures as °C + 273 kelvin and holds in seconds. fromTransferText parses leniently: it
 * appends every deviation it notices to problems and still returns a program built from what it
 * could read. ProgramMemory keeps an ordered list keyed by exact name, where storing a known name
 * replaces that entry. It is filled from a built-in default set, from JSON, or from a text file
 * with one transfer text per line, and load and fromJsonArray both replace the current contents.
 */
#include "programs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace ovcsim {

// Highest segment temperature; 0 when there are no segments or all temperatures are below zero.
int FurnaceProgram::maxTemp() const
{
    int t = 0;
    for (const Segment& s : segments)
        t = qMax(t, s.temp);
    return t;
}

QString FurnaceProgram::toTransferText() const
{
    // Example: name 'A', manufacturer 'user', material 'Zirkon', not favorite, one segment {10,
    // 900, 5} gives
    // '[metainfo];name=A;manufacturer=user;material=Zirkon;favorite=false;[1];rate=10;temp=1173;hold=300;'.
    QString text = QStringLiteral("[metainfo];name=%1;manufacturer=%2;material=%3;favorite=%4;")
                       .arg(name, manufacturer, material,
                            favorite ? QStringLiteral("true") : QStringLiteral("false"));
    // Material 'Argon' adds argon=on to every segment, matching the one argon line per segment
    // that fromTransferText checks for.
    const bool argon = material == QLatin1String("Argon");
    for (int i = 0; i < segments.size(); ++i) {
        const Segment& s = segments.at(i);
        text += QStringLiteral("[%1];rate=%2;temp=%3;hold=%4;")
                    .arg(i + 1)
                    .arg(s.rate)
                    .arg(s.temp + 273)
                    .arg(s.hold * 60);
        if (argon)
            text += QStringLiteral("argon=on;");
    }
    return text;
}

FurnaceProgram FurnaceProgram::fromTransferText(const QString& text, QStringList* problems, int maxRate)
{
    // Cleared so that a text without manufacturer is reported and then filled with 'user' at the
    // end.
    FurnaceProgram p;
    p.manufacturer.clear();
    auto problem = [problems](const QString& what) {
        if (problems)
            problems->append(what);
    };
    if (!text.endsWith(QLatin1Char(';')))
        problem(QStringLiteral("program text does not end with ';'"));

    // Fields are split at ';' and empty ones dropped, so ';;' passes silently.
    const QStringList lines = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // -1 before any header, 0 inside [metainfo], k inside segment [k], and -2 after a bad header.
    int section = -1;
    bool sawMeta = false, sawName = false, sawManufacturer = false, sawMaterial = false, sawFavorite = false;
    bool sawRate = false; // in the current segment section
    int argonLines = 0;
    static const QRegularExpression header(QStringLiteral("^\\[(.*)\\]$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            const QString inner = m.captured(1);
            if (inner == QLatin1String("metainfo")) {
                // A second [metainfo], or one after a segment header, is reported but still
                // switches back to metadata.
                if (sawMeta || section > 0)
                    problem(QStringLiteral("misplaced [metainfo] section"));
                sawMeta = true;
                section = 0;
                continue;
            }
            bool ok = false;
            const int k = inner.toInt(&ok);
            if (!ok || k < 1) {
                problem(QStringLiteral("bad section header '%1'").arg(line));
                section = -2;
                continue;
            }
            // A skipped or repeated number is reported. Missing segments are filled with default
            // Segment values so segments[k-1] exists. Example: [1] then [3] appends two segments
            // and reports [3] as expected [2]; a repeated [1] adds nothing and writes into the
            // first segment again.
            if (k != p.segments.size() + 1)
                problem(QStringLiteral("section [%1] out of order (expected [%2])").arg(k).arg(p.segments.size() + 1));
            while (p.segments.size() < k)
                p.segments.append(Segment{});
            section = k;
            sawRate = false;
            continue;
        }
        // A field without '=' is reported and skipped.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            problem(QStringLiteral("line without '=': '%1'").arg(line));
            continue;
        }
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("name") || key == QLatin1String("manufacturer") || key == QLatin1String("material")
            || key == QLatin1String("favorite")) {
            // Metadata keys outside [metainfo] are reported but still applied.
            if (section != 0)
                problem(QStringLiteral("'%1' outside the [metainfo] section").arg(key));
            if (key == QLatin1String("name")) {
                p.name = value;
                sawName = true;
                if (value.isEmpty())
                    problem(QStringLiteral("empty program name"));
                if (value.contains(QLatin1Char('.')))
                    problem(QStringLiteral("program name '%1' contains '.'").arg(value));
            } else if (key == QLatin1String("manufacturer")) {
                p.manufacturer = value;
                sawManufacturer = true;
            } else if (key == QLatin1String("material")) {
                p.material = value;
                sawMaterial = true;
            } else {
                sawFavorite = true;
                if (value != QLatin1String("true") && value != QLatin1String("false"))
                    problem(QStringLiteral("favorite is '%1', not true or false").arg(value));
                // Any value other than 'true' counts as false.
                p.favorite = value == QLatin1String("true");
            }
            continue;
        }
        if (key == QLatin1String("rate") || key == QLatin1String("temp") || key == QLatin1String("hold")) {
            // Segment fields before any segment header or after a bad header are reported and
            // dropped.
            if (section < 1) {
                problem(QStringLiteral("'%1' outside a segment section").arg(key));
                continue;
            }
            bool ok = false;
            // A non-number is reported and still stored; toUInt then yields 0.
            const uint v = value.toUInt(&ok);
            if (!ok)
                problem(QStringLiteral("segment %1: %2 '%3' is not a number").arg(section).arg(key, value));
            Segment& s = p.segments[section - 1];
            if (key == QLatin1String("rate")) {
                s.rate = int(v);
                sawRate = true;
                // A later segment without a rate holds at the temperature reached.
                if (ok && ((v == 0 && section == 1) || (maxRate > 0 && int(v) > maxRate)))
                    problem(QStringLiteral("segment %1: rate %2 outside 1..%3").arg(section).arg(v).arg(maxRate));
            } else {
                // temp and hold are expected after rate within each segment; sawRate resets at
                // every segment header.
                if (!sawRate)
                    problem(QStringLiteral("segment %1: '%2' before 'rate'").arg(section).arg(key));
                if (key == QLatin1String("temp")) {
                    // Accepted range 273..1973 K, that is 0..1700 °C.
                    if (ok && (v < 273 || v > 273 + 1700))
                        problem(QStringLiteral("segment %1: temperature %2 K out of range").arg(section).arg(v));
                    s.temp = int(v) - 273;
                } else {
                    // Example: hold=90 is reported and stored as 1 minute by integer division.
                    if (ok && v % 60 != 0)
                        problem(QStringLiteral("segment %1: hold %2 s is not whole minutes").arg(section).arg(v));
                    s.hold = int(v / 60);
                }
            }
            continue;
        }
        if (key == QLatin1String("argon")) {
            // Argon lines are only counted here; the count is checked against the segments after
            // the loop.
            ++argonLines;
            if (value != QLatin1String("on"))
                problem(QStringLiteral("argon line with value '%1'").arg(value));
            continue;
        }
        problem(QStringLiteral("unknown field '%1'").arg(key));
    }
    if (!sawMeta)
        problem(QStringLiteral("no [metainfo] section"));
    if (!sawName)
        problem(QStringLiteral("no name"));
    if (!sawManufacturer)
        problem(QStringLiteral("no manufacturer"));
    if (!sawMaterial)
        problem(QStringLiteral("no material"));
    if (!sawFavorite)
        problem(QStringLiteral("no favorite flag"));
    if (p.segments.isEmpty())
        problem(QStringLiteral("no segments"));
    // From the second segment on, a rate of 0 with no hold is reported.
    for (int i = 1; i < p.segments.size(); ++i)
        if (p.segments.at(i).rate == 0 && p.segments.at(i).hold == 0)
            problem(QStringLiteral("segment %1: rate 0 without a hold").arg(i + 1));
    // More than 10 segments is reported, but the program keeps all of them.
    if (p.segments.size() > 10)
        problem(QStringLiteral("%1 segments, more than 10").arg(p.segments.size()));
    const bool argon = p.material == QLatin1String("Argon");
    if (argon && argonLines != p.segments.size())
        problem(QStringLiteral("argon program with %1 argon lines for %2 segments").arg(argonLines).arg(p.segments.size()));
    if (!argon && argonLines > 0)
        problem(QStringLiteral("argon lines in a program of material '%1'").arg(p.material));
    // Filled after the checks, so a missing manufacturer is reported before it gets the default.
    if (p.manufacturer.isEmpty())
        p.manufacturer = QStringLiteral("user");
    return p;
}

QJsonObject FurnaceProgram::toJson() const
{
    QJsonArray segs;
    for (const Segment& s : segments)
        segs.append(QJsonArray{s.rate, s.temp, s.hold});
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("manufacturer"), manufacturer},
                       {QStringLiteral("material"), material},
                       {QStringLiteral("favorite"), favorite},
                       {QStringLiteral("segments"), segs}};
}

FurnaceProgram FurnaceProgram::fromJson(const QJsonObject& o)
{
    FurnaceProgram p;
    p.name = o.value(QStringLiteral("name")).toString();
    // A missing manufacturer defaults to 'user', as in the transfer text; other missing fields
    // become empty, false or 0.
    p.manufacturer = o.value(QStringLiteral("manufacturer")).toString(QStringLiteral("user"));
    p.material = o.value(QStringLiteral("material")).toString();
    p.favorite = o.value(QStringLiteral("favorite")).toBool();
    const QJsonArray segs = o.value(QStringLiteral("segments")).toArray();
    for (const QJsonValue& v : segs) {
        const QJsonArray a = v.toArray();
        // at() past the end of a short array gives an undefined value, so missing entries become
        // 0.
        p.segments.append(Segment{a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt()});
    }
    return p;
}

bool FurnaceProgram::operator==(const FurnaceProgram& o) const
{
    return name == o.name && manufacturer == o.manufacturer && material == o.material && favorite == o.favorite
           && segments == o.segments;
}

// Linear search by exact, case-sensitive name; the first match wins.
int ProgramMemory::indexOf(const QString& name) const
{
    for (int i = 0; i < m_programs.size(); ++i)
        if (m_programs.at(i).name == name)
            return i;
    return -1;
}

FurnaceProgram* ProgramMemory::find(const QString& name)
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &m_programs[i];
}

// Returns true when a program of that name was replaced in place, false when it was appended at
// the end.
bool ProgramMemory::store(const FurnaceProgram& program)
{
    const int i = indexOf(program.name);
    if (i >= 0) {
        m_programs[i] = program;
        return true;
    }
    m_programs.append(program);
    return false;
}

bool ProgramMemory::remove(const QString& name)
{
    const int i = indexOf(name);
    if (i < 0)
        return false;
    m_programs.removeAt(i);
    return true;
}

int ProgramMemory::removeUserPrograms()
{
    const int before = m_programs.size();
    // Removes the programs for which isUser holds; the rest keep their order. Returns how many
    // were removed.
    m_programs.erase(std::remove_if(m_programs.begin(), m_programs.end(),
                                    [](const FurnaceProgram& p) { return p.isUser(); }),
                     m_programs.end());
    return before - m_programs.size();
}

ProgramMemory ProgramMemory::defaults(bool withArgon)
{
    auto prog = [](const QString& name, const QString& manufacturer, const QString& material, bool fav,
                   QList<Segment> segs) {
        FurnaceProgram p;
        p.name = name;
        p.manufacturer = manufacturer;
        p.material = material;
        p.favorite = fav;
        p.segments = segs;
        return p;
    };
    // Invented manufacturers; curves as zirconia sintering is usually done:
    // a fast pre-heat, a slow ramp to the sintering temperature, a long hold and
    // a controlled cooling segment.
    ProgramMemory m;
    m.m_programs = {
        prog(QStringLiteral("Standard 1450"), QStringLiteral("Musterkeramik"), QStringLiteral("Zirkon"), false,
             {{10, 900, 0}, {5, 1450, 120}, {20, 800, 0}}),
        prog(QStringLiteral("Speed 1500"), QStringLiteral("Musterkeramik"), QStringLiteral("Zirkon"), true,
             {{35, 1200, 0}, {15, 1500, 25}, {40, 900, 0}}),
        prog(QStringLiteral("Transluzent 1530"), QStringLiteral("Musterkeramik"), QStringLiteral("Zirkon HT"), false,
             {{10, 1000, 30}, {3, 1530, 120}, {10, 800, 0}}),
        prog(QStringLiteral("Kronen 1480"), QStringLiteral("Beispieldental"), QStringLiteral("Zirkon"), false,
             {{10, 1200, 0}, {5, 1480, 90}, {15, 900, 0}}),
        prog(QStringLiteral("Brücken lang 1500"), QStringLiteral("Beispieldental"), QStringLiteral("Zirkon"), false,
             {{5, 900, 30}, {2, 1500, 150}, {5, 900, 0}}),
        prog(QStringLiteral("Multilayer 1450"), QStringLiteral("Probezirkon"), QStringLiteral("Zirkon ML"), false,
             {{25, 800, 0}, {8, 1450, 60}, {25, 1000, 0}}),
        prog(QStringLiteral("Speed 1550"), QStringLiteral("Probezirkon"), QStringLiteral("Zirkon ML"), false,
             {{50, 1250, 0}, {20, 1550, 15}, {50, 1000, 0}}),
        prog(QStringLiteral("Reinigungsbrand"), QStringLiteral("service"), QStringLiteral("Zirkon"), false,
             {{20, 1000, 30}}),
        prog(QStringLiteral("Kalibrierung 1200"), QStringLiteral("service"), QStringLiteral("Zirkon"), false,
             {{15, 600, 10}, {10, 1200, 20}}),
        prog(QStringLiteral("Heizelement-Regeneration"), QStringLiteral("service"), QStringLiteral("Zirkon"), false,
             {{10, 1500, 60}, {20, 800, 0}}),
        prog(QStringLiteral("Test"), QStringLiteral("user"), QStringLiteral("Zirkon"), true,
             {{10, 900, 5}, {20, 1500, 120}}),
        prog(QStringLiteral("Schnell 1450"), QStringLiteral("user"), QStringLiteral("Zirkon"), false,
             {{30, 1450, 30}}),
        prog(QStringLiteral("Gerüste lang"), QStringLiteral("user"), QStringLiteral("Zirkon"), false,
             {{5, 1000, 0}, {3, 1480, 120}, {10, 700, 0}}),
    };
    // Index 7 is 'Reinigungsbrand', so the argon program comes after the other manufacturers'
    // programs and before the service ones.
    if (withArgon)
        m.m_programs.insert(7, prog(QStringLiteral("Argon 1350"), QStringLiteral("Probezirkon"), QStringLiteral("Argon"),
                                    false, {{20, 1000, 10}, {8, 1350, 60}, {20, 800, 0}}));
    return m;
}

bool ProgramMemory::load(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray data = f.readAll();
    // The first non-blank character decides the format: '{' or '[' means JSON, anything else
    // transfer text lines.
    if (data.trimmed().startsWith('{') || data.trimmed().startsWith('[')) {
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
        if (doc.isNull()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, pe.errorString());
            return false;
        }
        // Takes a bare array, or an object's 'programs' member; an object without that member
        // yields an empty memory.
        fromJsonArray(doc.isArray() ? doc.array() : doc.object().value(QStringLiteral("programs")).toArray());
        return true;
    }
    // The text path also replaces the memory; stopping at a line without a name keeps the programs
    // read before it.
    m_programs.clear();
    QTextStream in(data);
    in.setCodec("UTF-8");
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // An optional 'heatfile==' prefix, 10 characters long, is stripped before parsing.
        if (line.startsWith(QLatin1String("heatfile==")))
            line = line.mid(10);
        // Problems are collected but not examined here; only a program without a name stops the
        // load.
        QStringList problems;
        const FurnaceProgram p = FurnaceProgram::fromTransferText(line, &problems);
        if (p.name.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1:%2: program without name").arg(path).arg(lineNo);
            return false;
        }
        // A repeated name replaces the earlier program in place.
        store(p);
    }
    return true;
}

QJsonArray ProgramMemory::toJsonArray() const
{
    QJsonArray a;
    for (const FurnaceProgram& p : m_programs)
        a.append(p.toJson());
    return a;
}

void ProgramMemory::fromJsonArray(const QJsonArray& array)
{
    // Cleared first, so afterwards the memory holds only this array's programs, and for a repeated
    // name the later entry wins.
    m_programs.clear();
    for (const QJsonValue& v : array)
        store(FurnaceProgram::fromJson(v.toObject()));
}

} // namespace ovcsim
