#pragma once

// The thermal model of a firing: optional pre-drying, then for every segment a
// ramp at the segment's rate to its target and a hold, then a controlled
// cooling to the end temperature. Works in simulated minutes; the caller
// decides how fast simulated time runs.

#include "programs.h"

#include <QString>

namespace ovcsim {

struct FiringParams
{
    double preDryTemp = 130;  // pre-drying temperature, degrees Celsius
    double preDryRate = 10;   // heating rate up to it, degrees per minute
    double maxCoolRate = 40;  // fastest cooling the chamber manages, degrees per minute
    double endTemp = 800;     // the firing ends once the chamber is down to this
    double holdExtra = 0;     // minutes every hold lasts longer than programmed (the furnace waits)
};

class FiringModel
{
public:
    enum class Phase { Idle, PreHeat, PreHold, Ramp, Hold, FinalCool, Done };

    explicit FiringModel(const FiringParams& params = {}) : m_params(params) {}

    void setParams(const FiringParams& p) { m_params = p; }
    const FiringParams& params() const { return m_params; }

    // Starts the program at the chamber temperature t.
    void start(const FurnaceProgram& program, int preDryMinutes, double t);
    // Replaces the segments of the running program (a change of the running
    // program); the current segment number stays if it still exists.
    void changeSegments(const QList<Segment>& segments);
    void stop() { m_phase = Phase::Idle; }

    // Advances by dt simulated minutes, changing the chamber temperature *t.
    // Returns true if the phase or the segment changed on the way.
    bool advance(double dt, double* t);

    bool running() const { return m_phase != Phase::Idle && m_phase != Phase::Done; }
    bool finished() const { return m_phase == Phase::Done; }
    Phase phase() const { return m_phase; }
    const QString& programName() const { return m_name; }
    // 1-based segment number; 0 during pre-drying.
    int segmentNumber() const { return m_segment + 1; }
    int segmentCount() const { return m_segments.size(); }
    bool preDrying() const { return m_phase == Phase::PreHeat || m_phase == Phase::PreHold; }

    // Estimated minutes until the end, from the chamber temperature t.
    double remainingMinutes(double t) const;
    // The progress report: "name;remaining minutes;segment or pre;heat|hold".
    QString info(double t) const;
    // Short text of the phase for the log.
    QString describe() const;

private:
    double rampRate(double from, double to, int rate) const;
    void enterSegment(int index, double t);
    void finishSegments(double t);

    FiringParams m_params;
    Phase m_phase = Phase::Idle;
    QString m_name;
    QList<Segment> m_segments;
    int m_segment = -1;
    double m_phaseLeft = 0; // minutes left in PreHold / Hold
};

} // namespace ovcsim
