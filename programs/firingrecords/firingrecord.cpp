/*
 * Keeps one CSV file per firing: header rows of key and value, then a column line starting with
 * "kind,", then sample and event rows in time order. FiringRecord holds one record in memory and
 * turns it to and from that text, and free functions compute the set-temperature curve of a
 * segment matrix. FiringRecordStore writes the header whole at Begin and appends rows in batches
 * through Flush. It rewrites the whole file atomically at Finish, Resume, ShiftSeconds and
 * UpdateHead. When a whole rewrite fails, the fixed-width end, duration, result and notice lines
 * are overwritten in place. The store also lists, closes, acknowledges and prunes the records in
 * its folder, with one record open for appending at a time.
 */
#include "firingrecord.h"

#include "atomicfile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace fenra {
namespace Programs {

namespace {
// First cell of the first line: Parse and Prune recognise a record by it, and the line's second
// cell holds the format version.
const char kMagic[] = "furnacepanel firing record";
// The column line ends the header; Parse switches to rows at its first cell, kind.
const char kColumns[] = "kind,seconds,actual_C,set_C,text";
const char kDateFormat[] = "yyyy-MM-dd HH:mm";
// Owner read-write; group and others read-only.
constexpr QFileDevice::Permissions kMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther;

// A field a spreadsheet would run as a formula gets a ' in front, so that it is
// shown as text (a number, also a negative one, stays a number); a field that
// itself begins with ' gets one too, so that the reader takes exactly one off.
bool needsTextMark(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c == QLatin1Char('\''))
        return true;
    if (c != QLatin1Char('=') && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('@')
        && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
        return false;
    // A leading - or + that starts a whole integer stays unmarked: -12 stays -12, while -A1 or =1
    // gets a mark.
    bool number = false;
    text.toLongLong(&number);
    return !number;
}

// One CSV field: quoted when it holds a separator, a quote or a line break.
QByteArray field(const QString& text)
{
    // The mark goes on before quoting; e.g. =a,b becomes "'=a,b".
    QByteArray bytes = (needsTextMark(text) ? QStringLiteral("'") + text : text).toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    // Quotes are doubled, so splitRow reads each pair back as one quote.
    bytes.replace('"', "\"\"");
    // A line break inside a name would only confuse line-based readers.
    bytes.replace('\n', ' ');
    bytes.replace('\r', ' ');
    return '"' + bytes + '"';
}

// A text field as it was before field() marked it.
QString unmarked(const QString& text, int version)
{
    // Below version 2, a leading ' is kept as part of the text.
    return version >= 2 && text.startsWith(QLatin1Char('\'')) ? text.mid(1) : text;
}

// The fixed width of the lines a full card can still take in place.
constexpr int kEndWidth = 19;
constexpr int kDurationWidth = 10;
constexpr int kResultWidth = 12;
constexpr int kNoticeWidth = 4;

// Pads to the width and cuts longer text, so the value always has exactly width characters.
// PatchInPlace relies on this to overwrite a value without moving the rest of the file.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// Joins the escaped fields with commas and ends the line with a break. Parse uses the final break
// to spot a cut last line.
QByteArray row(std::initializer_list<QString> fields)
{
    QByteArray line;
    bool first = true;
    for (const QString& f : fields) {
        if (!first)
            line += ',';
        line += field(f);
        first = false;
    }
    return line + '\n';
}

// Inside quotes, a doubled quote is one quote and commas are text; outside, a comma ends a field
// and carriage returns are dropped. E.g. a,"b,""c""",d gives a | b,"c" | d. An empty line gives
// one empty field.
QStringList splitRow(const QByteArray& line)
{
    QStringList fields;
    QByteArray current;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                current += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << QString::fromUtf8(current);
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    fields << QString::fromUtf8(current);
    return fields;
}

const QRegularExpression& fileNamePattern()
{
    // Names are firing-N.csv with 6 to 9 digits; the number orders the records.
    static const QRegularExpression pattern(QStringLiteral("^firing-(\\d{6,9})\\.csv$"));
    return pattern;
}

long long number(const QString& text, bool* ok)
{
    // Surrounding spaces are allowed, so padded fields such as duration_s still read. Unreadable
    // text gives 0, with ok false.
    return text.trimmed().toLongLong(ok);
}

quint32 cell(const GlobalElements::SegmentMatrix& rows, int n, int column)
{
    // Column of the 1-based segment n, or 0 for a segment out of range or a row of fewer than
    // three columns.
    return n >= 1 && n <= rows.size() && rows.at(n - 1).size() >= 3 ? rows.at(n - 1).at(column) : 0;
}
} // namespace

// ---------------------------------------------------------------- FiringRecord

QString FiringRecord::ResultKey(Result result)
{
    switch (result) {
    // Open writes an empty result line, which Parse reads back as Open.
    case Result::Open: return QString();
    case Result::Completed: return QStringLiteral("completed");
    case Result::Failed: return QStringLiteral("failed");
    case Result::Stopped: return QStringLiteral("stopped");
    case Result::EndedWithoutResult: return QStringLiteral("no result");
    case Result::LinkLost: return QStringLiteral("link lost");
    case Result::Interrupted: return QStringLiteral("interrupted");
    }
    return QString();
}

FiringRecord::Result FiringRecord::ResultFromKey(const QString& key)
{
    // Any text that matches no key, the empty text included, becomes Open.
    for (Result r : {Result::Completed, Result::Failed, Result::Stopped, Result::EndedWithoutResult, Result::LinkLost,
                     Result::Interrupted})
        if (ResultKey(r) == key)
            return r;
    return Result::Open;
}

int FiringRecord::PeakTemperature() const
{
    // Starts at 0, so it is 0 with no samples and never below 0.
    int peak = 0;
    for (const Sample& s : samples)
        peak = qMax(peak, s.actual);
    return peak;
}

int FiringRecord::ErrorCount() const
{
    return int(std::count_if(events.cbegin(), events.cend(),
                             [](const Event& e) { return e.kind == QLatin1String("error"); }));
}

int FiringRecord::LastSegment() const
{
    // The segment is the second space-separated word of the latest step event; it is 0 without one
    // or when that word is not a number.
    for (int i = events.size() - 1; i >= 0; --i)
        if (events.at(i).kind == QLatin1String("step"))
            return events.at(i).text.section(QLatin1Char(' '), 1, 1).toInt();
    return 0;
}

qint64 FiringRecord::LastSampleSeconds() const
{
    return samples.isEmpty() ? 0 : samples.constLast().seconds;
}

qint64 FiringRecord::LastSeconds() const
{
    // The last entry of each list is taken as its latest.
    qint64 last = LastSampleSeconds();
    if (!events.isEmpty())
        last = qMax(last, events.constLast().seconds);
    return last;
}

long long FiringRecord::LastMinutesLeft(qint64* atSeconds) const
{
    // Searches back for the newest left event whose text is a non-negative whole number, skipping
    // others; -1 means none. atSeconds, when given, receives that event's time.
    for (int i = events.size() - 1; i >= 0; --i)
        if (events.at(i).kind == QLatin1String("left")) {
            bool ok = false;
            const long long minutes = events.at(i).text.toLongLong(&ok);
            if (!ok || minutes < 0)
                continue;
            if (atSeconds)
                *atSeconds = events.at(i).seconds;
            return minutes;
        }
    return -1;
}

bool FiringRecord::HadPreDrying() const
{
    return preDryMinutes > 0 || std::any_of(events.cbegin(), events.cend(), [](const Event& e) {
               return e.kind == QLatin1String("step") && e.text == QLatin1String("predrying");
           });
}

QString FiringRecord::StartPlus(qint64 seconds) const
{
    // Version 1 wrote the start to the minute, version 2 to the second.
    QDateTime begin = QDateTime::fromString(start, QLatin1String(kDateFormat) + QLatin1String(":ss"));
    if (!begin.isValid())
        begin = QDateTime::fromString(start, QLatin1String(kDateFormat));
    // Empty when start reads in neither format.
    return begin.isValid() ? begin.addSecs(seconds).toString(QLatin1String(kDateFormat) + QLatin1String(":ss"))
                           : QString();
}

QString FiringRecord::Summary(const QString& serialNumber) const
{
    QStringList errors;
    // Each distinct error text is listed once, in the order first seen. The record's own serial
    // wins over the one passed in.
    for (const Event& e : events)
        if (e.kind == QLatin1String("error") && !errors.contains(e.text))
            errors << e.text;
    // Put together piece by piece: a name or serial number holding "%1" moves nothing.
    const QString sn = serial.isEmpty() ? serialNumber : serial;
    QString text;
    text += QStringLiteral("SN ") + sn.left(40);
    text += QStringLiteral("\nProgram ") + program.left(40);
    text += QStringLiteral("\nStart ") + start.left(16);
    text += QStringLiteral("\nEnd ") + end.left(16);
    text += QStringLiteral("\nResult ") + ResultKey(result);
    text += QStringLiteral("\nPeak ") + QString::number(PeakTemperature()) + QStringLiteral(" C");
    text += QStringLiteral("\nErrors ") + (errors.isEmpty() ? QStringLiteral("none") : errors.join(QLatin1Char(' ')));
    // Cut to kMaxSummary characters, the last of them an ellipsis.
    if (text.size() > kMaxSummary)
        text = text.left(kMaxSummary - 1) + QChar(0x2026);
    return text;
}

QByteArray FiringRecord::HeaderText() const
{
    QByteArray text = row({QLatin1String(kMagic), QString::number(kVersion)});
    text += row({QStringLiteral("program"), program});
    text += row({QStringLiteral("material"), material});
    text += row({QStringLiteral("serial"), serial});
    text += row({QStringLiteral("unit"), unit});
    text += row({QStringLiteral("predry_minutes"), QString::number(preDryMinutes)});
    // Each segment row holds its number and columns 0, 1 and 2 of its matrix row.
    for (int i = 0; i < segments.size(); ++i)
        text += row({QStringLiteral("segment"), QString::number(i + 1), QString::number(cell(segments, i + 1, 0)),
                     QString::number(cell(segments, i + 1, 1)), QString::number(cell(segments, i + 1, 2))});
    text += row({QStringLiteral("start"), start});
    // Always there, at a fixed width: the result fits in place on a full card.
    const bool ended = result != Result::Open;
    // While the record is open, these lines hold blanks of the same width, which PatchInPlace
    // later overwrites.
    text += row({QStringLiteral("end"), padded(ended ? end : QString(), kEndWidth)});
    text += row({QStringLiteral("duration_s"), padded(ended ? QString::number(durationSeconds) : QString(), kDurationWidth)});
    text += row({QStringLiteral("result"), padded(ResultKey(result), kResultWidth)});
    text += row({QStringLiteral("notice"), padded(ended && noticeOpen ? QStringLiteral("open") : QString(), kNoticeWidth)});
    text += kColumns;
    text += '\n';
    return text;
}

QByteArray FiringRecord::SampleRow(const Sample& s)
{
    // Numbers only, so field() is not needed. The row ends with an empty text field to keep five
    // columns.
    return "sample," + QByteArray::number(s.seconds) + ',' + QByteArray::number(s.actual) + ','
           + QByteArray::number(s.set) + ",\n";
}

QByteArray FiringRecord::EventRow(const Event& e)
{
    // The two temperature columns stay empty.
    return row({e.kind, QString::number(e.seconds), QString(), QString(), e.text});
}

QByteArray FiringRecord::Serialize() const
{
    QByteArray text = HeaderText();
    // Samples and events in the order of their time.
    int e = 0;
    for (const Sample& s : samples) {
        // Events at or before a sample's time come first. The merge keeps time order only when
        // samples and events are each already sorted by time.
        while (e < events.size() && events.at(e).seconds <= s.seconds)
            text += EventRow(events.at(e++));
        text += SampleRow(s);
    }
    while (e < events.size())
        text += EventRow(events.at(e++));
    return text;
}

bool FiringRecord::Parse(const QByteArray& text, FiringRecord* out, QString* problem, bool headerOnly)
{
    // A local record that is copied to out only on success; out is untouched when false is
    // returned.
    FiringRecord r;
    // Damage is noted and parsing goes on; only the first problem text is kept.
    auto note = [&](const QString& what) {
        r.damaged = true;
        if (problem && problem->isEmpty())
            *problem = what;
    };
    // A final line break leaves an empty last element, which is dropped. A non-empty last element
    // is a cut line, and it is dropped too.
    QList<QByteArray> lines = text.split('\n');
    // A last line without its line break was cut short by a power cut.
    if (!lines.isEmpty() && !lines.constLast().isEmpty()) {
        lines.removeLast();
        note(QStringLiteral("last line incomplete"));
    } else if (!lines.isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("empty");
        return false;
    }
    const QStringList magic = splitRow(lines.at(0));
    bool ok = false;
    // The version must be a whole number of at least 1.
    if (magic.value(0) != QLatin1String(kMagic) || number(magic.value(1), &ok) < 1 || !ok) {
        if (problem)
            *problem = QStringLiteral("not a firing record");
        return false;
    }
    // Capped at 1000.
    r.version = int(qMin(1000LL, number(magic.value(1), &ok)));
    bool inRows = false;
    for (int i = 1; i < lines.size(); ++i) {
        QStringList f = splitRow(lines.at(i));
        // The mark is taken off every field, numbers included.
        for (QString& text : f)
            text = unmarked(text, r.version);
        const QString key = f.value(0);
        if (!inRows) {
            if (key == QLatin1String("kind")) {
                inRows = true;
                // With headerOnly, reading stops at the column line; List and Prune read only the
                // header this way.
                if (headerOnly)
                    break;
            } else if (key == QLatin1String("program")) {
                r.program = f.value(1);
            } else if (key == QLatin1String("material")) {
                r.material = f.value(1);
            } else if (key == QLatin1String("serial")) {
                r.serial = f.value(1);
            } else if (key == QLatin1String("unit")) {
                r.unit = f.value(1);
            } else if (key == QLatin1String("predry_minutes")) {
                // Clamped to 0..9999; unreadable text reads as 0.
                r.preDryMinutes = int(qBound(0LL, number(f.value(1), &ok), 9999LL));
            } else if (key == QLatin1String("segment")) {
                GlobalElements::SegmentRow seg;
                // Columns 2 to 4 must be whole numbers in 0..100000. The first bad one ends the
                // row, and that row is not kept. At most 100 segments are kept.
                for (int c = 2; c <= 4; ++c) {
                    const long long v = number(f.value(c), &ok);
                    if (!ok || v < 0 || v > 100000) {
                        note(QStringLiteral("bad segment line %1").arg(i + 1));
                        break;
                    }
                    seg << quint32(v);
                }
                if (seg.size() == 3 && r.segments.size() < 100)
                    r.segments << seg;
            } else if (key == QLatin1String("start")) {
                r.start = f.value(1).trimmed();
            } else if (key == QLatin1String("end")) {
                r.end = f.value(1).trimmed();
            } else if (key == QLatin1String("duration_s")) {
                r.durationSeconds = qMax(0LL, number(f.value(1), &ok));
            } else if (key == QLatin1String("result")) {
                // (an empty result: the firing has not ended yet)
                const QString text = f.value(1).trimmed();
                r.result = ResultFromKey(text);
                if (r.result == Result::Open && !text.isEmpty())
                    note(QStringLiteral("unknown result %1").arg(text));
            } else if (key == QLatin1String("notice")) {
                r.noticeOpen = f.value(1).trimmed() == QLatin1String("open");
            }
            // Unknown header keys are ignored.
            continue;
        }
        if (key == QLatin1String("sample")) {
            bool a = false, b = false, c = false;
            // Seconds, actual and set come from columns 1 to 3. An unreadable number or a negative
            // time drops the row.
            const Sample s{number(f.value(1), &a), int(number(f.value(2), &b)), int(number(f.value(3), &c))};
            if (a && b && c && s.seconds >= 0)
                r.samples << s;
            else
                note(QStringLiteral("bad sample line %1").arg(i + 1));
        } else if (key == QLatin1String("error") || key == QLatin1String("door") || key == QLatin1String("step")
                   || key == QLatin1String("left") || key == QLatin1String("note")) {
            // The event time comes from column 1 and the text from column 4. Rows of any other
            // kind are skipped without a note.
            const qint64 seconds = number(f.value(1), &ok);
            if (ok)
                r.events << Event{seconds, key, f.value(4)};
            else
                note(QStringLiteral("bad event line %1").arg(i + 1));
        }
    }
    // A header without its column line is marked damaged but still returned.
    if (!inRows && !headerOnly)
        note(QStringLiteral("no rows"));
    *out = r;
    return true;
}

// ---------------------------------------------------------------- set curve

double RampMinutesOf(const GlobalElements::SegmentMatrix& segments, double startTemp, int n)
{
    // Distance from the previous target (the start temperature for segment 1) divided by column 0
    // as the rate; e.g. 20 to 620 at rate 100 takes 6 minutes. A rate of 0 gives 0.
    const double from = n == 1 ? startTemp : cell(segments, n - 1, 1);
    const double rate = cell(segments, n, 0);
    return rate > 0 ? std::fabs(cell(segments, n, 1) - from) / rate : 0;
}

double MinutesBeforeSegment(const GlobalElements::SegmentMatrix& segments, double startTemp, int n)
{
    double minutes = 0;
    // Sum of the ramp and the hold (column 2) of every segment before n.
    for (int j = 1; j < n && j <= segments.size(); ++j)
        minutes += RampMinutesOf(segments, startTemp, j) + cell(segments, j, 2);
    return minutes;
}

double SetTemperatureAt(const GlobalElements::SegmentMatrix& segments, double startTemp, double minutes)
{
    double from = startTemp;
    // Walks ramp then hold of each segment. E.g. start 20, one segment at rate 100 to 620 with
    // hold 10: 3 minutes gives 320, 8 gives 620, and 20 (past the end) gives the last target, 620.
    // Since t is never negative, a ramp of 0 is passed over without dividing by it.
    double t = qMax(0.0, minutes);
    for (int n = 1; n <= segments.size(); ++n) {
        const double target = cell(segments, n, 1);
        const double ramp = RampMinutesOf(segments, startTemp, n);
        if (t < ramp)
            return from + (target - from) * (t / ramp);
        t -= ramp;
        const double holdMinutes = cell(segments, n, 2);
        if (t < holdMinutes)
            return target;
        t -= holdMinutes;
        from = target;
    }
    return from;
}

// ---------------------------------------------------------------- store

FiringRecordStore::FiringRecordStore(const QString& folder, Clock clock) : folder(folder), clock(std::move(clock))
{
    ownClock.start();
}

FiringRecordStore::~FiringRecordStore()
{
    // A running record stays as it is on disk; the next start closes it.
    if (open)
        Flush();
}

bool FiringRecordStore::Begin(const FiringRecord& head)
{
    // A record still open is closed as ended without result before a new one starts.
    if (open)
        Finish(FiringRecord::Result::EndedWithoutResult, QString(), 0);
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << QStringLiteral("firing record not written, folder cannot be made: ") + folder;
        return false;
    }
    int next = 1;
    const QStringList existing = Files();
    // Files lists the newest first, so the new number is one above the highest; e.g.
    // firing-000041.csv is followed by firing-000042.csv, padded to six digits.
    if (!existing.isEmpty())
        next = fileNamePattern().match(existing.first()).captured(1).toInt() + 1;
    current = head;
    current.result = FiringRecord::Result::Open;
    current.samples.clear();
    current.events.clear();
    current.path = QDir(folder).filePath(QStringLiteral("firing-%1.csv").arg(next, 6, 10, QLatin1Char('0')));
    // The header goes to the disk whole at once: a record is never half a header.
    const QByteArray header = current.HeaderText();
    QString error;
    if (!GlobalElements::AtomicFile::write(current.path, header, kMode, &error)) {
        qWarning().noquote() << QStringLiteral("firing record not written: ") + error;
        return false;
    }
    bytesWritten += header.size();
    if (!OpenForAppend())
        return false;
    // Held sample, stride and count are reset, so the new record keeps every sample at first.
    held.reset();
    stride = 1;
    sampleCount = 0;
    // Runs after the new file exists, which Prune keeps as the open record.
    Prune();
    return true;
}

