#include "firingrecorder.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace fenra {
namespace Mainwindow {

using Programs::FiringRecord;

namespace {
const char* const kSteps[] = {"", "predrying", "heating", "cooling", "holding", "final cooling"};

quint32 cell(const GlobalElements::SegmentMatrix& rows, int n, int column)
{
    return n >= 1 && n <= rows.size() && rows.at(n - 1).size() >= 3 ? rows.at(n - 1).at(column) : 0;
}

// Seconds since the Julian epoch of "YYYY-MM-DD HH:MM[:SS]" (-1: not a time).
qint64 epochOf(const QString& text)
{
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || text.size() < 16)
        return -1;
    bool h = false, m = false, s = true;
    const int hours = text.mid(11, 2).toInt(&h);
    const int minutes = text.mid(14, 2).toInt(&m);
    const int seconds = text.size() >= 19 ? text.mid(17, 2).toInt(&s) : 0;
    if (!h || !m || !s)
        return -1;
    return date.toJulianDay() * 86400 + hours * 3600 + minutes * 60 + seconds;
}
} // namespace

FiringRecorder::FiringRecorder(const RunningFiring* watched, Programs::FiringRecordStore* records,
                               DetailsLookup programDetails, QObject* parent, Clock ownClock)
    : QObject(parent)
    , firing(watched)
    , store(records)
    , details(std::move(programDetails))
    , ticker(new QTimer(this))
    , startUpGrace(new QTimer(this))
    , clock(std::move(ownClock))
{
    if (!clock) {
        auto monotonic = std::make_shared<QElapsedTimer>();
        monotonic->start();
        clock = [monotonic] { return monotonic->elapsed(); };
    }
    // Once a second while a record runs: a sample when the last one is
    // kSampleSeconds old, and the pending rows to the disk every
    // FiringRecordStore::kFlushSeconds (with a sample of that moment, so a
    // power cut loses at most that long).
    ticker->setInterval(1000);
    connect(ticker, &QTimer::timeout, this, [this] {
        if (!store->IsOpen()) {
            ticker->stop();
            return;
        }
        if (away)
            return; // nothing new from the furnace to write down
        if (store->FlushDue()) {
            Sample(true);
            store->Flush();
        } else {
            Sample(false);
        }
    });
    // After the furnace's start-up data, a firing not reported for this long
    // does not run: the records not yet judged are closed.
    startUpGrace->setSingleShot(true);
    connect(startUpGrace, &QTimer::timeout, this, [this] {
        if (!firing->IsRunning())
            JudgeUnjudged();
    });
}

FiringRecorder::~FiringRecorder()
{
    // A running record stays on disk as it is (the store writes what is
    // pending); the next start judges it.
    delete store;
}

void FiringRecorder::SetUnjudged(const QStringList& paths)
{
    unjudged = paths;
    store->KeepUnjudged(unjudged);
}

// ---------------------------------------------------------------- the furnace's clock

void FiringRecorder::SlotFurnaceDate(const QDate& date)
{
    // Told on change only; it changes once a day.
    if (!date.isValid())
        return;
    furnaceDay = date.toJulianDay();
    FurnaceClockChanged();
}

void FiringRecorder::SlotFurnaceTime(const QTime& time)
{
    if (!time.isValid())
        return;
    furnaceMinuteOfDay = time.hour() * 60 + time.minute();
    FurnaceClockChanged();
}

void FiringRecorder::FurnaceClockChanged()
{
    if (furnaceDay < 0 || furnaceMinuteOfDay < 0)
        return;
    const qint64 minute = furnaceDay * 86400 + furnaceMinuteOfDay * 60;
    if (minute == furnaceMinute)
        return;
    const qint64 now = clock();
    if (furnaceMinute < 0) {
        // The first time the furnace tells: somewhere within that minute.
        furnaceMinute = minute;
        minuteMs = now;
        minuteAligned = false;
        if (store->IsOpen() && !zeroKnown) {
            zero = minute - Seconds();
            zeroKnown = true;
        }
        return;
    }
    // The date and the time come as two items: at midnight one of them is
    // new before the other. A day's jump waits for the other one.
    const qint64 jump = minute - furnaceMinute;
    if (!dayHeld && std::llabs(std::llabs(jump) - 86400) <= 120) {
        dayHeld = true;
        return;
    }
    dayHeld = false;
    if (minute == furnaceMinute + 60) {
        // The furnace's next minute: how fast its clock runs.
        if (minuteAligned && now > minuteMs) {
            const double seen = qBound(0.01, 60000.0 / double(now - minuteMs), 10000.0);
            rate = rate * 0.5 + seen * 0.5;
        }
        minuteAligned = true;
    } else if (minute > furnaceMinute) {
        // Minutes the panel did not hear (a silent line, a busy panel): the
        // clock ran on. (A clock set forward during a firing counts as time.)
        minuteAligned = false;
    } else {
        // The furnace's clock was set back: the running record goes on from
        // where it was.
        if (zeroKnown)
            zero += minute - FurnaceEpoch();
        minuteAligned = false;
    }
    furnaceMinute = minute;
    minuteMs = now;
}

