#include "runningfiring.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

#include <cstdlib>

namespace fenra {
namespace Mainwindow {

namespace {
constexpr long long kMaxMinutes = 999LL * 60 + 59;

long long target(const GlobalElements::SegmentMatrix& rows, int n)
{
    return n >= 1 && n <= rows.size() && rows.at(n - 1).size() >= 3 ? rows.at(n - 1).at(1) : -1;
}
long long hold(const GlobalElements::SegmentMatrix& rows, int n)
{
    return n >= 1 && n <= rows.size() && rows.at(n - 1).size() >= 3 ? rows.at(n - 1).at(2) : 0;
}
} // namespace

RunningFiring::RunningFiring(ProgramLookup lookup, QObject* parent)
    : QObject(parent)
    , lookup(std::move(lookup))
    , startUpGrace(new QTimer(this))
{
    startUpGrace->setSingleShot(true);
    connect(startUpGrace, &QTimer::timeout, this, [this] {
        if (running)
            End(Result::EndedWithoutResult);
    });
}

bool RunningFiring::Report(const QString& info, const QTime& clock)
{
    if (info.isEmpty()) {
        // No program runs: a firing the furnace has not ended with a result
        // has ended without one.
        pendingEstimate.clear();
        if (running)
            End(Result::EndedWithoutResult);
        return false;
    }
    const QStringList fields = info.split(QLatin1Char(';'));
    // A report without a program name names no firing.
    if (fields.size() < 4 || fields.at(0).isEmpty())
        return false;
    startUpGrace->stop();

    const bool starts = !running || fields.at(0) != name;
    if (starts) {
        running = true;
        name = fields.at(0);
        segments = lookup ? lookup(name).value_or(GlobalElements::SegmentMatrix()) : GlobalElements::SegmentMatrix();
        result = Result::None;
        endTime = QTime();
        endFromFurnace = false;
        coolingMinutes = coolingByProgram.value(name, -1);
        reportedSegment.clear();
        holdElapsedSeconds = 0;
    } else if (segments.isEmpty() && lookup) {
        // The program may have arrived since (the furnace sends its programs
        // after its start-up data).
        segments = lookup(name).value_or(GlobalElements::SegmentMatrix());
    }

    bool number = false;
    remainingMinutes = qBound(0LL, fields.at(1).trimmed().toLongLong(&number), kMaxMinutes);
    const QString segmentText = fields.at(2).trimmed();
    const QString previousSegment = reportedSegment;
    const QString previousPhase = phaseText;
    reportedSegment = segmentText;
    phaseText = fields.at(3).trimmed();
    bool isSegment = false;
    const uint reported = segmentText.toUInt(&isSegment);
    reportedNumber = reported;

    // The furnace's remaining time covers the rest of the program and its final
    // cooling; what the program itself still needs is known from its segments,
    // so the difference is the cooling. The start of a hold tells it exactly
    // (the whole hold is still ahead); a ramp tells it from the temperature.
    const int n = isSegment ? int(qMin<uint>(reported, 1000000)) : 0;
    if (number && n >= 1 && n <= segments.size()) {
        long long ahead = -1;
        const bool holdBegins = phaseText == QLatin1String("hold")
                                && (previousSegment != segmentText || previousPhase != phaseText) && !starts;
        if (holdBegins)
            ahead = hold(segments, n) + MinutesAfter(n);
        else if (phaseText == QLatin1String("heat") && temperature >= 0 && coolingMinutes < 0)
            ahead = RampMinutes(n, temperature) + hold(segments, n) + MinutesAfter(n);
        if (ahead >= 0) {
            coolingMinutes = qMax(0LL, remainingMinutes - ahead);
            if (coolingByProgram.size() >= kMaxRememberedPrograms && !coolingByProgram.contains(name))
                coolingByProgram.erase(coolingByProgram.begin());
            coolingByProgram.insert(name, coolingMinutes);
        }
    }

    // Time spent in a hold, from the time left: what follows the hold is known.
    if (phaseText == QLatin1String("hold") && n >= 1 && n <= segments.size()) {
        const long long holdMinutes = hold(segments, n);
        const long long left = remainingMinutes - MinutesAfter(n) - qMax(0LL, coolingMinutes);
        holdElapsedSeconds = qBound(0LL, holdMinutes - left, holdMinutes) * 60;
    } else {
        holdElapsedSeconds = 0;
    }

    UpdateStep(isSegment, reported);

    QTime end = clock.isValid() ? clock : QTime(0, 0);
    end = QTime(end.hour(), end.minute()).addSecs(int(remainingMinutes % 1440 * 60));
    if (!endFromFurnace)
        SetEndTime(end, false);
    if (starts && !pendingEstimate.isEmpty()) {
        const QString estimate = pendingEstimate;
        pendingEstimate.clear();
        EstimatedEnd(estimate);
    }
    if (starts)
        Q_EMIT SignalStarted();
    Q_EMIT SignalChanged();
    return true;
}

void RunningFiring::UpdateStep(bool isSegment, uint reported)
{
    const int n = isSegment ? int(qMin<uint>(reported, 1000000)) : 0;
    segment = 0;
    if (reportedSegment == QLatin1String("pre")) {
        step = Step::PreDrying;
    } else if (!isSegment || n < 1) {
        step = Step::None;
    } else if (!segments.isEmpty() && n > segments.size()) {
        step = Step::Cooling;
    } else if (phaseText == QLatin1String("heat")) {
        const bool downwards = n >= 2 && target(segments, n) >= 0 && target(segments, n - 1) > target(segments, n);
        step = downwards ? Step::CoolingTo : Step::HeatingTo;
        segment = n;
    } else if (phaseText == QLatin1String("hold")) {
        // The furnace reports its final cooling as the hold of the last
        // segment: the chamber falling below that hold's temperature, or the
        // hold's time having run out, tells the cooling.
        const bool last = !segments.isEmpty() && n == segments.size();
        // The time tells it once the cooling allowance is known (the panel saw
        // a ramp or the start of a hold); before that (a panel started during
        // the hold) the temperature does.
        if (last && coolingMinutes < 0 && temperature < 0) {
            // Nothing tells yet whether the last hold is over: no step until
            // the temperature comes.
            step = Step::None;
            return;
        }
        const bool cooling = coolingMinutes >= 0
                                 ? last && holdElapsedSeconds >= hold(segments, n) * 60
                                 : last && temperature <= target(segments, n) - kCoolingMargin;
        step = cooling ? Step::Cooling : Step::Holding;
        if (step == Step::Cooling)
            holdElapsedSeconds = hold(segments, n) * 60;
        else
            segment = n;
    } else {
        step = Step::None;
    }
}

void RunningFiring::EstimatedEnd(const QString& hhmm)
{
    // The furnace repeats the same estimate in message after message; reading
    // a time from text asks the system for its time zone (a look at
    // /etc/localtime) several times, so the last text read is remembered.
    static QString readText;
    static QTime readEnd;
    const QString text = hhmm.trimmed();
    if (text != readText || readText.isNull()) {
        readEnd = QTime::fromString(text, QStringLiteral("H:mm"));
        readText = text;
    }
    const QTime end = readEnd;
    if (!end.isValid()) {
        qDebug().noquote() << QStringLiteral("end time not shown, not a time: ") + hhmm;
        return;
    }
    if (!running) {
        // An estimate after the end of a firing is not shown; one just before
        // its first report belongs to it.
        pendingEstimate = hhmm;
        return;
    }
    SetEndTime(end, true);
    Q_EMIT SignalChanged();
}

void RunningFiring::SetEndTime(const QTime& end, bool fromFurnace)
{
    // The clock and the time left change at different moments, and the
    // furnace rounds its own estimate: the end time shown only moves when the
    // new one is more than a minute off, so it does not flicker. The furnace's
    // first estimate replaces one worked out by the panel.
    if (endTime.isValid() && (endFromFurnace || !fromFurnace)) {
        const int apart = std::abs(endTime.secsTo(end));
        if (qMin(apart, 86400 - apart) <= 60)
            return;
    }
    endTime = end;
    endFromFurnace = endFromFurnace || fromFurnace;
}

void RunningFiring::Temperature(int celsius)
{
    temperature = celsius;
    if (!running)
        return;
    // The last hold and the final cooling are told apart by the temperature.
    const Step before = step;
    bool isSegment = false;
    const uint reported = reportedSegment.toUInt(&isSegment);
    UpdateStep(isSegment, reported);
    if (step != before)
        Q_EMIT SignalChanged();
}

void RunningFiring::Finished(const QString& key)
{
    pendingEstimate.clear();
    if (!HasFiring())
        return;
    if (key == QLatin1String("hpsuccess"))
        End(Result::Success);
    else
        End(Result::Failed);
}

void RunningFiring::Stopped()
{
    if (running)
        End(Result::Stopped);
}

void RunningFiring::FurnaceStartedUp()
{
    pendingEstimate.clear();
    if (running)
        startUpGrace->start(kStartUpGraceMs);
}

void RunningFiring::ProgramChanged()
{
    if (running && lookup)
        segments = lookup(name).value_or(segments);
}

void RunningFiring::End(Result how)
{
    startUpGrace->stop();
    const bool wasRunning = running;
    running = false;
    // A late result of a firing the panel already counts as ended replaces an
    // unknown ending, never a known one.
    if (!wasRunning && result != Result::None && result != Result::EndedWithoutResult)
        return;
    result = how;
    step = Step::None;
    endTime = QTime();
    endFromFurnace = false;
    Q_EMIT SignalEnded(how);
    Q_EMIT SignalChanged();
}

std::optional<long long> RunningFiring::GetCoolingMinutes(const QString& program) const
{
    const auto it = coolingByProgram.constFind(program);
    if (it == coolingByProgram.constEnd())
        return std::nullopt;
    return *it;
}

long long RunningFiring::RampMinutes(int n, long long from) const
{
    const long long rate = n >= 1 && n <= segments.size() && segments.at(n - 1).size() >= 3 ? segments.at(n - 1).at(0) : 0;
    return rate > 0 ? std::llabs(target(segments, n) - from) / rate : 0;
}

long long RunningFiring::MinutesAfter(int n) const
{
    long long minutes = 0;
    for (int j = n + 1; j <= segments.size(); ++j)
        minutes += RampMinutes(j, target(segments, j - 1)) + hold(segments, j);
    return minutes;
}

} // namespace Mainwindow
} // namespace fenra
