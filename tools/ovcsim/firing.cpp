/*
 * Steps a firing through its phases in simulated minutes: start picks pre-drying or the first
 * segment, advance moves the chamber temperature *t and the phase on through the passed time, and
 * remainingMinutes, info and describe read the current phase to report. All of them share m_phase,
 * m_segment and m_phaseLeft. Before start the phase is Idle, so advance changes nothing and info
 * is empty.
 */
#include "firing.h"

#include <cmath>

namespace ovcsim {

void FiringModel::start(const FurnaceProgram& program, int preDryMinutes, double t)
{
    m_name = program.name;
    m_segments = program.segments;
    m_segment = -1;
    if (preDryMinutes > 0) {
        m_phaseLeft = preDryMinutes;
        // A chamber already at or above the pre-drying temperature skips the heating and only
        // holds for preDryMinutes.
        m_phase = t < m_params.preDryTemp ? Phase::PreHeat : Phase::PreHold;
        return;
    }
    enterSegment(0, t);
}

void FiringModel::changeSegments(const QList<Segment>& segments)
{
    m_segments = segments;
    // Only an index past the new list's end is moved; an index still inside keeps running, and a
    // Ramp then heads for that segment's new target and rate.
    if (m_segment >= m_segments.size() && running() && !preDrying()) {
        // The segment that ran is gone: go on with cooling.
        m_segment = m_segments.size() - 1;
        m_phase = Phase::FinalCool;
    }
}

double FiringModel::rampRate(double from, double to, int rate) const
{
    if (rate <= 0)
        return 0; // no rate: the target is taken at once
    // Cooling never goes faster than maxCoolRate: a segment from 900 down to 700 at rate 60 with
    // maxCoolRate 40 ramps at 40.
    return to < from ? std::min(double(rate), m_params.maxCoolRate) : double(rate);
}

void FiringModel::enterSegment(int index, double t)
{
    Q_UNUSED(t)
    if (index >= m_segments.size()) {
        finishSegments(t);
        return;
    }
    m_segment = index;
    m_phase = Phase::Ramp;
}

void FiringModel::finishSegments(double t)
{
    // Stays on the last segment (0 for an empty list) so segmentNumber keeps showing it while
    // cooling; a chamber already at or below endTemp is done at once.
    m_segment = std::max(0, int(m_segments.size()) - 1);
    m_phase = t > m_params.endTemp ? Phase::FinalCool : Phase::Done;
}

bool FiringModel::advance(double dt, double* t)
{
    bool changed = false;
    // Guard against endless loops on degenerate input.
    for (int guard = 0; guard < 1000 && dt > 1e-9 && running(); ++guard) {
        switch (m_phase) {
        case Phase::PreHeat: {
            // Minutes to reach preDryTemp at preDryRate; whatever time is left after that goes on
            // into the hold.
            const double need = (m_params.preDryTemp - *t) / m_params.preDryRate;
            if (need <= dt) {
                *t = m_params.preDryTemp;
                dt -= std::max(0.0, need);
                m_phase = Phase::PreHold;
                changed = true;
            } else {
                *t += dt * m_params.preDryRate;
                dt = 0;
            }
            break;
        }
        case Phase::PreHold:
            if (m_phaseLeft <= dt) {
                dt -= m_phaseLeft;
                enterSegment(0, *t);
                changed = true;
            } else {
                m_phaseLeft -= dt;
                dt = 0;
            }
            break;
        case Phase::Ramp: {
            const Segment& s = m_segments.at(m_segment);
            const double rate = rampRate(*t, s.temp, s.rate);
            // A rate of 0 makes need 0, so the target is taken at once. From 500 to 900 at rate
            // 50, need is 8: with dt 10 the chamber reaches 900 and 2 minutes go into the hold.
            const double need = rate > 0 ? std::fabs(s.temp - *t) / rate : 0;
            if (need <= dt) {
                *t = s.temp;
                dt -= need;
                m_phase = Phase::Hold;
                m_phaseLeft = s.hold + m_params.holdExtra;
                changed = true;
            } else {
                *t += (s.temp > *t ? 1 : -1) * rate * dt;
                dt = 0;
            }
            break;
        }
        case Phase::Hold:
            if (m_phaseLeft <= dt) {
                dt -= m_phaseLeft;
                m_phaseLeft = 0;
                // Moving past the last segment goes through finishSegments into cooling or done.
                enterSegment(m_segment + 1, *t);
                changed = true;
            } else {
                m_phaseLeft -= dt;
                dt = 0;
            }
            break;
        case Phase::FinalCool: {
            // Below endTemp need is negative, so the phase ends at once and the min leaves the
            // temperature where it is.
            const double need = (*t - m_params.endTemp) / m_params.maxCoolRate;
            if (need <= dt) {
                *t = std::min(*t, m_params.endTemp);
                dt = 0;
                m_phase = Phase::Done;
                changed = true;
            } else {
                *t -= dt * m_params.maxCoolRate;
                dt = 0;
            }
            break;
        }
        case Phase::Idle:
        case Phase::Done:
            dt = 0;
            break;
        }
    }
    return changed;
}

double FiringModel::remainingMinutes(double t) const
{
    if (!running())
        return 0;
    double total = 0;
    double temp = t;
    int next = 0; // first segment not yet begun
    switch (m_phase) {
    case Phase::PreHeat:
        // The pre-drying heat time plus the pending hold; later segments then start from at least
        // preDryTemp.
        total += std::max(0.0, (m_params.preDryTemp - t) / m_params.preDryRate) + m_phaseLeft;
        temp = std::max(t, m_params.preDryTemp);
        break;
    case Phase::PreHold:
        total += m_phaseLeft;
        break;
    case Phase::Ramp: {
        const Segment& s = m_segments.at(m_segment);
        const double rate = rampRate(t, s.temp, s.rate);
        total += (rate > 0 ? std::fabs(s.temp - t) / rate : 0) + s.hold;
        temp = s.temp;
        next = m_segment + 1;
        break;
    }
    case Phase::Hold:
        total += m_phaseLeft;
        temp = m_segments.at(m_segment).temp;
        next = m_segment + 1;
        break;
    case Phase::FinalCool:
        next = m_segments.size();
        break;
    default:
        break;
    }
    // Every segment not yet begun ramps from the previous target, then cooling from the last
    // target to endTemp at maxCoolRate is added: in FinalCool at 900 with endTemp 800, that gives
    // 2.5 minutes.
    for (int i = next; i < m_segments.size(); ++i) {
        const Segment& s = m_segments.at(i);
        const double rate = rampRate(temp, s.temp, s.rate);
        total += (rate > 0 ? std::fabs(s.temp - temp) / rate : 0) + s.hold;
        temp = s.temp;
    }
    if (temp > m_params.endTemp)
        total += (temp - m_params.endTemp) / m_params.maxCoolRate;
    return total;
}

QString FiringModel::info(double t) const
{
    // Rounds up, with a small margin so a float just above a whole number adds no minute: 12.3
    // reports 13.
    const int remaining = int(std::ceil(remainingMinutes(t) - 1e-6));
    QString segment, phase;
    switch (m_phase) {
    case Phase::PreHeat: segment = QStringLiteral("pre"); phase = QStringLiteral("heat"); break;
    case Phase::PreHold: segment = QStringLiteral("pre"); phase = QStringLiteral("hold"); break;
    case Phase::Ramp: segment = QString::number(segmentNumber()); phase = QStringLiteral("heat"); break;
    // Cooling after the last segment counts as the end of its hold.
    case Phase::Hold:
    case Phase::FinalCool:
    case Phase::Done: segment = QString::number(segmentNumber()); phase = QStringLiteral("hold"); break;
    case Phase::Idle: return QString();
    }
    // A program "P" in the ramp of segment 2 with 13 minutes left gives "P;13;2;heat".
    return QStringLiteral("%1;%2;%3;%4").arg(m_name).arg(std::max(0, remaining)).arg(segment, phase);
}

QString FiringModel::describe() const
{
    switch (m_phase) {
    case Phase::Idle: return QStringLiteral("idle");
    case Phase::PreHeat: return QStringLiteral("pre-drying heat");
    case Phase::PreHold: return QStringLiteral("pre-drying hold");
    case Phase::Ramp: return QStringLiteral("segment %1 heat").arg(segmentNumber());
    case Phase::Hold: return QStringLiteral("segment %1 hold").arg(segmentNumber());
    case Phase::FinalCool: return QStringLiteral("cooling");
    case Phase::Done: return QStringLiteral("done");
    }
    return QString();
}

} // namespace ovcsim