qint64 FiringRecorder::FurnaceEpoch() const
{
    if (furnaceMinute < 0)
        return -1;
    const double ahead = double(clock() - minuteMs) / 1000.0 * rate;
    return furnaceMinute + qint64(qBound(0.0, ahead, 59.0));
}

QString FiringRecorder::FurnaceText(qint64 epoch) const
{
    if (epoch < 0)
        return QString();
    const QDate date = QDate::fromJulianDay(epoch / 86400);
    const int s = int(epoch % 86400);
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
           + QStringLiteral("%1:%2:%3")
                 .arg(s / 3600, 2, 10, QLatin1Char('0'))
                 .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(s % 60, 2, 10, QLatin1Char('0'));
}

qint64 FiringRecorder::Seconds() const
{
    qint64 s = 0;
    const qint64 f = FurnaceEpoch();
    if (f >= 0 && zeroKnown)
        s = f - zero;
    else
        s = fallbackSecs + (clock() - fallbackMs) / 1000;
    lastSeconds = qMax(lastSeconds, s);
    return lastSeconds;
}

qint64 FiringRecorder::ElapsedSeconds() const
{
    return store->IsOpen() ? Seconds() : 0;
}

bool FiringRecorder::HadPreDrying() const
{
    return store->IsOpen() && (store->Current().HadPreDrying() || preDryFromSecs >= 0);
}

void FiringRecorder::SlotSerialNumber(const QString& serialNumber)
{
    if (serialNumber == serial)
        return;
    serial = serialNumber.trimmed().left(64);
    if (store->IsOpen() && store->Current().serial.isEmpty())
        headComplete = false;
}

// ---------------------------------------------------------------- steps

int FiringRecorder::StepRank(const QString& text)
{
    const QString kind = text.section(QLatin1Char(' '), 0, 0);
    const int n = text.section(QLatin1Char(' '), 1, 1).toInt();
    if (text == QLatin1String("predrying"))
        return 0;
    if (text == QLatin1String("final cooling"))
        return 100000;
    if (kind == QLatin1String("heating") || kind == QLatin1String("cooling"))
        return 2 * n - 1;
    if (kind == QLatin1String("holding"))
        return 2 * n;
    return -1;
}

int FiringRecorder::CurrentRank() const
{
    switch (firing->GetStep()) {
    case RunningFiring::Step::PreDrying: return 0;
    case RunningFiring::Step::HeatingTo:
    case RunningFiring::Step::CoolingTo: return 2 * firing->GetSegment() - 1;
    case RunningFiring::Step::Holding: return 2 * firing->GetSegment();
    case RunningFiring::Step::Cooling: return 100000;
    case RunningFiring::Step::None: break;
    }
    return -1;
}

qint64 FiringRecorder::EstimatedElapsed() const
{
    const GlobalElements::SegmentMatrix& segs = firing->GetSegments();
    const int n = firing->GetSegment();
    const double actual = qMax(0, firing->GetTemperature());
    double minutes = 0;
    switch (firing->GetStep()) {
    case RunningFiring::Step::PreDrying:
    case RunningFiring::Step::None: return 0;
    case RunningFiring::Step::HeatingTo:
    case RunningFiring::Step::CoolingTo: {
        if (n < 2 || segs.isEmpty())
            return 0; // the first ramp began at a temperature not known
        minutes = Programs::MinutesBeforeSegment(segs, 20, n);
        const double rateN = cell(segs, n, 0);
        if (rateN > 0)
            minutes += qMin(std::fabs(actual - cell(segs, n - 1, 1)) / rateN,
                            Programs::RampMinutesOf(segs, 20, n));
        break;
    }
    case RunningFiring::Step::Holding:
        if (segs.isEmpty())
            return 0;
        minutes = Programs::MinutesBeforeSegment(segs, 20, n) + Programs::RampMinutesOf(segs, 20, n)
                  + firing->GetHoldElapsedSeconds() / 60.0;
        break;
    case RunningFiring::Step::Cooling:
        if (segs.isEmpty())
            return 0;
        minutes = Programs::MinutesBeforeSegment(segs, 20, segs.size() + 1);
        break;
    }
    return qint64(minutes * 60);
}