bool FiringRecordStore::OpenForAppend()
{
    // On failure open stays null, and AddSample, AddEvent and Flush then do nothing.
    open = std::make_unique<QFile>(current.path);
    if (!open->open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << QStringLiteral("firing record not opened: ") + open->errorString();
        open.reset();
        return false;
    }
    pending.clear();
    lastFlushMs = Now();
    return true;
}

bool FiringRecordStore::Resume(const QString& path)
{
    if (open)
        Finish(FiringRecord::Result::EndedWithoutResult, QString(), 0);
    std::optional<FiringRecord> record = Load(path);
    // Only a record with an empty result can be resumed.
    if (!record || record->result != FiringRecord::Result::Open)
        return false;
    stride = 1;
    // Thinned until within kMaxSamples. Stride doubles each time, so later samples keep the same
    // spacing.
    while (record->samples.size() > kMaxSamples) {
        Thin(record->samples);
        stride *= 2;
    }
    sampleCount = 0;
    held.reset();
    current = *record;
    current.damaged = false;
    // Written whole once in the current format (a line a power cut left
    // half-written is dropped); on a full card the rows go on at its end.
    if (WriteWhole(current, path))
        bytesWritten += current.Serialize().size();
    else if (record->damaged) {
        // A line break is appended, so a half-written last line is ended before new rows follow.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write("\n");
    }
    return OpenForAppend();
}

