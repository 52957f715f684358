#pragma once

#include "program.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

class QTimer;

namespace fenra {
namespace Mainwindow {

// The firing the furnace runs, as the furnace reports it: the program as fired,
// its step, the time left, the end time, the chamber temperature and how it
// ended. It is fed only by what the furnace sends (progress reports, end-time
// estimates, temperatures, results, its start-up) and by the operator's stop;
// the process page, the questions and the end time on screen read it, so that
// nothing of the firing lives only in a widget.
class RunningFiring : public QObject
{
    Q_OBJECT

public:
    enum class Step { None, PreDrying, HeatingTo, CoolingTo, Holding, Cooling };
    enum class Result { None, Success, Failed, Stopped, EndedWithoutResult };

    // Finds the segments of a program the panel holds, by name.
    using ProgramLookup = std::function<std::optional<GlobalElements::SegmentMatrix>(const QString& name)>;

    explicit RunningFiring(ProgramLookup lookup, QObject* parent = nullptr);

    // ---- What the furnace reports
    // A progress report ("hpinfo"); clock is the furnace's time of day shown in
    // the header. An empty report means that no program runs. True when the
    // report named a firing (the only place a report is read).
    bool Report(const QString& info, const QTime& clock);
    // The furnace's end time ("esttime", HH:MM); not a running firing's: ignored.
    void EstimatedEnd(const QString& hhmm);
    void Temperature(int celsius);
    // "hpsuccess" or "hpfailed".
    void Finished(const QString& key);
    // The furnace has started up (its start-up data arrived): a firing that is
    // not reported again soon no longer exists.
    void FurnaceStartedUp();
    // The operator has stopped the firing.
    void Stopped();
    // The running program has been changed: its segments are read again.
    void ProgramChanged();

    // ---- What the pages read
    bool IsRunning() const { return running; }
    // A firing has been reported since the panel started (running or ended).
    bool HasFiring() const { return !name.isEmpty(); }
    QString GetName() const { return name; }
    // The segments as fired; empty when the panel does not hold the program.
    const GlobalElements::SegmentMatrix& GetSegments() const { return segments; }
    bool KnowsProgram() const { return !segments.isEmpty(); }
    Step GetStep() const { return step; }
    // The segment of the step (1 = first); 0 for pre-drying and the final cooling.
    int GetSegment() const { return segment; }
    // The segment and phase as reported, for the curve: "heat", "hold".
    QString GetPhaseText() const { return phaseText; }
    // The segment number as reported (0 for "pre" or a text that is no number).
    uint GetReportedSegment() const { return reportedNumber; }
    long long GetRemainingMinutes() const { return remainingMinutes; }
    // The end time shown on screen: the furnace's own estimate once it has
    // sent one, else the clock plus the time left. Invalid when none is known.
    QTime GetEndTime() const { return endTime; }
    // Seconds spent in the current hold, as far as the reports tell.
    qint64 GetHoldElapsedSeconds() const { return holdElapsedSeconds; }
    // The reports tell the time spent in a hold once the furnace's final
    // cooling, which its time left includes, is known (the panel saw a ramp
    // or the start of a hold); a panel started during a hold does not know it.
    bool KnowsHoldTime() const { return coolingMinutes >= 0; }
    int GetTemperature() const { return temperature; }
    Result GetResult() const { return result; }
    // Minutes the furnace adds to a program's own duration for the final
    // cooling, learned from its reports of an earlier firing of the program.
    std::optional<long long> GetCoolingMinutes(const QString& program) const;

    // A firing not reported again this long after the furnace's start-up has ended.
    static constexpr int kStartUpGraceMs = 15000;
    // A chamber this far below the target of the last hold is cooling down.
    static constexpr int kCoolingMargin = 10;

Q_SIGNALS:
    // The first report of a firing.
    void SignalStarted();
    // What the firing shows has changed.
    void SignalChanged();
    // The firing has ended, with its result.
    void SignalEnded(fenra::Mainwindow::RunningFiring::Result result);

private:
    void End(Result how);
    void UpdateStep(bool isSegment, uint reportedSegment);
    void SetEndTime(const QTime& end, bool fromFurnace);
    // Minutes of the segments after `segment` (ramps at their rate and holds).
    long long MinutesAfter(int segment) const;
    long long RampMinutes(int segment, long long from) const;

    ProgramLookup lookup;
    QTimer* startUpGrace = nullptr;

    bool running = false;
    QString name;
    GlobalElements::SegmentMatrix segments;
    Step step = Step::None;
    int segment = 0;
    QString reportedSegment;
    uint reportedNumber = 0;
    QString phaseText;
    long long remainingMinutes = 0;
    QTime endTime;
    bool endFromFurnace = false;
    QString pendingEstimate; // an estimate that came just before the first report
    qint64 holdElapsedSeconds = 0;
    int temperature = -1; // unknown
    Result result = Result::None;
    // Learned cooling allowance of the running firing (-1: not yet known).
    long long coolingMinutes = -1;
    // Per program, bounded: the panel holds a few hundred programs at most.
    QHash<QString, long long> coolingByProgram;
    static constexpr int kMaxRememberedPrograms = 500;
};

} // namespace Mainwindow
} // namespace fenra
