#pragma once

#include "program.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace fenra {
namespace Programs {

// One firing written down: the program as fired, when it ran, how it ended,
// what the furnace reported during it and the chamber temperature against the
// set temperature over time.
//
// On disk a record is one plain-text CSV file that a spreadsheet opens as it
// is. Every line is a row of comma-separated fields (a field with a comma, a
// quote or a line break is quoted, quotes doubled):
//
//   furnacepanel firing record,2          <- the format's name and version
//   program,<name>
//   material,<material>
//   serial,<serial number of the furnace>
//   unit,C                                 display unit of the panel (values are °C)
//   predry_minutes,<minutes>
//   segment,<n>,<rate °C/min>,<target °C>,<hold min>    one per segment
//   start,<YYYY-MM-DD HH:MM:SS>            the furnace's clock when the firing began
//   end,<YYYY-MM-DD HH:MM:SS>              the furnace's clock at its end
//   duration_s,<seconds>                   by the furnace's clock
//   result,<completed|failed|stopped|no result|link lost|interrupted>
//   notice,open                            (interrupted, not yet acknowledged)
//   kind,seconds,actual_C,set_C,text       the column heads of the rows below
//   sample,<s>,<actual>,<set>,             one per sample
//   error,<s>,,,<code>                     an error the furnace reported
//   door,<s>,,,<event>                     a door request or report of the furnace, or
//                                          the operator's tap on a door button ("operator
//                                          move"; "operator close" on the hot chamber's warning)
//   step,<s>,,,<step> [segment]            the firing's step from then on
//                                          (predrying, heating, cooling, holding, final cooling)
//   left,<s>,,,<minutes>                   the furnace's time left from then on
//   note,<s>,,,<text>                      what the panel knows beside the furnace's
//                                          reports ("panel away 312 s", "joined the
//                                          running firing", "ended while the panel was away")
//
// Seconds count from the start of the firing by the furnace's own clock (a
// record begun during a firing starts later than 0). The end, duration,
// result and notice lines are always there, padded with spaces to a fixed
// width, so that a full card can still take the result in place. A text
// field a spreadsheet would run as a formula (=, +, -, @, tab, CR first) is
// written with a ' in front, which the reader takes off again.
// Version 1 (no serial, start to the minute, end lines only when ended, no
// ' before formulas) is still read. A record without a result is a firing
// still running, or one the panel has not yet judged. Readers skip keys and
// row kinds they do not know.
struct FiringRecord
{
    enum class Result { Open, Completed, Failed, Stopped, EndedWithoutResult, LinkLost, Interrupted };
    struct Sample
    {
        qint64 seconds = 0;
        int actual = 0;
        int set = 0;
    };
    struct Event
    {
        qint64 seconds = 0;
        QString kind; // "error", "door", "step", "left" or "note"
        QString text;
    };

    static constexpr int kVersion = 2;

    QString program;
    QString material;
    QString serial; // the furnace's serial number; empty when not known
    QString unit = QStringLiteral("C");
    int preDryMinutes = 0;
    GlobalElements::SegmentMatrix segments;
    QString start; // YYYY-MM-DD HH:MM, the furnace's clock; empty when unknown
    QString end;
    qint64 durationSeconds = 0;
    Result result = Result::Open;
    bool noticeOpen = false;
    QList<Sample> samples;
    QList<Event> events;

    // Where it was read from (not stored), whether it could be read only in
    // part, and the version it was written in.
    QString path;
    bool damaged = false;
    int version = kVersion;

    static QString ResultKey(Result result);
    static Result ResultFromKey(const QString& key);
    int PeakTemperature() const;
    int ErrorCount() const;
    // The segment of the last step row (0: none, or pre-drying / final cooling).
    int LastSegment() const;
    // Seconds of the last sample (0 without samples).
    qint64 LastSampleSeconds() const;
    // Seconds of the last sample or row (0 without any).
    qint64 LastSeconds() const;
    // The furnace's time left in minutes by the last "left" row (-1: none).
    long long LastMinutesLeft(qint64* atSeconds = nullptr) const;
    // The step rows say that the firing had a pre-drying.
    bool HadPreDrying() const;
    // The start time plus some seconds, in the same form; empty when the start is unknown.
    QString StartPlus(qint64 seconds) const;
    // A short plain-text summary for a QR code (at most kMaxSummary characters).
    QString Summary(const QString& serialNumber) const;
    static constexpr int kMaxSummary = 300;