bool FiringRecordStore::ShiftSeconds(qint64 seconds)
{
    if (!open)
        return false;
    // Pending rows are flushed first, so the rewrite with shifted times includes them; the held
    // sample is shifted too.
    Flush();
    open->close();
    open.reset();
    for (FiringRecord::Sample& s : current.samples)
        s.seconds += seconds;
    for (FiringRecord::Event& e : current.events)
        e.seconds += seconds;
    if (held)
        held->seconds += seconds;
    if (WriteWhole(current, current.path))
        bytesWritten += current.Serialize().size();
    return OpenForAppend();
}

bool FiringRecordStore::UpdateHead(const FiringRecord& head)
{
    if (!open)
        return false;
    // Nothing to do when no header field changed, or when the changes leave the header text the
    // same.
    if (head.program == current.program && head.material == current.material && head.serial == current.serial
        && head.unit == current.unit && head.preDryMinutes == current.preDryMinutes
        && head.segments == current.segments && head.start == current.start)
        return true;
    FiringRecord next = current;
    next.program = head.program;
    next.material = head.material;
    next.serial = head.serial;
    next.unit = head.unit;
    next.preDryMinutes = head.preDryMinutes;
    next.segments = head.segments;
    next.start = head.start;
    if (next.HeaderText() == current.HeaderText())
        return true;
    Flush();
    open->close();
    open.reset();
    const FiringRecord before = current;
    current = next;
    if (WriteWhole(current, current.path)) {
        bytesWritten += current.Serialize().size();
    } else {
        // (the file keeps the header it had; the rows go on)
        current = before;
    }
    return OpenForAppend();
}