// ---------------------------------------------------------------- begin, judge, resume

void FiringRecorder::Begin()
{
    FiringRecord head;
    head.program = firing->GetName();
    head.segments = firing->GetSegments();
    head.serial = serial;
    if (details) {
        const ProgramDetails d = details(head.program);
        head.material = d.material;
        head.unit = d.fahrenheit ? QStringLiteral("F") : QStringLiteral("C");
        head.preDryMinutes = firing->GetStep() == RunningFiring::Step::PreDrying ? d.preDryMinutes : 0;
    }
    // A record begun during a firing starts where the firing is.
    const qint64 elapsed = EstimatedElapsed();
    lastSeconds = elapsed;
    fallbackSecs = elapsed;
    fallbackMs = clock();
    const qint64 f = FurnaceEpoch();
    zeroKnown = f >= 0;
    zero = zeroKnown ? f - elapsed : 0;
    head.start = zeroKnown ? FurnaceText(zero) : QString();
    if (!store->Begin(head))
        return;
    headComplete = false;
    headChecked = false;
    programTried = false;
    fromPending = false;
    otherNameReports = 0;
    lastStep = -1;
    stepStartSecs = elapsed;
    stepFromSet = firing->GetTemperature() >= 0 ? firing->GetTemperature() : 20;
    lastSampleSecs = -1;
    lastSampleMs = -1;
    lastSet = -1;
    lastLeft = -1;
    lastLeftSecs = -1;
    preDryFromSecs = -1;
    away = false;
    closedUnseen.clear();
    // Joined during the firing without the program: placed once it arrives.
    joinedBlind = firing->GetSegments().isEmpty() && CurrentRank() >= 2;
    if (elapsed > 0 || joinedBlind)
        AddEvent(QStringLiteral("note"), QStringLiteral("joined the running firing"));
    ticker->start();
}

void FiringRecorder::Resume(const QString& path, qint64 awaySeconds)
{
    if (!store->Resume(path))
        return;
    const FiringRecord& r = store->Current();
    lastSeconds = r.LastSeconds();
    fallbackSecs = lastSeconds + awaySeconds;
    fallbackMs = clock();
    const qint64 startEpoch = epochOf(r.start);
    const qint64 f = FurnaceEpoch();
    zeroKnown = startEpoch >= 0 && f >= 0;
    zero = startEpoch;
    if (!zeroKnown && f >= 0) {
        zero = f - fallbackSecs;
        zeroKnown = true;
    }
    headComplete = false;
    headChecked = false;
    programTried = false;
    joinedBlind = false;
    fromPending = false;
    lastSampleSecs = -1;
    lastSampleMs = -1;
    lastSet = r.samples.isEmpty() ? -1 : r.samples.constLast().set;
    lastLeft = r.LastMinutesLeft(&lastLeftSecs);
    preDryFromSecs = -1;
    away = false;
    // The step in hand goes on from where the record left it.
    lastStep = -1;
    stepStartSecs = Seconds();
    stepFromSet = firing->GetTemperature() >= 0 ? firing->GetTemperature() : 20;
    for (int i = r.events.size() - 1; i >= 0; --i) {
        const FiringRecord::Event& e = r.events.at(i);
        if (e.kind != QLatin1String("step"))
            continue;
        if (StepRank(e.text) == CurrentRank()) {
            lastStep = int(firing->GetStep()) * 100000 + firing->GetSegment();
            stepStartSecs = e.seconds;
            for (const FiringRecord::Sample& s : r.samples)
                if (s.seconds >= e.seconds) {
                    stepFromSet = s.set;
                    break;
                }
        }
        break;
    }
    AddEvent(QStringLiteral("note"), QStringLiteral("panel away %1 s").arg(qMax<qint64>(0, Seconds() - r.LastSeconds())));
    ticker->start();
    qInfo().noquote() << QStringLiteral("firing record continued: ") + path;
}