    // The header block (everything before the rows, including the column heads).
    QByteArray HeaderText() const;
    static QByteArray SampleRow(const Sample& sample);
    static QByteArray EventRow(const Event& event);
    QByteArray Serialize() const;
    // Reads a record as far as it can be read. Returns false when the text is
    // no firing record at all; `problem` tells what could not be read.
    // headerOnly stops at the column heads (for the list).
    static bool Parse(const QByteArray& text, FiringRecord* out, QString* problem = nullptr, bool headerOnly = false);
};

// The set temperature of a program `minutes` after its first segment began,
// when the chamber was at `startTemp`: each segment ramps at its rate from the
// previous temperature to its target, then holds; after the last hold the set
// temperature stays at the last target.
double SetTemperatureAt(const GlobalElements::SegmentMatrix& segments, double startTemp, double minutes);
// Minutes of the program before segment n (1-based) begins its ramp.
double MinutesBeforeSegment(const GlobalElements::SegmentMatrix& segments, double startTemp, int n);
// Minutes of segment n's ramp.
double RampMinutesOf(const GlobalElements::SegmentMatrix& segments, double startTemp, int n);

// The folder of firing records: writes the record of the running firing
// (appended while it runs, flushed at most every kFlushSeconds, completed by an
// atomic replacement) and keeps the newest kMaxRecords records within kMaxBytes.
class FiringRecordStore
{
public:
    static constexpr int kMaxRecords = 500;
    static constexpr qint64 kMaxBytes = 20LL * 1024 * 1024;
    static constexpr int kFlushSeconds = 30;
    // More samples than this are thinned evenly: every second one goes, and
    // from then on every second new one.
    static constexpr int kMaxSamples = 5000;

    // A clock in milliseconds for the flush interval (tests give their own).
    using Clock = std::function<qint64()>;
    explicit FiringRecordStore(const QString& folder, Clock clock = Clock());
    ~FiringRecordStore();

    QString Folder() const { return folder; }

    // ---- The running record
    // Starts a record: its header goes to a new file at once.
    bool Begin(const FiringRecord& head);
    bool IsOpen() const { return open != nullptr; }
    const FiringRecord& Current() const { return current; }
    void AddSample(const FiringRecord::Sample& sample);
    void AddEvent(const FiringRecord::Event& event);
    // The last write is kFlushSeconds old.
    bool FlushDue() const;
    // Writes what is pending when the last write is kFlushSeconds old.
    bool FlushIfDue();
    // Writes what is pending now.
    bool Flush();
    // Completes the record: the whole file is replaced atomically; when the
    // card has no room for a second copy, the result goes into the file in place.
    bool Finish(FiringRecord::Result result, const QString& end, qint64 durationSeconds, bool notice = false);
    // Continues a record of the same firing (the panel was away): its rows are
    // read back and new ones appended.
    bool Resume(const QString& path);
    // The header of the running record has learned facts (start, segments,
    // material, serial number, pre-drying): the file is rewritten when it changed.
    bool UpdateHead(const FiringRecord& head);
    // Moves every row of the running record by some seconds (a record begun
    // during a firing learns later how far the firing was).
    bool ShiftSeconds(qint64 seconds);
    // Path of the record finished last (empty if none in this run).
    QString LastFinished() const { return lastFinished; }

    // ---- The stored records
    // Record files, newest first.
    QStringList Files() const;
    // The records' headers, newest first; unreadable files are skipped with a log line.
    QList<FiringRecord> List() const;
    static std::optional<FiringRecord> Load(const QString& path);
    // Closes every record without a result (a power cut or a panel restart
    // during a firing) as interrupted, with its last sample as its end, and
    // returns the records whose notice is still open, newest first.
    QList<FiringRecord> CloseInterrupted();
    // Records without a result (not the running one), newest first: firings
    // the panel has not yet seen end.
    QStringList OpenRecords() const;
    // Records whose notice is still open, newest first.
    QStringList OpenNotices() const;
    // Closes a record without a result with what is known; a note row tells why.
    bool Close(const QString& path, FiringRecord::Result result, bool notice, const QString& end,
               const QString& note = QString());
    // The operator has seen the notice of an interrupted record.
    bool Acknowledge(const QString& path);
    // Replaces the result of a completed record (a result the furnace sent late).
    bool SetResult(const QString& path, FiringRecord::Result result);
    // Brings the folder back within the bounds: removes only record files
    // (named and begun like one), never the running one nor one not yet
    // judged, and only as many as it takes: first files far larger than any
    // record (a card's garbage), then short fragments without a result, then
    // the oldest.
    void Prune();
    // Records not yet judged are kept by Prune.
    void KeepUnjudged(const QStringList& paths) { unjudged = paths; }
    // A record is never larger than this (samples and rows are bounded).
    static constexpr qint64 kMaxRecordBytes = 4LL * 1024 * 1024;
    // A record without a result shorter than this is a fragment.
    static constexpr qint64 kFragmentSeconds = 120;

    // Bytes written to the disk since the store was made (for the benchmark).
    qint64 BytesWritten() const { return bytesWritten; }

private:
    static bool WriteWhole(const FiringRecord& record, const QString& path);
    // Writes the end, duration, result and notice into their fixed places.
    static bool PatchInPlace(const FiringRecord& record, const QString& path);
    bool OpenForAppend();
    static void Thin(QList<FiringRecord::Sample>& samples);

    QString folder;
    Clock clock;
    qint64 Now() const { return clock ? clock() : ownClock.elapsed(); }
    QElapsedTimer ownClock;
    FiringRecord current;
    std::unique_ptr<QFile> open;
    QByteArray pending;
    int stride = 1;
    int sampleCount = 0;
    std::optional<FiringRecord::Sample> held;
    qint64 lastFlushMs = 0;
    QString lastFinished;
    QStringList unjudged;
    qint64 bytesWritten = 0;
};

} // namespace Programs
} // namespace fenra