void FiringRecordStore::AddSample(const FiringRecord::Sample& sample)
{
    if (!open)
        return;
    // After a thinning only every stride-th sample is kept, so that the
    // record stays even; the latest one is kept aside for the end.
    if (++sampleCount % stride != 0) {
        // E.g. with stride 4, only every fourth sample since the last thinning is stored.
        held = sample;
        return;
    }
    held.reset();
    current.samples << sample;
    pending += FiringRecord::SampleRow(sample);
    // Thinning halves the list in memory only. Rows already appended keep their full density in
    // the file until the next whole rewrite.
    if (current.samples.size() > kMaxSamples) {
        Thin(current.samples);
        stride *= 2;
        sampleCount = 0;
    }
}

void FiringRecordStore::AddEvent(const FiringRecord::Event& event)
{
    if (!open)
        return;
    // A furnace repeating a report endlessly does not grow the record without bound.
    if (current.events.size() >= kMaxSamples)
        return;
    current.events << event;
    pending += FiringRecord::EventRow(event);
}

void FiringRecordStore::Thin(QList<FiringRecord::Sample>& samples)
{
    // Every second sample goes, the first and the last stay: the record keeps
    // its whole length at half the density.
    QList<FiringRecord::Sample> kept;
    kept.reserve(samples.size() / 2 + 2);
    // E.g. five samples keep indices 0, 2, 4; four samples keep 0, 2, 3.
    for (int i = 0; i < samples.size(); ++i)
        if (i % 2 == 0 || i == samples.size() - 1)
            kept << samples.at(i);
    samples = kept;
}