void FiringRecorder::CloseUnseen(const QString& path)
{
    const std::optional<FiringRecord> r = Programs::FiringRecordStore::Load(path);
    if (!r || r->result != FiringRecord::Result::Open)
        return;
    // By the furnace's clock: where the firing would be now, and where its
    // last time left said it would end.
    const qint64 startEpoch = epochOf(r->start);
    const qint64 f = FurnaceEpoch();
    qint64 leftAt = 0;
    const long long left = r->LastMinutesLeft(&leftAt);
    bool cutShort = true;
    QString end;
    if (startEpoch >= 0 && f >= 0 && left >= 0) {
        const qint64 endsAt = leftAt + left * 60;
        const qint64 now = f - startEpoch;
        cutShort = now < endsAt - kEndSlackMinutes * 60;
        if (!cutShort)
            end = FurnaceText(startEpoch + endsAt);
    }
    if (cutShort) {
        store->Close(path, FiringRecord::Result::Interrupted, true, QString());
        Q_EMIT SignalInterrupted(path);
    } else {
        store->Close(path, FiringRecord::Result::EndedWithoutResult, false, end,
                     QStringLiteral("ended while the panel was away"));
        closedUnseen = path;
    }
}

bool FiringRecorder::JudgeUnjudged()
{
    if (unjudged.isEmpty())
        return false;
    const QStringList paths = unjudged;
    unjudged.clear();
    bool resumed = false;
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        if (i == 0 && firing->IsRunning()) {
            const std::optional<FiringRecord> r = Programs::FiringRecordStore::Load(path);
            if (r && r->result == FiringRecord::Result::Open && r->program == firing->GetName()) {
                // The same firing: its step is not behind the record's, and
                // its time left is not longer than the record's last one
                // said (a new firing of the same program starts again).
                int lastRank = -1;
                for (int e = r->events.size() - 1; e >= 0 && lastRank < 0; --e)
                    if (r->events.at(e).kind == QLatin1String("step"))
                        lastRank = StepRank(r->events.at(e).text);
                bool same = CurrentRank() < 0 || lastRank < 0 || CurrentRank() >= lastRank;
                qint64 leftAt = 0;
                const long long left = r->LastMinutesLeft(&leftAt);
                const qint64 startEpoch = epochOf(r->start);
                const qint64 f = FurnaceEpoch();
                qint64 awaySeconds = 0;
                if (startEpoch >= 0 && f >= 0) {
                    const qint64 now = f - startEpoch;
                    awaySeconds = qMax<qint64>(0, now - r->LastSeconds());
                    same = same && now >= r->LastSeconds() - 120;
                    if (left >= 0) {
                        const double expected = left - (now - leftAt) / 60.0;
                        same = same && firing->GetRemainingMinutes() <= qMax(0.0, expected) + 5 + 0.25 * left;
                    }
                }
                if (same) {
                    Resume(path, awaySeconds);
                    resumed = store->IsOpen();
                    if (resumed)
                        continue;
                }
            }
        }
        CloseUnseen(path);
    }
    store->KeepUnjudged(unjudged);
    Q_EMIT SignalRecordsChanged();
    return resumed;
}

void FiringRecorder::CompleteHead()
{
    // Called with every report: only cheap tests until a fact has arrived.
    if (headComplete || !store->IsOpen())
        return;
    // Nothing new since the last look: no fact arrived.
    const bool programKnown = firing->KnowsProgram();
    const bool clockKnown = FurnaceEpoch() >= 0;
    if (headChecked && programKnown == headProgramKnown && clockKnown == headClockKnown && serial == headSerial)
        return;
    headChecked = true;
    headProgramKnown = programKnown;
    headClockKnown = clockKnown;
    headSerial = serial;
    const FiringRecord& current = store->Current();
    const bool wantsProgram = !programTried && (current.segments.isEmpty() || current.material.isEmpty());
    const bool programHere = wantsProgram && firing->KnowsProgram() && firing->GetName() == current.program;
    const bool serialHere = current.serial.isEmpty() && !serial.isEmpty();
    const bool startHere = current.start.isEmpty() && zeroKnown && FurnaceEpoch() >= 0;
    if (programHere || serialHere || startHere) {
        if (programHere && joinedBlind) {
            // The program came after the record began during the firing:
            // now it tells how far the firing was.
            joinedBlind = false;
            const qint64 shift = EstimatedElapsed() - Seconds();
            if (shift > 0 && store->ShiftSeconds(shift)) {
                zero -= shift;
                lastSeconds += shift;
                fallbackSecs += shift;
                stepStartSecs += shift;
                if (lastSampleSecs >= 0)
                    lastSampleSecs += shift;
                if (lastLeftSecs >= 0)
                    lastLeftSecs += shift;
                if (preDryFromSecs >= 0)
                    preDryFromSecs += shift;
                headChecked = false;
            }
        }
        FiringRecord head = store->Current();
        if (programHere) {
            programTried = true;
            if (head.segments.isEmpty())
                head.segments = firing->GetSegments();
            if (details && head.material.isEmpty())
                head.material = details(head.program).material;
        }
        if (serialHere)
            head.serial = serial;
        if (startHere || (programHere && zeroKnown && FurnaceEpoch() >= 0))
            head.start = FurnaceText(zero);
        store->UpdateHead(head);
    }
    const FiringRecord& now = store->Current();
    headComplete = (programTried || !now.segments.isEmpty()) && !now.serial.isEmpty() && !now.start.isEmpty();
}

