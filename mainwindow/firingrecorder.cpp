/*
 * Turns the running firing and the furnace's side reports into one record in the store.
 * SlotFiringChanged opens a record for a running firing when none is open or the open one names
 * another program, places the set curve's origin once a segment is known, and adds a step event
 * whenever step or segment changes. Samples come from firing changes, temperature reports and a
 * one-second ticker that also flushes pending rows when the store says so. SlotFiringEnded or
 * SlotLinkLost close the record, and every time written is seconds since Begin on the given or
 * monotonic clock.
 */
#include "firingrecorder.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <memory>
#include <cstdlib>

namespace fenra {
namespace Mainwindow {

using Programs::FiringRecord;

FiringRecorder::FiringRecorder(const RunningFiring* watched, Programs::FiringRecordStore* records,
                               DetailsLookup programDetails, QObject* parent, Clock ownClock)
    : QObject(parent)
    , firing(watched)
    , store(records)
    , details(std::move(programDetails))
    , ticker(new QTimer(this))
    , clock(std::move(ownClock))
{
    // Without a given clock, a QElapsedTimer started here counts the milliseconds; the shared_ptr
    // keeps it alive inside the lambda stored in clock.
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
        // A record closed by another slot stops the ticker on its next tick, so no sample or flush
        // reaches a closed store.
        if (!store->IsOpen()) {
            ticker->stop();
            return;
        }
        if (store->FlushDue()) {
            Sample(true);
            store->Flush();
        } else {
            Sample(false);
        }
    });
}

FiringRecorder::~FiringRecorder()
{
    // A running record stays on disk as it is (the store writes what is
    // pending); the next start closes it.
    delete store;
}

qint64 FiringRecorder::ElapsedSeconds() const
{
    // Since() counts from the beginMs of the last successful Begin, so with no open record the
    // answer is 0 rather than the age of an old one.
    return store->IsOpen() ? Since() / 1000 : 0;
}

QString FiringRecorder::FurnaceNow() const
{
    // Until both a date and a time have been read, the record's start and finish times stay empty.
    if (furnaceDate.isEmpty() || furnaceTime.isEmpty())
        return QString();
    return furnaceDate + QLatin1Char(' ') + furnaceTime;
}

void FiringRecorder::SlotDate(const QString& ddmmyyyy)
{
    // The furnace sends its date with every poll; it changes once a day.
    if (ddmmyyyy == furnaceDateText)
        return;
    // The text is kept even when it fails the check below, so the same bad text is not parsed
    // again and the earlier furnaceDate stays.
    furnaceDateText = ddmmyyyy;
    const QStringList parts = ddmmyyyy.trimmed().split(QLatin1Char('.'));
    if (parts.size() == 3 && parts.at(0).size() == 2 && parts.at(1).size() == 2 && parts.at(2).size() == 4)
        furnaceDate = parts.at(2) + QLatin1Char('-') + parts.at(1) + QLatin1Char('-') + parts.at(0);
}

void FiringRecorder::SlotTime(const QString& hhmm)
{
    // Any five characters after trimming are taken as they are; the digits are not checked.
    if (hhmm.trimmed().size() == 5)
        furnaceTime = hhmm.trimmed();
}

void FiringRecorder::Begin()
{
    FiringRecord head;
    head.program = firing->GetName();
    head.segments = firing->GetSegments();
    if (details) {
        const ProgramDetails d = details(head.program);
        head.material = d.material;
        head.unit = d.fahrenheit ? QStringLiteral("F") : QStringLiteral("C");
        // Pre-drying minutes count only when the firing is in its pre-drying step at the moment
        // the record begins.
        head.preDryMinutes = firing->GetStep() == RunningFiring::Step::PreDrying ? d.preDryMinutes : 0;
    }
    head.start = FurnaceNow();
    // When the store refuses to begin, the clock origin and sample state stay as they were and the
    // ticker stays stopped.
    if (!store->Begin(head))
        return;
    beginMs = clock();
    curveOriginMs = -1;
    // A negative temperature means none reported yet, so the curve starts from 20 degrees.
    curveStartTemp = firing->GetTemperature() >= 0 ? firing->GetTemperature() : 20;
    lastSampleMs = -1;
    lastStep = -1;
    ticker->start();
}