bool FiringRecordStore::FlushDue() const
{
    // Due once kFlushSeconds have passed since the last flush on the store's clock.
    return open && Now() - lastFlushMs >= kFlushSeconds * 1000LL;
}

bool FiringRecordStore::FlushIfDue()
{
    return FlushDue() ? Flush() : true;
}

bool FiringRecordStore::Flush()
{
    if (!open)
        return false;
    // The flush time moves on even when nothing is pending.
    lastFlushMs = Now();
    if (pending.isEmpty())
        return true;
    // Counted as ok only when written, flushed and synced to the medium with fdatasync.
    const bool ok = open->write(pending) == pending.size() && open->flush() && ::fdatasync(open->handle()) == 0;
    if (!ok)
        qWarning().noquote() << QStringLiteral("firing record samples not written: ") + open->errorString();
    // Pending is dropped and counted in bytesWritten even when the write failed.
    bytesWritten += pending.size();
    pending.clear();
    return ok;
}

bool FiringRecordStore::Finish(FiringRecord::Result result, const QString& end, qint64 durationSeconds, bool notice)
{
    if (!open)
        return false;
    // The append handle closes before the whole file is replaced.
    open->close();
    open.reset();
    // The record reaches to its last sample, also one a thinning left aside.
    if (held && (current.samples.isEmpty() || held->seconds > current.samples.constLast().seconds)) {
        current.samples << *held;
        pending += FiringRecord::SampleRow(*held);
    }
    held.reset();
    // rest keeps the unflushed rows for the in-place path; the whole rewrite includes them through
    // current.
    const QByteArray rest = pending;
    pending.clear();
    current.result = result;
    current.end = end;
    current.durationSeconds = durationSeconds;
    current.noticeOpen = notice;
    lastFinished = current.path;
    bool ok = WriteWhole(current, current.path);
    if (ok) {
        bytesWritten += current.Serialize().size();
    } else {
        // No room for a second copy: the rows still pending go to its end
        // as far as they fit, the result into the file itself.
        QFile file(current.path);
        if (!rest.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            file.write(rest);
            file.close();
        }
        ok = PatchInPlace(current, current.path);
    }
    // No record is open here, so Prune keeps the just-finished file only if it is in unjudged.
    Prune();
    return ok;
}