// ---------------------------------------------------------------- the firing's course

int FiringRecorder::SetTemperatureNow() const
{
    const int actual = qMax(0, firing->GetTemperature());
    const GlobalElements::SegmentMatrix& segs = store->Current().segments;
    const int n = firing->GetSegment();
    switch (firing->GetStep()) {
    case RunningFiring::Step::None: return lastSet >= 0 ? lastSet : actual; // (ended, or not yet told)
    case RunningFiring::Step::PreDrying: return int(std::lround(stepFromSet));
    case RunningFiring::Step::HeatingTo:
    case RunningFiring::Step::CoolingTo: {
        if (n < 1 || n > segs.size())
            return actual;
        const double target = cell(segs, n, 1);
        const double rateN = cell(segs, n, 0);
        if (rateN <= 0)
            return int(target);
        const double minutes = double(Seconds() - stepStartSecs) / 60.0;
        const double set = stepFromSet < target ? qMin(target, stepFromSet + rateN * minutes)
                                                : qMax(target, stepFromSet - rateN * minutes);
        return int(std::lround(set));
    }
    case RunningFiring::Step::Holding: return n >= 1 && n <= segs.size() ? int(cell(segs, n, 1)) : actual;
    case RunningFiring::Step::Cooling: return segs.isEmpty() ? actual : int(cell(segs, segs.size(), 1));
    }
    return actual;
}

void FiringRecorder::TrackStep()
{
    const int step = int(firing->GetStep()) * 100000 + firing->GetSegment();
    if (firing->GetStep() == RunningFiring::Step::None || step == lastStep)
        return;
    const bool known = lastStep >= 0;
    const int previous = lastStep;
    // Where the new step's set curve begins: a ramp after a hold from the
    // hold's target, the first ramp from the chamber, a ramp the panel joined
    // from the chamber as it is.
    double from = firing->GetTemperature() >= 0 ? firing->GetTemperature() : stepFromSet;
    const int n = firing->GetSegment();
    const GlobalElements::SegmentMatrix& segs = store->Current().segments;
    if (known && n >= 2 && n <= segs.size() + 1 && previous % 100000 == n - 1)
        from = cell(segs, n - 1, 1);
    if (previous / 100000 == int(RunningFiring::Step::PreDrying) && firing->GetStep() != RunningFiring::Step::PreDrying
        && preDryFromSecs >= 0 && store->Current().preDryMinutes == 0) {
        // A pre-drying the panel did not ask for: its minutes as fired.
        FiringRecord head = store->Current();
        head.preDryMinutes = int(qMax<qint64>(1, (Seconds() - preDryFromSecs + 30) / 60));
        store->UpdateHead(head);
    }
    if (firing->GetStep() == RunningFiring::Step::PreDrying && preDryFromSecs < 0)
        preDryFromSecs = Seconds();
    lastStep = step;
    stepStartSecs = Seconds();
    stepFromSet = from;
    // Without the chamber's temperature yet, the step's curve begins with it.
    fromPending = firing->GetTemperature() < 0 && !(known && n >= 2 && previous % 100000 == n - 1);
    AddEvent(QStringLiteral("step"),
             QString::fromLatin1(kSteps[int(firing->GetStep())]) + (n > 0 ? QStringLiteral(" %1").arg(n) : QString()));
}

