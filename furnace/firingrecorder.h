#pragma once

#include "firingrecord.h"
#include "runningfiring.h"

#include <QDate>
#include <QObject>
#include <QTime>
#include <QString>

#include <functional>

class QTimer;

namespace fenra {
namespace Mainwindow {

// Writes the running firing down: a record begins with the firing's first
// progress report and ends with its result. It reads the firing model and what
// the furnace reports beside it (temperature, errors, door, its clock, its
// serial number), and samples the chamber temperature at least every
// kSampleSeconds and on every change of kSampleDelta degrees.
//
// The record is paced by the furnace: its seconds are the furnace's clock
// since the firing began (between the furnace's minutes, the panel's clock at
// the rate the furnace's clock was seen to run), and the set temperature of a
// sample follows the step the furnace reports (a ramp at its rate from where
// it began, the target during a hold), however long the furnace takes.
//
// One record per firing: records the panel found without a result at its
// start are judged only once the furnace speaks. The same firing still
// running continues its record (with a note of how long the panel was away);
// otherwise the record is closed with what is known, and only a firing cut
// short before its end gives the operator a notice. A link that comes back
// within the same firing continues the record the same way.
class FiringRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleSeconds = 10;
    static constexpr int kSampleDelta = 2;
    // A "left" row at most this often (furnace seconds), and at each step.
    static constexpr int kLeftRowSeconds = 60;
    // Minutes a firing may run past the furnace's last time left and still
    // count as ended rather than cut short.
    static constexpr int kEndSlackMinutes = 1;
    // Reports in a row with another program's name that begin a new firing.
    static constexpr int kNewNameReports = 3;
    // How long a record not yet judged waits for the furnace's clock.
    static constexpr int kClockWaitMs = 70000;

    // Details of the program the panel holds (material, pre-drying minutes asked for).
    struct ProgramDetails
    {
        QString material;
        int preDryMinutes = 0;
        bool fahrenheit = false;
    };
    using DetailsLookup = std::function<ProgramDetails(const QString& name)>;

    // A monotonic clock in milliseconds (the benchmark gives its own).
    using Clock = std::function<qint64()>;

    // Takes the store over.
    FiringRecorder(const RunningFiring* firing, Programs::FiringRecordStore* store, DetailsLookup details,
                   QObject* parent = nullptr, Clock clock = Clock());
    ~FiringRecorder() override;

    Programs::FiringRecordStore* Store() const { return store; }
    bool IsRecording() const { return store->IsOpen(); }
    // Seconds of the running firing by the furnace's clock (0 without a record).
    qint64 ElapsedSeconds() const;
    // The running firing has had a pre-drying.
    bool HadPreDrying() const;
    // The furnace's serial number as last reported.
    QString SerialNumber() const { return serial; }
    // Records found without a result at the start, not yet judged.
    void SetUnjudged(const QStringList& paths);
    QStringList Unjudged() const { return unjudged; }

public Q_SLOTS:
    // The firing has changed (connected to RunningFiring::SignalChanged).
    void SlotFiringChanged();
    void SlotFiringEnded(fenra::Mainwindow::RunningFiring::Result result);
    // A temperature report (the firing already holds it).
    void SlotTemperature();
    void SlotError(const QString& code);
    void SlotDoor(const QString& state);
    void SlotDoorRequest();
    // The operator tapped a door button and the panel asked the furnace to
    // "move" its door, or to "close" it (the hot chamber's warning).
    void SlotOperatorDoor(const QString& request);
    // The furnace's clock, as the furnace state reads its date and time items.
    void SlotFurnaceDate(const QDate& date);
    void SlotFurnaceTime(const QTime& time);
    void SlotSerialNumber(const QString& serialNumber);
    // The furnace has sent its start-up data.
    void SlotFurnaceStartedUp();
    // The furnace's result ("hpsuccess", "hpfailed"), also of a firing that
    // ended while the panel was away.
    void SlotFurnaceResult(const QString& key);
    // The furnace reports that no program runs.
    void SlotNoFiring();
    // No message for the watchdog's time.
    void SlotLinkLost();

Q_SIGNALS:
    // A record has been completed (or closed); the list of records changed.
    void SignalRecordsChanged();
    // A firing was cut short: its record has an open notice.
    void SignalInterrupted(const QString& path);

private:
    void Begin();
    bool JudgeUnjudged();
    // Closes a record the panel did not see end: interrupted (with a notice)
    // when the furnace's last time left was not yet over, else ended.
    void CloseUnseen(const QString& path);
    void Resume(const QString& path, qint64 awaySeconds);
    void CompleteHead();
    void TrackStep();
    void Sample(bool force);
    void AddEvent(const QString& kind, const QString& text);
    QString FurnaceText(qint64 epoch) const;
    // The furnace's clock in seconds (-1: not known yet).
    qint64 FurnaceEpoch() const;
    // Seconds of the running record, never going back.
    qint64 Seconds() const;
    int SetTemperatureNow() const;
    // Seconds of the firing before the report in hand, from its step (a
    // record begun during a firing).
    qint64 EstimatedElapsed() const;
    // Minutes of the firing the furnace still had before it when a record's
    // rows end, counted from the record's start (-1: unknown).
    static int StepRank(const QString& stepText);
    int CurrentRank() const;

    const RunningFiring* firing = nullptr;
    Programs::FiringRecordStore* store = nullptr;
    DetailsLookup details;
    QTimer* ticker = nullptr;
    QTimer* startUpGrace = nullptr;
    Clock clock;
    QString serial;

    // ---- The furnace's clock
    qint64 furnaceDay = -1; // Julian day
    int furnaceMinuteOfDay = -1;
    qint64 furnaceMinute = -1; // seconds of the last minute the furnace sent
    qint64 minuteMs = 0;       // the panel's clock when it came
    bool minuteAligned = false;
    bool dayHeld = false;      // a day's jump of one item, waiting for the other
    double rate = 1;           // furnace seconds per panel second
    void FurnaceClockChanged();

    // ---- The running record's time axis
    bool zeroKnown = false;
    qint64 zero = 0;           // the furnace's clock at the firing's second 0
    qint64 fallbackSecs = 0;   // without the furnace's clock: the panel's
    qint64 fallbackMs = 0;
    mutable qint64 lastSeconds = 0;

    // ---- The step and its set curve
    int lastStep = -1; // step * 100000 + segment
    qint64 stepStartSecs = 0;
    double stepFromSet = 20;
    bool fromPending = false; // the step began before the chamber's temperature was known
    qint64 lastSampleSecs = -1;
    qint64 lastSampleMs = -1;
    int lastSampleTemp = 0;
    int lastSet = -1;
    long long lastLeft = -1;
    qint64 lastLeftSecs = -1;
    qint64 preDryFromSecs = -1;
    bool headComplete = false;
    bool programTried = false; // the program's details have been looked up
    // What CompleteHead last saw (it looks again only when a fact arrived).
    bool headChecked = false;
    bool headProgramKnown = false;
    bool headClockKnown = false;
    QString headSerial;
    bool joinedBlind = false;  // begun during a firing, before the program was known
    int otherNameReports = 0;
    qint64 firstReportMs = -1;

    // ---- Away
    bool away = false;        // the link was lost during the record
    bool startedUp = false;   // the furnace sent its start-up data since its last report
    QStringList unjudged;     // records of an earlier run, newest first
    QString closedUnseen;     // a record closed as ended while the panel was away
};

} // namespace Mainwindow
} // namespace fenra