bool FiringRecordStore::PatchInPlace(const FiringRecord& record, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        qWarning().noquote() << QStringLiteral("firing record result not written in place: ") + file.errorString();
        return false;
    }
    // Only the first 64 KiB are searched. Each line must lie before the column line, and its
    // current value must have the new value's byte length. A failure stops the loop, and lines
    // already overwritten stay so.
    const QByteArray head = file.read(64 * 1024);
    const bool ended = record.result != FiringRecord::Result::Open;
    const QList<QPair<QByteArray, QString>> places{
        {"end", padded(ended ? record.end : QString(), kEndWidth)},
        {"duration_s", padded(ended ? QString::number(record.durationSeconds) : QString(), kDurationWidth)},
        {"result", padded(FiringRecord::ResultKey(record.result), kResultWidth)},
        {"notice", padded(ended && record.noticeOpen ? QStringLiteral("open") : QString(), kNoticeWidth)}};
    const int rows = head.indexOf("\nkind,");
    bool ok = rows > 0;
    for (const auto& place : places) {
        const int at = head.indexOf("\n" + place.first + ',');
        if (at < 0 || at > rows) {
            ok = false;
            break;
        }
        // The value starts after the key and its comma; e.g. for result, 8 bytes past the line
        // break.
        const int from = at + 1 + place.first.size() + 1;
        const int to = head.indexOf('\n', from);
        const QByteArray value = place.second.toUtf8();
        if (to - from != value.size()) {
            ok = false;
            break;
        }
        ok = file.seek(from) && file.write(value) == value.size();
        if (!ok)
            break;
    }
    ok = ok && file.flush() && ::fdatasync(file.handle()) == 0;
    if (ok)
        qInfo().noquote() << QStringLiteral("firing record result written in place: ") + path;
    else
        qWarning().noquote() << QStringLiteral("firing record result not written in place: ") + path;
    return ok;
}