void FiringRecorder::SlotFiringChanged()
{
    if (!firing->IsRunning())
        return;
    if (startUpGrace->isActive())
        startUpGrace->stop();
    startedUp = false;
    if (!unjudged.isEmpty() && !store->IsOpen()) {
        // Judged by the furnace's clock: a firing reported before the clock
        // waits for it (a minute at most).
        if (FurnaceEpoch() < 0) {
            if (firstReportMs < 0)
                firstReportMs = clock();
            if (clock() - firstReportMs < kClockWaitMs)
                return;
        }
        JudgeUnjudged();
    }
    if (store->IsOpen() && away) {
        // The link is back: the same firing goes on in the same record.
        const int lastRank = StepRank([this] {
            const QList<FiringRecord::Event>& events = store->Current().events;
            for (int i = events.size() - 1; i >= 0; --i)
                if (events.at(i).kind == QLatin1String("step"))
                    return events.at(i).text;
            return QString();
        }());
        const bool same = firing->GetName() == store->Current().program
                          && (CurrentRank() < 0 || lastRank < 0 || CurrentRank() >= lastRank);
        if (same) {
            away = false;
            AddEvent(QStringLiteral("note"),
                     QStringLiteral("link back after %1 s").arg(qMax<qint64>(0, Seconds() - lastSampleSecs)));
        } else {
            const QString path = store->Current().path;
            Sample(true);
            ticker->stop();
            store->Flush();
            store->Finish(FiringRecord::Result::LinkLost, FurnaceText(FurnaceEpoch()), Seconds());
            Q_EMIT SignalRecordsChanged();
            away = false;
        }
    }
    if (!store->IsOpen()) {
        Begin();
        if (!store->IsOpen())
            return;
    } else if (firing->GetName() != store->Current().program) {
        // Another name in the middle of a firing: a new firing only when the
        // furnace keeps reporting it and its steps began again (one report
        // the line garbled is not a firing).
        if (++otherNameReports < kNewNameReports || CurrentRank() < 0)
            return;
        int lastRank = -1;
        const QList<FiringRecord::Event>& events = store->Current().events;
        for (int i = events.size() - 1; i >= 0 && lastRank < 0; --i)
            if (events.at(i).kind == QLatin1String("step"))
                lastRank = StepRank(events.at(i).text);
        if (lastRank >= 0 && CurrentRank() < lastRank) {
            Sample(true);
            ticker->stop();
            store->Finish(FiringRecord::Result::EndedWithoutResult, FurnaceText(FurnaceEpoch()), Seconds());
            Q_EMIT SignalRecordsChanged();
            Begin();
            if (!store->IsOpen())
                return;
        }
    }
    if (firing->GetName() != store->Current().program && otherNameReports < kNewNameReports)
        return;
    if (firing->GetName() == store->Current().program)
        otherNameReports = 0;
    CompleteHead();
    TrackStep();
    // The furnace's time left, now and then: a later start tells from it
    // whether the firing could have ended.
    const long long left = firing->GetRemainingMinutes();
    if (left != lastLeft) {
        const qint64 now = Seconds();
        if (lastLeftSecs < 0 || now - lastLeftSecs >= kLeftRowSeconds || lastLeft < 0) {
            lastLeft = left;
            lastLeftSecs = now;
            AddEvent(QStringLiteral("left"), QString::number(left));
        }
    }
    Sample(false);
}

void FiringRecorder::Sample(bool force)
{
    if (!store->IsOpen() || firing->GetTemperature() < 0 || away)
        return;
    const qint64 ms = clock();
    const int t = firing->GetTemperature();
    const bool due = lastSampleMs < 0 || ms - lastSampleMs >= kSampleSeconds * 1000LL
                     || std::abs(t - lastSampleTemp) >= kSampleDelta;
    if (!due && !force)
        return;
    const qint64 now = Seconds();
    if (now == lastSampleSecs)
        return;
    if (fromPending) {
        fromPending = false;
        stepFromSet = t;
        stepStartSecs = now;
    }
    lastSampleMs = ms;
    lastSampleSecs = now;
    lastSampleTemp = t;
    lastSet = SetTemperatureNow();
    store->AddSample({now, t, lastSet});
}

void FiringRecorder::SlotTemperature()
{
    Sample(false);
}

