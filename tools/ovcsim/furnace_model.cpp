// The simulated furnace: its clock, temperature, firings, door, self-test, USB
// operations, the panel update it sends, and its program memory.
#include "furnace.h"

#include "catalogue.h"
#include "eventlog.h"
#include "link.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <cmath>

namespace ovcsim {

// ---------------------------------------------------------------- device model

QDateTime Furnace::now() const
{
    // Simulated time is the base set by setClock plus the real time elapsed since then, multiplied
    // by m_cfg.speed. For example, at speed 60, two real seconds after setClock this returns the
    // base plus 120 seconds.
    return m_clockBase.addMSecs(qint64(double(m_real.elapsed() - m_clockRef) * m_cfg.speed));
}

// Base and reference are set together, so now() returns t at once and then runs on from t at the
// configured speed.
void Furnace::setClock(const QDateTime& t)
{
    m_clockBase = t;
    m_clockRef = m_real.elapsed();
}

// The date and minute sent here are remembered; modelTick compares the current HHmm with
// m_lastMinute, so the panel gets the clock again only when the simulated minute changes.
void Furnace::sendClock()
{
    const QDateTime t = now();
    m_lastDate = t.toString(QStringLiteral("yyyyMMdd"));
    m_lastMinute = t.toString(QStringLiteral("HHmm"));
    queueState(QStringLiteral("date==") + m_lastDate);
    queueState(QStringLiteral("time==") + m_lastMinute);
}

// The reading goes out in kelvin, rounded to whole degrees: a measured 20.4 °C is sent as
// temp==293.
void Furnace::sendTemp() { queueState(QStringLiteral("temp==%1").arg(qRound(measured()) + 273)); }

// m_temp is the curve the program asks for, and m_actual is the chamber following it as a damped
// second-order system whose velocity is m_actualRate. The interval is integrated in steps of at
// most 0.02 minutes: a dtMin of 0.05 runs as 0.02, 0.02 and 0.01.
void Furnace::followCurve(double dtMin)
{
    // Natural frequency 1.2 per minute, damping 0.6: on a ramp of r °C/min the
    // chamber trails by about r °C and overshoots the hold by a few degrees.
    constexpr double w = 1.2;
    constexpr double zeta = 0.6;
    // The small threshold ends the loop on floating-point remainders instead of taking a near-zero
    // extra step.
    for (double left = dtMin; left > 1e-9;) {
        const double h = std::min(left, 0.02);
        // Acceleration is w² times the lag behind the curve minus 2·zeta·w times the current rate.
        // The rate is updated first and the new rate then moves the position.
        m_actualRate += (w * w * (m_temp - m_actual) - 2 * zeta * w * m_actualRate) * h;
        m_actual += m_actualRate * h;
        left -= h;
    }
}

// Operating hours are kept as a fraction and sent truncated to whole hours, so 12.9 goes out as
// 12.
void Furnace::sendDeviceData()
{
    queueState(QStringLiteral("name==") + m_cfg.name);
    queueState(QStringLiteral("serialno==") + m_cfg.serialNo);
    queueState(QStringLiteral("hwver==") + m_cfg.hwVersion);
    queueState(QStringLiteral("swver==") + m_cfg.swVersion);
    queueState(QStringLiteral("ophours==%1").arg(qint64(m_cfg.opHours)));
}

// Each stored program goes out as one heatfile item in its transfer text.
void Furnace::sendAllPrograms()
{
    for (const FurnaceProgram& p : m_memory.programs())
        queueItem(QStringLiteral("heatfile==") + p.toTransferText());
    // The count follows the programs, so the panel compares it with what arrived.
    queueItem(QStringLiteral("hfcount==%1").arg(m_memory.count()));
}

// The same identity items as sendDeviceData, followed by clock, temperature, door, limits, options
// and programs, in the order the panel expects after a start.
void Furnace::sendStartup()
{
    queueState(QStringLiteral("name==") + m_cfg.name);
    queueState(QStringLiteral("serialno==") + m_cfg.serialNo);
    queueState(QStringLiteral("hwver==") + m_cfg.hwVersion);
    queueState(QStringLiteral("swver==") + m_cfg.swVersion);
    sendClock();
    sendTemp();
    // The door state, so that the panel need not guess it.
    queueItem(m_door == Door::Closed    ? QStringLiteral("doorclosed")
              : m_door == Door::Closing ? QStringLiteral("doorclose")
                                        : QStringLiteral("dooropen"));
    queueItem(QStringLiteral("maxrate==%1").arg(m_cfg.maxRate));
    queueItem(QStringLiteral("code==") + m_cfg.code);
    if (m_cfg.argon)
        queueItem(QStringLiteral("argon==True"));
    queueItem(QStringLiteral("lang==") + m_cfg.lang);
    queueItem(QStringLiteral("unit==") + m_cfg.unit);
    if (m_cfg.initialStart)
        queueItem(QStringLiteral("initialstart"));
    // The operating hours come last: they take the panel from its start-up screen.
    queueState(QStringLiteral("ophours==%1").arg(qint64(m_cfg.opHours)));
    sendAllPrograms();
    // On a first start the insulation is flagged as missing until the panel sends
    // insulationinsert.
    if (m_cfg.initialStart) {
        m_insulationMissing = true;
        queueItem(QStringLiteral("insulationmissing"));
    }
    // The periodic temperature and device timers in modelTick count from the end of the start-up
    // data.
    const qint64 ms = m_real.elapsed();
    m_lastTempMs = m_lastDeviceMs = ms;
}

// Nothing is sent when no firing runs. The estimated end is now plus the remaining minutes rounded
// up: 12.2 minutes left gives an end 13 minutes, or 780 s, ahead.
void Furnace::sendInfo()
{
    if (!m_firing.running())
        return;
    queueState(QStringLiteral("hpinfo==") + m_firing.info(m_temp));
    const QDateTime end = now().addSecs(qint64(std::ceil(m_firing.remainingMinutes(m_temp))) * 60);
    queueState(QStringLiteral("esttime==") + end.toString(QStringLiteral("HH:mm")));
    // Setting m_lastInfoMs restarts the periodic info interval in modelTick, so an info sent on a
    // segment change is not followed by another straight away.
    m_lastInfoMs = m_real.elapsed();
}

void Furnace::modelTick()
{
    const qint64 ms = m_real.elapsed();
    // Elapsed real milliseconds become simulated minutes: 500 ms at speed 120 gives 1.0 minute.
    const double dtMin = double(ms - m_lastModelMs) / 60000.0 * m_cfg.speed;
    m_lastModelMs = ms;

    // While firing, advance moves m_temp along the program and followCurve makes the chamber trail
    // it. Operating hours grow only during a firing.
    if (m_firing.running()) {
        const int segBefore = m_firing.segmentNumber();
        const bool changed = m_firing.advance(dtMin, &m_temp);
        followCurve(dtMin);
        m_cfg.opHours += dtMin / 60.0;
        if (changed) {
            if (m_firing.finished()) {
                endFiring(true, QString());
            } else {
                event(QStringLiteral("firing %1").arg(m_firing.describe()));
                // An injected failure triggers only on entry into the configured segment, because
                // segBefore must differ from it, and never during pre-drying. The error is queued,
                // put at the front of the active errors, and the firing ends as failed.
                if (m_cfg.failSegment > 0 && m_firing.segmentNumber() == m_cfg.failSegment
                    && segBefore != m_cfg.failSegment && !m_firing.preDrying()) {
                    queueItem(QStringLiteral("error==") + m_cfg.failCode);
                    m_activeErrors.prepend(m_cfg.failCode);
                    endFiring(false, QStringLiteral("failure in segment %1").arg(m_cfg.failSegment));
                } else {
                    sendInfo();
                }
            }
        }
    } else {
        // The chamber loses heat towards the room, much faster with the door open.
        const double tau = (m_door == Door::Closed) ? 90.0 : 20.0;
        // Exponential decay towards ambient, with tau 90 minutes closed and 20 open. For example,
        // 1000 °C with ambient 20 after 9 minutes closed gives 20 + 980·e^-0.1, about 907 °C.
        m_temp = m_cfg.ambient + (m_temp - m_cfg.ambient) * std::exp(-dtMin / tau);
        // The follower is put at rest on the cooling curve, so a new firing starts from the real
        // chamber temperature without lag.
        m_actual = m_temp;
        m_actualRate = 0;
    }

    // The start time is cleared before acting so that it fires once. If the door must close first,
    // the door-closed callback in moveDoor begins the firing because it finds a pending start with
    // no valid time.
    if (m_hasPending && m_pending.at.isValid() && now() >= m_pending.at) {
        m_pending.at = QDateTime();
        event(QStringLiteral("start time of '%1' reached").arg(m_pending.name));
        if (m_door != Door::Closed)
            moveDoor(false, QStringLiteral("closing for the firing"));
        else
            beginFiring();
    }

    // An interval of zero or less switches a periodic message off.
    if (m_cfg.tempMs > 0 && ms - m_lastTempMs >= m_cfg.tempMs) {
        m_lastTempMs = ms;
        sendTemp();
    }
    if (m_cfg.infoMs > 0 && m_firing.running() && ms - m_lastInfoMs >= m_cfg.infoMs)
        sendInfo();
    if (m_cfg.deviceMs > 0 && ms - m_lastDeviceMs >= m_cfg.deviceMs) {
        m_lastDeviceMs = ms;
        sendDeviceData();
    }
    // At high speed several simulated minutes can pass between ticks, and only the latest minute
    // is sent.
    if (now().toString(QStringLiteral("HHmm")) != m_lastMinute)
        sendClock();
}

// An odd pre-drying time is only reported and the start goes on. A second start while one runs or
// waits is refused with a problem and no answer to the panel.
void Furnace::startFiring(const QString& name, int preDry, const QString& how)
{
    if (preDry != 0 && preDry != 15 && preDry != 30 && preDry != 45 && preDry != 60)
        problem(QStringLiteral("pre-drying of %1 minutes (not 0, 15, 30, 45 or 60)").arg(preDry));
    const FurnaceProgram* p = m_memory.find(name);
    if (!p) {
        problem(QStringLiteral("start of unknown program '%1'").arg(name));
        queueItem(QStringLiteral("hpfailed"));
        return;
    }
    if (m_firing.running() || m_hasPending) {
        problem(QStringLiteral("start of '%1' while '%2' %3").arg(name, m_hasPending ? m_pending.name : m_firing.programName(),
                                                               m_hasPending ? QStringLiteral("waits") : QStringLiteral("runs")));
        return;
    }
    // The pending start is recorded before the door moves, because the door-closed callback looks
    // for it.
    m_hasPending = true;
    m_pending = PendingStart{name, preDry, QDateTime()};
    // For a timed start the time stays invalid here, so neither modelTick nor the door callback
    // starts it until the caller fills in m_pending.at.
    if (how == QLatin1String("timer"))
        return; // the caller sets the time
    if (m_door != Door::Closed) {
        moveDoor(false, QStringLiteral("closing for the firing"));
        return;
    }
    beginFiring();
}

// The pending flag is cleared first, and the program is looked up again because it may have been
// deleted while the door closed or the start time was awaited.
void Furnace::beginFiring()
{
    m_hasPending = false;
    const FurnaceProgram* p = m_memory.find(m_pending.name);
    if (!p) {
        problem(QStringLiteral("program '%1' vanished before its start").arg(m_pending.name));
        queueItem(QStringLiteral("hpfailed"));
        return;
    }
    m_firing.setParams(m_cfg.firing);
    // The parameters are set before start so that the firing uses the configured ones. The
    // follower then starts at rest from the current chamber temperature.
    m_firing.start(*p, m_pending.preDry, m_temp);
    m_actual = m_temp;
    m_actualRate = 0;
    event(QStringLiteral("firing '%1' started, pre-drying %2 min, %3 segments, about %4 min")
              .arg(p->name)
              .arg(m_pending.preDry)
              .arg(p->segments.size())
              .arg(qRound(m_firing.remainingMinutes(m_temp))));
    sendInfo();
    sendTemp();
}

// The program name is read before stop for the event text. An empty hpinfo clears the firing
// information on the panel.
void Furnace::endFiring(bool success, const QString& why)
{
    const QString name = m_firing.programName();
    m_firing.stop();
    queueItem(success ? QStringLiteral("hpsuccess") : QStringLiteral("hpfailed"));
    queueState(QStringLiteral("hpinfo=="));
    // With lateEstTime configured, an estimated end ten minutes ahead is still sent after the
    // firing has ended.
    if (m_cfg.lateEstTime)
        queueItem(QStringLiteral("esttime==") + now().addSecs(600).toString(QStringLiteral("HH:mm")));
    sendTemp();
    event(QStringLiteral("firing '%1' %2%3")
              .arg(name, success ? QStringLiteral("succeeded") : QStringLiteral("failed"),
                   why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    // Saving here keeps the operating hours gathered during the firing.
    saveState();
}

// Unlike endFiring, a stop sends neither hpsuccess nor hpfailed. A waiting start is cancelled by
// the flag alone; the stale m_pending is ignored because every check tests m_hasPending first.
void Furnace::stopFiring()
{
    if (m_firing.running()) {
        const QString name = m_firing.programName();
        m_firing.stop();
        queueState(QStringLiteral("hpinfo=="));
        event(QStringLiteral("firing '%1' stopped").arg(name));
        saveState();
    } else if (m_hasPending) {
        m_hasPending = false;
        event(QStringLiteral("start of '%1' cancelled").arg(m_pending.name));
    } else {
        note(QStringLiteral("hpstop while no program runs"));
    }
}

// The name of a timed start is captured before the reset, so that its loss can be logged.
void Furnace::powerCut()
{
    const QString name = m_firing.running() ? m_firing.programName() : QString();
    // A start time set by the panel is lost with the power, and the furnace
    // does not tell it: it only sends its start-up data.
    const QString waiting = m_hasPending && m_pending.at.isValid() ? m_pending.name : QString();
    m_firing.stop();
    m_hasPending = false;
    m_userInteraction = false;
    m_selftestRunning = false;
    // Bumping the generation makes the self-test steps already scheduled by runSelftest drop out
    // when their timers fire. The door state is left as it was.
    ++m_selftestGeneration;
    // Nothing of what was waiting to go out survives; the start-up data follow.
    m_out.clear();
    event(name.isEmpty() ? QStringLiteral("power cut, started again")
                         : QStringLiteral("power cut, started again; firing '%1' lost").arg(name));
    if (!waiting.isEmpty())
        event(QStringLiteral("start time of '%1' lost").arg(waiting));
    sendStartup();
    saveState();
}

// Every call takes a new generation, and a timer callback acts only if no later call came. For
// example, an open followed 100 ms later by a close gives generations 1 and 2; the open callback
// sees 1 ≠ 2 and does nothing, and the close completes.
void Furnace::moveDoor(bool open, const QString& why)
{
    const int gen = ++m_doorGeneration;
    if (open) {
        if (m_door == Door::Open || m_door == Door::Opening)
            return;
        m_door = Door::Opening;
        // The panel learns of an opening when it starts; no further item is sent when the door is
        // fully open.
        queueItem(QStringLiteral("dooropen"));
        event(QStringLiteral("door opening (%1)").arg(why));
        QTimer::singleShot(m_cfg.doorMs, this, [this, gen] {
            if (gen != m_doorGeneration)
                return;
            m_door = Door::Open;
            event(QStringLiteral("door open"));
        });
    } else {
        if (m_door == Door::Closed || m_door == Door::Closing)
            return;
        m_door = Door::Closing;
        queueItem(QStringLiteral("doorclose"));
        event(QStringLiteral("door closing (%1)").arg(why));
        QTimer::singleShot(m_cfg.doorMs, this, [this, gen] {
            if (gen != m_doorGeneration)
                return;
            m_door = Door::Closed;
            queueItem(QStringLiteral("doorclosed"));
            event(QStringLiteral("door closed"));
            // A pending start without a time is one waiting for this door, so it begins when the
            // door has closed.
            if (m_hasPending && !m_pending.at.isValid())
                beginFiring();
        });
    }
}

// The results come from the configuration. With overall set to auto, it is pass only if every
// step, argon included when configured, is pass.
void Furnace::runSelftest()
{
    const int gen = ++m_selftestGeneration;
    QList<QPair<QString, QString>> steps{{QStringLiteral("stdoor"), m_cfg.stDoor},
                                         {QStringLiteral("stheater"), m_cfg.stHeater},
                                         {QStringLiteral("stcooling"), m_cfg.stCooling}};
    if (m_cfg.argon)
        steps.append({QStringLiteral("stargon"), m_cfg.stArgon});
    QString overall = m_cfg.stOverall;
    if (overall == QLatin1String("auto")) {
        overall = QStringLiteral("pass");
        for (const auto& s : steps)
            if (s.second != QLatin1String("pass"))
                overall = QStringLiteral("fail");
    }
    steps.append({QStringLiteral("st"), overall});
    event(QStringLiteral("self-test started"));
    // Step i is sent after selftestStepMs·(i+1), so the items arrive in order and evenly spaced:
    // with 1000 ms and no argon, stdoor comes at 1 s, stheater at 2 s, stcooling at 3 s and st at
    // 4 s. The generation check drops steps of a superseded test.
    for (int i = 0; i < steps.size(); ++i) {
        const QString item = steps.at(i).first + QStringLiteral("==") + steps.at(i).second;
        QTimer::singleShot(m_cfg.selftestStepMs * (i + 1), this, [this, gen, item] {
            if (gen == m_selftestGeneration)
                queueItem(item);
        });
    }
}

// Without a stick the failure is immediate. Otherwise the result comes after usbMs, taken from the
// configuration.
void Furnace::usbOperation(const QString& op)
{
    if (!m_usbPlugged) {
        problem(QStringLiteral("USB operation '%1' without a stick").arg(op));
        queueItem(QStringLiteral("usb==failed"));
        return;
    }
    event(QStringLiteral("USB %1 running").arg(op));
    QTimer::singleShot(m_cfg.usbMs, this, [this, op] {
        QString result = m_cfg.usbResult;
        // Only a load that is to succeed and has a stick file merges programs. If that file cannot
        // be read, the result becomes failed.
        if (op == QLatin1String("load") && result == QLatin1String("done") && !m_cfg.stickPrograms.isEmpty()) {
            ProgramMemory stick;
            QString error;
            if (!stick.load(m_cfg.stickPrograms, &error)) {
                note(error);
                result = QStringLiteral("failed");
            } else {
                // Each program is a copy, so marking it user changes only what is stored. Names
                // held by fixed programs are skipped, and every stored program is sent before the
                // new count.
                for (FurnaceProgram p : stick.programs()) {
                    p.manufacturer = QStringLiteral("user");
                    const FurnaceProgram* existing = m_memory.find(p.name);
                    if (existing && !existing->isUser())
                        continue;
                    m_memory.store(p);
                    queueItem(QStringLiteral("heatfile==") + p.toTransferText());
                }
                queueItem(QStringLiteral("hfcount==%1").arg(m_memory.count()));
                saveState();
            }
        }
        queueItem(QStringLiteral("usb==") + result);
        event(QStringLiteral("USB %1 %2").arg(op, result));
    });
}

// ---------------------------------------------------------------- update

void Furnace::startUpdate()
{
    // Only one update at a time; a second request is only logged.
    if (m_updateState != UpdateState::None) {
        problem(QStringLiteral("update requested while one runs"));
        return;
    }
    QString error;
    // Each check sets the error text; a failing load writes its own, hence the empty branch.
    if (!m_usbPlugged)
        error = QStringLiteral("no USB stick");
    else if (m_cfg.updateFile.isEmpty())
        error = QStringLiteral("no update file on the stick (--update-file)");
    else if (!m_update.load(m_cfg.updateFile, m_cfg.blockSize, &error))
        ;
    else if (m_update.blockCount() == 0)
        error = QStringLiteral("the update file is empty");
    if (!error.isEmpty()) {
        note(QStringLiteral("update impossible: ") + error);
        queueItem(QStringLiteral("usb==failed"));
        return;
    }
    m_update.clearFaults();
    // Configured faults are loaded anew for each update, with each map value and key passed to
    // addFault.
    for (auto it = m_updateFaults.cbegin(); it != m_updateFaults.cend(); ++it)
        m_update.addFault(it.value(), it.key());
    m_update.begin();
    // Queued, not Streaming: updateTick sends blocks only in Streaming and stops the timer in any
    // other state.
    m_updateState = UpdateState::Queued;
    queueItem(QStringLiteral("update==%1").arg(m_update.blockCount()));
    event(QStringLiteral("update of %1 bytes in %2 blocks, md5 %3")
              .arg(m_update.data().size())
              .arg(m_update.blockCount())
              .arg(m_update.md5()));
}

// Called by m_blockTimer. It sends one block message per call while there is one, and watches for
// the panel's end once there is none.
void Furnace::updateTick()
{
    if (m_updateState != UpdateState::Streaming) {
        m_blockTimer->stop();
        return;
    }
    int n = -1;
    // A negative m_updateAbandonAfter means no abandon is configured; it is reset to -1 so that a
    // later update runs in full.
    if (m_updateAbandonAfter >= 0 && m_update.sentCount() >= m_updateAbandonAfter) {
        // The stick was pulled in the middle of the transfer: the furnace stops
        // sending blocks and goes back to polling; the panel is not told.
        event(QStringLiteral("update abandoned after %1 blocks").arg(m_update.sentCount()));
        m_updateAbandonAfter = -1;
        m_blockTimer->stop();
        m_updateState = UpdateState::None;
        return;
    }
    const QByteArray msg = m_update.next(&n);
    const qint64 ms = m_real.elapsed();
    // An empty message means next had nothing to send, and n is then not used.
    if (!msg.isEmpty()) {
        m_link->send(wire::frame(msg));
        ++m_stats.blocks;
        if (m_cfg.verbose)
            logLine(QStringLiteral("BLOCK %1").arg(n));
        m_updateLastActivity = ms;
        return;
    }
    // Once no block is left, the panel has updateIdleMs after the last send to answer with
    // endupdate.
    if (ms - m_updateLastActivity < m_cfg.updateIdleMs)
        return;
    if (!m_updateLastResent) {
        // The panel cannot notice a lost last block: offer it once more.
        m_updateLastResent = true;
        m_updateLastActivity = ms;
        note(QStringLiteral("no end of the update from the panel: sending the last block again"));
        // The final block is addressed as blockCount() − 1, the last index. Sending it counts as
        // activity, so the panel gets another full idle period before the update fails.
        m_link->send(wire::frame(m_update.blockMessage(m_update.blockCount() - 1)));
        ++m_stats.blocks;
        return;
    }
    finishUpdate(false, QStringLiteral("the panel did not finish the update"));
}

void Furnace::finishUpdate(bool ok, const QString& why)
{
    // The timer is stopped and the state reset on both success and failure, so a new update can
    // start.
    m_blockTimer->stop();
    m_updateState = UpdateState::None;
    if (ok)
        event(QStringLiteral("update finished: %1 blocks, %2 messages sent, %3 resend requests, md5 %4")
                  .arg(m_update.blockCount())
                  .arg(m_update.sentCount())
                  .arg(m_update.resendCount())
                  .arg(m_update.md5()));
    else
        problem(QStringLiteral("update failed: ") + why);
}

// ---------------------------------------------------------------- memory

void Furnace::storeProgram(const QString& text, bool change)
{
    // Parse problems are logged, but the program is still stored if it has a name.
    QStringList problems;
    const FurnaceProgram p = FurnaceProgram::fromTransferText(text, &problems, m_cfg.maxRate);
    for (const QString& pr : problems)
        problem(QStringLiteral("program '%1': %2").arg(p.name, pr));
    if (p.name.isEmpty()) {
        problem(QStringLiteral("program without name not stored"));
        return;
    }
    // A program from the panel that is not a user program is only reported; it is still stored
    // unless it would replace a fixed one.
    if (!p.isUser())
        problem(QStringLiteral("program '%1' of manufacturer '%2' sent by the panel").arg(p.name, p.manufacturer));
    const FurnaceProgram* existing = m_memory.find(p.name);
    if (existing && !existing->isUser()) {
        problem(QStringLiteral("the panel tries to overwrite the fixed program '%1'").arg(p.name));
        return;
    }
    // An hpchange for an unknown name is stored as a new program.
    if (change && !existing)
        note(QStringLiteral("hpchange of unknown program '%1': stored as new").arg(p.name));
    m_memory.store(p);
    event(QStringLiteral("program '%1' %2 (%3 segments)")
              .arg(p.name, existing ? QStringLiteral("replaced") : QStringLiteral("stored"))
              .arg(p.segments.size()));
    // A change to the running program also replaces the segments of the firing in progress, and
    // the panel then gets fresh info.
    if (change && m_firing.running() && m_firing.programName() == p.name) {
        m_firing.changeSegments(p.segments);
        event(QStringLiteral("running program '%1' changed").arg(p.name));
        sendInfo();
    }
    saveState();
}

bool Furnace::loadState(QString* error)
{
    // Any failure to open or parse leaves the memory and settings untouched and returns the reason
    // through error, if one is given.
    QFile f(m_cfg.stateFile);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(m_cfg.stateFile, f.errorString());
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(m_cfg.stateFile, pe.errorString());
        return false;
    }
    const QJsonObject o = doc.object();
    m_memory.fromJsonArray(o.value(QStringLiteral("programs")).toArray());
    // A missing key keeps the current value, because each read falls back to the configured
    // setting.
    m_cfg.lang = o.value(QStringLiteral("lang")).toString(m_cfg.lang);
    m_cfg.unit = o.value(QStringLiteral("unit")).toString(m_cfg.unit);
    m_cfg.opHours = o.value(QStringLiteral("ophours")).toDouble(m_cfg.opHours);
    return true;
}

void Furnace::saveState()
{
    // With no state file configured, nothing is kept between runs.
    if (m_cfg.stateFile.isEmpty())
        return;
    const QJsonObject o{{QStringLiteral("programs"), m_memory.toJsonArray()},
                        {QStringLiteral("lang"), m_cfg.lang},
                        {QStringLiteral("unit"), m_cfg.unit},
                        {QStringLiteral("ophours"), m_cfg.opHours}};
    // QSaveFile writes to a temporary file and replaces the state file only on commit, so a failed
    // write leaves the old file whole. Failures are only noted.
    QSaveFile f(m_cfg.stateFile);
    if (!f.open(QIODevice::WriteOnly)) {
        note(QStringLiteral("cannot write %1: %2").arg(m_cfg.stateFile, f.errorString()));
        return;
    }
    f.write(QJsonDocument(o).toJson());
    if (!f.commit())
        note(QStringLiteral("cannot write %1: %2").arg(m_cfg.stateFile, f.errorString()));
}

QString Furnace::statsLine() const
{
    QStringList parts;
    const QMap<QString, qint64> m = m_stats.toMap();
    // A fixed order that reads well.
    for (const char* k : {"polls", "answered", "ack", "nack", "wrongstatus", "unanswered", "late", "badframe",
                          "badcrc", "requests", "problems", "blocks", "resends"})
        parts << QStringLiteral("%1=%2").arg(QLatin1String(k)).arg(m.value(QLatin1String(k)));
    return QStringLiteral("STATS ") + parts.join(QLatin1Char(' '));
}

} // namespace ovcsim