bool FiringRecordStore::WriteWhole(const FiringRecord& record, const QString& path)
{
    QString error;
    if (GlobalElements::AtomicFile::write(path, record.Serialize(), kMode, &error))
        return true;
    qWarning().noquote() << QStringLiteral("firing record not completed: ") + error;
    return false;
}

QStringList FiringRecordStore::Files() const
{
    QList<QPair<long long, QString>> numbered;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::NoSort)) {
        const QRegularExpressionMatch m = fileNamePattern().match(name);
        if (m.hasMatch())
            numbered << qMakePair(m.captured(1).toLongLong(), name);
    }
    // Sorted by number, highest first, so more digits sort by value: 1000000 comes before 999999.
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList names;
    names.reserve(numbered.size());
    for (const auto& n : numbered)
        names << n.second;
    return names;
}

std::optional<FiringRecord> FiringRecordStore::Load(const QString& path)
{
    QFile file(path);
    // A record is small; a file far larger than any record is not read whole.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordBytes) {
        qWarning().noquote() << QStringLiteral("firing record skipped, cannot be read: ") + path;
        return std::nullopt;
    }
    FiringRecord record;
    QString problem;
    if (!FiringRecord::Parse(file.readAll(), &record, &problem)) {
        qWarning().noquote() << QStringLiteral("firing record skipped, %1: %2").arg(problem, path);
        return std::nullopt;
    }
    // A damaged record is still returned.
    if (record.damaged)
        qWarning().noquote() << QStringLiteral("firing record read in part, %1: %2").arg(problem, path);
    record.path = path;
    return record;
}

QList<FiringRecord> FiringRecordStore::List() const
{
    QList<FiringRecord> records;
    const QDir dir(folder);
    for (const QString& name : Files()) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("firing record skipped, cannot be read: ") + path;
            continue;
        }
        // The header is at the front: the rows are not read for the list.
        QByteArray head;
        // Lines are read up to the column line, at most 4096 bytes each and about 64 KiB in all.
        while (!file.atEnd() && head.size() < 64 * 1024) {
            const QByteArray line = file.readLine(4096);
            head += line;
            if (line.startsWith("kind,"))
                break;
        }
        FiringRecord record;
        QString problem;
        if (!FiringRecord::Parse(head, &record, &problem, true)) {
            qWarning().noquote() << QStringLiteral("firing record skipped, %1: %2").arg(problem, path);
            continue;
        }
        record.path = path;
        records << record;
    }
    return records;
}

QStringList FiringRecordStore::OpenRecords() const
{
    QStringList paths;
    for (const FiringRecord& head : List())
        if (head.result == FiringRecord::Result::Open && !(open && head.path == current.path))
            paths << head.path;
    return paths;
}

QStringList FiringRecordStore::OpenNotices() const
{
    QStringList paths;
    for (const FiringRecord& head : List())
        if (head.result == FiringRecord::Result::Interrupted && head.noticeOpen)
            paths << head.path;
    return paths;
}