void FiringRecorder::AddEvent(const QString& kind, const QString& text)
{
    if (!store->IsOpen())
        return;
    store->AddEvent({Seconds(), kind, text.left(64)});
}

void FiringRecorder::SlotError(const QString& code)
{
    AddEvent(QStringLiteral("error"), code);
}

void FiringRecorder::SlotDoor(const QString& state)
{
    AddEvent(QStringLiteral("door"), state);
}

void FiringRecorder::SlotDoorRequest()
{
    AddEvent(QStringLiteral("door"), QStringLiteral("request"));
}

void FiringRecorder::SlotOperatorDoor(const QString& request)
{
    AddEvent(QStringLiteral("door"), QStringLiteral("operator ") + request);
}

// ---------------------------------------------------------------- ends

void FiringRecorder::SlotFurnaceStartedUp()
{
    startedUp = true;
    startUpGrace->start(RunningFiring::kStartUpGraceMs);
}

void FiringRecorder::SlotNoFiring()
{
    if (!firing->IsRunning())
        JudgeUnjudged();
}

void FiringRecorder::SlotFurnaceResult(const QString& key)
{
    if (firing->IsRunning())
        return;
    const FiringRecord::Result how = key == QLatin1String("hpsuccess") ? FiringRecord::Result::Completed
                                                                        : FiringRecord::Result::Failed;
    if (!unjudged.isEmpty()) {
        // The furnace still reports the result of a firing that ended while
        // the panel was away: the newest record without a result is that firing.
        const QString path = unjudged.takeFirst();
        store->Close(path, how, false, QString(), QStringLiteral("ended while the panel was away"));
        JudgeUnjudged();
        return;
    }
    if (!closedUnseen.isEmpty()) {
        store->SetResult(closedUnseen, how);
        closedUnseen.clear();
        Q_EMIT SignalRecordsChanged();
    }
}

void FiringRecorder::SlotFiringEnded(RunningFiring::Result result)
{
    FiringRecord::Result how = FiringRecord::Result::EndedWithoutResult;
    switch (result) {
    case RunningFiring::Result::Success: how = FiringRecord::Result::Completed; break;
    case RunningFiring::Result::Failed: how = FiringRecord::Result::Failed; break;
    case RunningFiring::Result::Stopped: how = FiringRecord::Result::Stopped; break;
    case RunningFiring::Result::EndedWithoutResult:
    case RunningFiring::Result::None: break;
    }
    if (!store->IsOpen()) {
        // A result the furnace sends after the panel counted the firing as
        // ended without one belongs to that record.
        if (how != FiringRecord::Result::EndedWithoutResult && !store->LastFinished().isEmpty()) {
            const std::optional<FiringRecord> last = Programs::FiringRecordStore::Load(store->LastFinished());
            if (last && last->result == FiringRecord::Result::EndedWithoutResult
                && last->program == firing->GetName()) {
                store->SetResult(store->LastFinished(), how);
                Q_EMIT SignalRecordsChanged();
            }
        }
        return;
    }
    Sample(true);
    ticker->stop();
    away = false;
    if (how == FiringRecord::Result::EndedWithoutResult && startedUp) {
        // The furnace started up again and no longer reports the firing: cut
        // short by its power cut, unless its time was over anyway.
        const QString path = store->Current().path;
        store->Flush();
        const FiringRecord& r = store->Current();
        qint64 leftAt = 0;
        const long long left = r.LastMinutesLeft(&leftAt);
        const bool cutShort = left < 0 || Seconds() < leftAt + (left - kEndSlackMinutes) * 60;
        if (cutShort) {
            // (the notice goes with the record: a restart still shows it)
            store->Finish(FiringRecord::Result::Interrupted, FurnaceText(FurnaceEpoch()), r.LastSampleSeconds(), true);
            Q_EMIT SignalRecordsChanged();
            Q_EMIT SignalInterrupted(path);
            return;
        }
    }
    store->Finish(how, FurnaceText(FurnaceEpoch()), Seconds());
    Q_EMIT SignalRecordsChanged();
}

void FiringRecorder::SlotLinkLost()
{
    if (!store->IsOpen() || away)
        return;
    // The record stays open: the same firing may still be reported when the
    // link comes back, or the next start judges it.
    Sample(true);
    AddEvent(QStringLiteral("note"), QStringLiteral("link lost"));
    store->Flush();
    away = true;
}

} // namespace Mainwindow
} // namespace fenra