int FiringRecorder::SetTemperatureNow() const
{
    const int actual = qMax(0, firing->GetTemperature());
    if (curveOriginMs < 0)
        return int(std::lround(curveStartTemp)); // pre-drying: the chamber's start temperature holds
    const double minutes = double(Since() - curveOriginMs) / 60000.0;
    if (firing->GetSegments().isEmpty())
        return actual;
    // Minutes come from the curve origin, so a record begun mid-firing reads the curve at the
    // firing's true progress.
    return int(std::lround(Programs::SetTemperatureAt(firing->GetSegments(), curveStartTemp, minutes)));
}

void FiringRecorder::SlotFiringChanged()
{
    if (!firing->IsRunning())
        return;
    // After Begin the store may still be closed; then this change writes nothing.
    if (!store->IsOpen() || store->Current().program != firing->GetName()) {
        Begin();
        if (!store->IsOpen())
            return;
    }
    // The set curve begins with the first segment; a record begun later (the
    // panel started during a firing) places it from the reported step.
    if (curveOriginMs < 0 && firing->GetSegment() >= 1 && !firing->GetSegments().isEmpty()) {
        const int n = firing->GetSegment();
        // Only while ramping in segment 1 does the chamber's temperature become the curve's start,
        // since later steps no longer show it.
        if (n == 1 && firing->GetStep() != RunningFiring::Step::Holding)
            curveStartTemp = firing->GetTemperature() >= 0 ? firing->GetTemperature() : curveStartTemp;
        double before = Programs::MinutesBeforeSegment(firing->GetSegments(), curveStartTemp, n);
        if (firing->GetStep() == RunningFiring::Step::Holding)
            before += Programs::RampMinutesOf(firing->GetSegments(), curveStartTemp, n)
                      + firing->GetHoldElapsedSeconds() / 60.0;
        // Example: 30 minutes of segments before segment n, a 10-minute ramp and 300 s held give
        // 45 minutes, so the origin lies 2,700,000 ms before now and may be negative.
        curveOriginMs = Since() - qint64(before * 60000);
    }
    // The step as a row of its own, when it changes: a record cut short tells where.
    const int step = int(firing->GetStep()) * 100000 + firing->GetSegment();
    if (firing->GetStep() != RunningFiring::Step::None && step != lastStep) {
        lastStep = step;
        static const char* const kSteps[] = {"", "predrying", "heating", "cooling", "holding", "final cooling"};
        AddEvent(QStringLiteral("step"),
                 QString::fromLatin1(kSteps[int(firing->GetStep())])
                     + (firing->GetSegment() > 0 ? QStringLiteral(" %1").arg(firing->GetSegment()) : QString()));
    }
    Sample(false);
}

void FiringRecorder::Sample(bool force)
{
    if (!store->IsOpen() || firing->GetTemperature() < 0)
        return;
    const qint64 now = Since();
    const int t = firing->GetTemperature();
    // Example: last sample 500 degrees at 12 s; at 13 s a reading of 502 is due by the 2-degree
    // change alone.
    const bool due = lastSampleMs < 0 || now - lastSampleMs >= kSampleSeconds * 1000LL
                     || std::abs(t - lastSampleTemp) >= kSampleDelta;
    if (!due && !force)
        return;
    // Two rows never share one millisecond, even when forced.
    if (now == lastSampleMs)
        return;
    lastSampleMs = now;
    lastSampleTemp = t;
    store->AddSample({now / 1000, t, SetTemperatureNow()});
}

void FiringRecorder::SlotTemperature()
{
    Sample(false);
}

void FiringRecorder::AddEvent(const QString& kind, const QString& text)
{
    if (!store->IsOpen())
        return;
    // Event texts are cut to 64 characters.
    store->AddEvent({Since() / 1000, kind, text.left(64)});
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
            // Only the most recent finished record is corrected, and only if it ended without a
            // result under the same program name.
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
    // The ticker stops before Finish so no tick samples into the closing record.
    ticker->stop();
    store->Finish(how, FurnaceNow(), Since() / 1000);
    Q_EMIT SignalRecordsChanged();
}

void FiringRecorder::SlotLinkLost()
{
    if (!store->IsOpen())
        return;
    ticker->stop();
    store->Finish(FiringRecord::Result::LinkLost, FurnaceNow(), Since() / 1000);
    Q_EMIT SignalRecordsChanged();
}

} // namespace Mainwindow
} // namespace fenra