bool FiringRecordStore::Close(const QString& path, FiringRecord::Result result, bool notice, const QString& end,
                              const QString& note)
{
    std::optional<FiringRecord> record = Load(path);
    if (!record || record->result != FiringRecord::Result::Open)
        return false;
    // Stride is not tracked here, since nothing is appended afterwards.
    while (record->samples.size() > kMaxSamples)
        Thin(record->samples);
    record->result = result;
    // The duration is the record's latest time. When end is not given, it is start plus that
    // duration, and a note goes in at that time.
    record->durationSeconds = record->LastSeconds();
    record->end = end.isEmpty() ? record->StartPlus(record->durationSeconds) : end;
    record->noticeOpen = notice;
    record->damaged = false;
    if (!note.isEmpty())
        record->events << FiringRecord::Event{record->LastSeconds(), QStringLiteral("note"), note};
    // The whole rewrite comes first; if it fails, the fixed-width lines are overwritten in place.
    const bool ok = WriteWhole(*record, path) || PatchInPlace(*record, path);
    qInfo().noquote() << QStringLiteral("firing record closed as %1: %2").arg(FiringRecord::ResultKey(result), path);
    return ok;
}

QList<FiringRecord> FiringRecordStore::CloseInterrupted()
{
    // Every other open record is closed as interrupted with its notice open. Then each interrupted
    // record with an open notice, older ones included, is loaded whole and returned.
    for (const QString& path : OpenRecords())
        Close(path, FiringRecord::Result::Interrupted, true, QString());
    QList<FiringRecord> notices;
    for (const QString& path : OpenNotices())
        if (auto whole = Load(path))
            notices << *whole;
    return notices;
}

bool FiringRecordStore::Acknowledge(const QString& path)
{
    std::optional<FiringRecord> record = Load(path);
    if (!record || !record->noticeOpen)
        return false;
    record->noticeOpen = false;
    // On a full card the notice line is changed in place: it stays acknowledged.
    return WriteWhole(*record, path) || PatchInPlace(*record, path);
}

bool FiringRecordStore::SetResult(const QString& path, FiringRecord::Result result)
{
    std::optional<FiringRecord> record = Load(path);
    // Only an ended record can get another result.
    if (!record || record->result == FiringRecord::Result::Open)
        return false;
    record->result = result;
    return WriteWhole(*record, path) || PatchInPlace(*record, path);
}

void FiringRecordStore::Prune()
{
    struct Entry
    {
        QString path;
        qint64 size = 0;
        int rank = 2; // 0: far too large, 1: a fragment, 2: a record
        bool kept = false;
    };
    const QDir dir(folder);
    const QStringList files = Files(); // newest first
    // Within the bounds even counting every file named like a record: nothing to read.
    if (files.size() <= kMaxRecords) {
        qint64 all = 0;
        for (const QString& name : files)
            all += QFileInfo(dir.filePath(name)).size();
        if (all <= kMaxBytes)
            return;
    }
    QList<Entry> entries;
    qint64 total = 0;
    for (const QString& name : files) {
        Entry e;
        e.path = dir.filePath(name);
        QFile file(e.path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        e.size = file.size();
        // Only a file that begins like a record is one of ours.
        QByteArray head;
        while (!file.atEnd() && head.size() < 64 * 1024) {
            const QByteArray line = file.readLine(4096);
            head += line;
            // Stops at the column line, or at a line without a break (one longer than 4096 bytes,
            // or the file's end).
            if (line.startsWith("kind,") || !line.endsWith('\n'))
                break;
        }
        if (!head.startsWith(QByteArray(kMagic) + ','))
            continue;
        FiringRecord r;
        if (!FiringRecord::Parse(head, &r, nullptr, true))
            continue;
        // The record being written and the paths in unjudged are never removed.
        e.kept = (open && e.path == current.path) || unjudged.contains(e.path);
        // Rank 0 for files over kMaxRecordBytes, rank 1 for short records that ended without
        // result or lost the link, rank 2 for the rest.
        if (e.size > kMaxRecordBytes)
            e.rank = 0;
        else if ((r.result == FiringRecord::Result::EndedWithoutResult || r.result == FiringRecord::Result::LinkLost)
                 && r.durationSeconds < kFragmentSeconds)
            e.rank = 1;
        total += e.size;
        entries << e;
    }
    int count = entries.size();
    // Removes rank by rank, oldest first within each, and stops once count and total are within
    // the bounds. Files that are not records are neither counted nor removed.
    for (int rank = 0; rank <= 2; ++rank) {
        for (int i = entries.size() - 1; i >= 0; --i) { // oldest first
            if (count <= kMaxRecords && total <= kMaxBytes)
                return;
            const Entry& e = entries.at(i);
            if (e.kept || e.rank != rank)
                continue;
            // A file that cannot be removed still counts toward the bounds.
            if (QFile::remove(e.path)) {
                qInfo().noquote() << QStringLiteral("firing record removed, beyond the bounds: ") + e.path;
                --count;
                total -= e.size;
            }
        }
    }
}

} // namespace Programs
} // namespace fenra
