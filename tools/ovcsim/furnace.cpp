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

namespace {

const int modelTickMs = 100;

// The log shows the service PIN masked, as the panel's own log does.
QString maskForLog(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("(^|\\$\\$)code==[^$]*"));
    QString out = text;
    out.replace(re, QStringLiteral("\\1code==****"));
    return out;
}

QString keyOf(const QString& item)
{
    const int sep = item.indexOf(QLatin1String("=="));
    return sep < 0 ? item : item.left(sep);
}

bool parseCount(const QString& text, int* count)
{
    if (text.isEmpty()) {
        *count = 1;
        return true;
    }
    if (text == QLatin1String("on") || text == QLatin1String("always")) {
        *count = -1;
        return true;
    }
    bool ok = false;
    *count = text.toInt(&ok);
    return ok && *count >= 0;
}

} // namespace

QMap<QString, qint64> Stats::toMap() const
{
    return {{QStringLiteral("polls"), polls},           {QStringLiteral("answered"), answered},
            {QStringLiteral("ack"), ack},               {QStringLiteral("nack"), nack},
            {QStringLiteral("wrongstatus"), wrongstatus}, {QStringLiteral("unanswered"), unanswered},
            {QStringLiteral("late"), late},             {QStringLiteral("badframe"), badframe},
            {QStringLiteral("badcrc"), badcrc},         {QStringLiteral("requests"), requests},
            {QStringLiteral("problems"), problems},     {QStringLiteral("blocks"), blocks},
            {QStringLiteral("resends"), resends}};
}

Furnace::Furnace(const FurnaceConfig& config, Link* link, QObject* parent)
    : QObject(parent), m_cfg(config), m_link(link), m_firing(config.firing)
{
    m_pollTimer = new QTimer(this);
    m_modelTimer = new QTimer(this);
    m_blockTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &Furnace::pollTick);
    connect(m_modelTimer, &QTimer::timeout, this, &Furnace::modelTick);
    connect(m_blockTimer, &QTimer::timeout, this, &Furnace::updateTick);
    connect(m_link, &Link::received, this, &Furnace::onBytes);
    m_real.start();
}

Furnace::~Furnace() = default;

bool Furnace::start(QString* error)
{
    if (!m_cfg.stateFile.isEmpty() && QFileInfo::exists(m_cfg.stateFile)) {
        if (!loadState(error))
            return false;
    } else if (!m_cfg.programsFile.isEmpty()) {
        if (!m_memory.load(m_cfg.programsFile, error))
            return false;
    } else if (!m_cfg.noPrograms) {
        m_memory = ProgramMemory::defaults(m_cfg.argon);
    }
    setClock(m_cfg.clock.isValid() ? m_cfg.clock : QDateTime::currentDateTime());
    m_temp = m_cfg.startTemp;
    m_lastModelMs = m_real.elapsed();
    m_pollTimer->start(m_cfg.pollMs);
    m_modelTimer->start(modelTickMs);
    saveState();
    if (!m_cfg.waitPanel)
        setConnected(true);
    return true;
}

// ---------------------------------------------------------------- the line

bool Furnace::consume(int& counter)
{
    if (counter == 0)
        return false;
    if (counter > 0)
        --counter;
    return true;
}

void Furnace::queueItem(const QString& item) { m_out.append(wire::encodeOutgoing(item)); }

void Furnace::queueState(const QString& item)
{
    const QByteArray bytes = wire::encodeOutgoing(item);
    const QByteArray key = wire::encodeOutgoing(keyOf(item)) + "==";
    // The newest value goes behind everything queued before it, so a report
    // never overtakes the events that led to it.
    for (int i = 0; i < m_out.size(); ++i) {
        if (m_out.at(i).startsWith(key)) {
            m_out.removeAt(i);
            break;
        }
    }
    m_out.append(bytes);
}

QList<QByteArray> Furnace::takeItems(bool* startsUpdate)
{
    QList<QByteArray> items;
    bool haveProgram = false;
    while (!m_out.isEmpty() && items.size() < m_cfg.maxItems) {
        const bool isProgram = m_out.first().startsWith("heatfile==");
        if (isProgram && haveProgram)
            break;
        haveProgram = haveProgram || isProgram;
        items.append(m_out.takeFirst());
        if (items.last().startsWith("update==")) {
            // The panel switches to update mode with this message: nothing may follow it.
            *startsUpdate = true;
            break;
        }
    }
    return items;
}

void Furnace::pollTick()
{
    checkTimeouts();
    if (m_real.elapsed() < m_silentUntil)
        return;
    if (m_updateState == UpdateState::Announced || m_updateState == UpdateState::Streaming)
        return;
    if (!m_connected && m_cfg.waitPanel) {
        // Nobody answers yet: keep one poll waiting on the line until it is
        // answered or times out. Replacing it earlier would leave a poll the
        // panel never saw in the queue of awaited answers, and every later
        // answer would then be matched to the message before its own.
        if (!m_outstanding.isEmpty())
            return;
        m_link->discardUnread();
        m_outstanding.clear();
        sendPoll(true);
        return;
    }
    sendPoll(false);
}

void Furnace::sendPoll(bool emptyOnly)
{
    int count = 1;
    if (!emptyOnly && m_pack > 1) {
        count = m_pack;
        m_pack = 0;
    }
    QByteArray bytes;
    QList<Poll> polls;
    QStringList common; // faults of the whole write
    if (count > 1)
        common << QStringLiteral("pack%1").arg(count);
    const bool faultDue = m_faults.badcrc || m_faults.garbage || m_faults.strayStx || m_faults.truncate
                          || m_faults.split || count > 1;
    for (int i = 0; i < count; ++i) {
        bool startsUpdate = false;
        QList<QByteArray> items = emptyOnly ? QList<QByteArray>() : takeItems(&startsUpdate);
        // A fault should hit a message with content: an idle poll carries the temperature then.
        if (!emptyOnly && faultDue && items.isEmpty())
            items.append(wire::encodeOutgoing(QStringLiteral("temp==%1").arg(qRound(m_temp) + 273)));
        buildMessage(items, startsUpdate, !emptyOnly, &bytes, &polls);
        if (startsUpdate)
            break;
    }
    int chunk = 0;
    if (!emptyOnly && consume(m_faults.split)) {
        chunk = m_faults.splitSize;
        common << QStringLiteral("split%1").arg(chunk);
    }
    for (const Poll& p : polls) {
        const QStringList tags = common + p.tags;
        if (!p.body.isEmpty() || m_cfg.verbose)
            logLine(QStringLiteral("SEND #%1%2 %3")
                        .arg(p.seq)
                        .arg(tags.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(tags.join(QLatin1Char(','))))
                        .arg(maskForLog(wire::printable(p.body))));
    }
    transmit(bytes, polls, chunk);
}

void Furnace::buildMessage(const QList<QByteArray>& items, bool startsUpdate, bool faults, QByteArray* bytes,
                           QList<Poll>* polls)
{
    Poll p;
    p.seq = ++m_seq;
    p.startsUpdate = startsUpdate;
    p.sentAt = 0;
    int crcOffset = 0;
    if (faults && consume(m_faults.badcrc)) {
        crcOffset = -1;
        p.tags.append(QStringLiteral("badcrc"));
    }
    p.body = wire::buildBody(items, crcOffset);
    p.expected = crcOffset ? QByteArray("nack") : catalogue::expectedStatus(items, &p.reason);
    if (crcOffset)
        p.reason = QStringLiteral("wrong checksum");
    if (faults && consume(m_faults.garbage)) {
        // Line noise between messages: anything but the framing bytes.
        const int n = 1 + int(QRandomGenerator::global()->bounded(16));
        for (int i = 0; i < n; ++i) {
            char c;
            do
                c = char(QRandomGenerator::global()->bounded(256));
            while (c == wire::STX || c == wire::ETX);
            bytes->append(c);
        }
        p.tags.append(QStringLiteral("garbage"));
    }
    if (faults && consume(m_faults.strayStx)) {
        bytes->append(wire::STX);
        bytes->append("stray");
        p.tags.append(QStringLiteral("strayst"));
    }
    if (faults && consume(m_faults.truncate)) {
        // The first half of a message whose end never comes.
        const QByteArray lost = wire::frame(wire::buildBody({QByteArray("temp==") + QByteArray::number(qRound(m_temp) + 273)}));
        bytes->append(lost.left(lost.size() / 2));
        p.tags.append(QStringLiteral("truncate"));
    }
    bytes->append(wire::frame(p.body));
    p.endOffset = bytes->size();
    polls->append(p);
    ++m_stats.polls;
    if (startsUpdate)
        m_updateState = UpdateState::Announced;
}

void Furnace::transmit(const QByteArray& bytes, const QList<Poll>& polls, int chunkSize)
{
    // Each message waits for its answer from the moment its last byte is out.
    QList<Link::Mark> marks;
    for (const Poll& p : polls)
        marks.append({p.endOffset, [this, p] {
                          Poll q = p;
                          q.sentAt = m_real.elapsed();
                          m_outstanding.append(q);
                      }});
    m_link->send(bytes, chunkSize, m_cfg.chunkDelayMs, marks);
}

void Furnace::checkTimeouts()
{
    const qint64 now = m_real.elapsed();
    while (!m_outstanding.isEmpty() && now - m_outstanding.first().sentAt > m_cfg.answerMs) {
        const Poll p = m_outstanding.takeFirst();
        ++m_missedInRow;
        if (m_connected) {
            ++m_stats.unanswered;
            logLine(QStringLiteral("NOANSWER #%1 %2").arg(p.seq).arg(maskForLog(wire::printable(p.body))));
        }
        if (p.startsUpdate)
            finishUpdate(false, QStringLiteral("the update announcement was not answered"));
    }
    if (m_connected && m_missedInRow >= m_cfg.lostAfter)
        setConnected(false);
}

void Furnace::setConnected(bool on)
{
    if (on == m_connected)
        return;
    m_connected = on;
    if (on) {
        logLine(QStringLiteral("CONNECTED"));
        sendStartup();
    } else {
        logLine(QStringLiteral("DISCONNECTED after %1 missing answers").arg(m_missedInRow));
        // The panel gets everything again when it comes back.
        m_out.clear();
    }
}

void Furnace::onBytes(const QByteArray& bytes)
{
    for (const wire::FrameSplitter::Event& e : m_splitter.feed(bytes)) {
        switch (e.kind) {
        case wire::FrameSplitter::Event::Frame:
            onFrame(e.bytes);
            break;
        case wire::FrameSplitter::Event::Garbage:
            ++m_stats.badframe;
            logLine(QStringLiteral("BADFRAME bytes outside a frame: %1").arg(wire::printable(e.bytes)));
            break;
        case wire::FrameSplitter::Event::Unterminated:
            ++m_stats.badframe;
            logLine(QStringLiteral("BADFRAME frame without end: %1").arg(wire::printable(e.bytes)));
            break;
        }
    }
}

void Furnace::onFrame(const QByteArray& body)
{
    const wire::Body b = wire::parseBody(body);
    const bool updateMode = m_updateState == UpdateState::Streaming;
    if (!b.checksumOk()) {
        ++m_stats.badcrc;
        logLine(QStringLiteral("BADCRC %1 (checksum field '%2', expected %3)")
                    .arg(wire::printable(body), wire::printable(b.checksumField))
                    .arg(b.expectedChecksum));
        if (!updateMode && !m_outstanding.isEmpty())
            m_outstanding.removeFirst();
        return;
    }
    if (b.items.isEmpty()) {
        ++m_stats.badframe;
        logLine(QStringLiteral("BADFRAME answer without status or request: %1").arg(wire::printable(body)));
        return;
    }
    QByteArray status;
    int first = 0;
    if (b.items.first() == "ack" || b.items.first() == "nack") {
        status = b.items.first();
        first = 1;
    }
    m_missedInRow = 0;
    if (updateMode) {
        ++m_stats.answered;
        m_updateLastActivity = m_real.elapsed();
        if (!status.isEmpty())
            problem(QStringLiteral("answer with status '%1' in update mode").arg(QString::fromLatin1(status)));
    } else {
        if (status.isEmpty())
            problem(QStringLiteral("answer without ack or nack: %1").arg(wire::printable(body)));
        if (status == "ack")
            ++m_stats.ack;
        else if (status == "nack")
            ++m_stats.nack;
        if (m_outstanding.isEmpty()) {
            // Before the first answer, a poll that was dropped from the line
            // may still have been read: that is no fault.
            if (m_connected) {
                ++m_stats.late;
                logLine(QStringLiteral("LATE answer with no message waiting for it"));
            }
        } else {
            const Poll p = m_outstanding.takeFirst();
            ++m_stats.answered;
            if (status != p.expected) {
                ++m_stats.wrongstatus;
                problem(QStringLiteral("answer '%1' to #%2, expected '%3'%4: %5")
                            .arg(QString::fromLatin1(status))
                            .arg(p.seq)
                            .arg(QString::fromLatin1(p.expected))
                            .arg(p.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(p.reason))
                            .arg(maskForLog(wire::printable(p.body))));
            }
            if (p.startsUpdate) {
                if (status == "ack") {
                    m_updateState = UpdateState::Streaming;
                    m_updateLastActivity = m_real.elapsed();
                    m_updateLastResent = false;
                    m_blockTimer->start(m_cfg.blockMs);
                    event(QStringLiteral("update streaming %1 blocks").arg(m_update.blockCount()));
                } else {
                    finishUpdate(false, QStringLiteral("the update announcement got '%1'").arg(QString::fromLatin1(status)));
                }
            }
        }
        if (!m_connected)
            setConnected(true);
    }
    logLine(QStringLiteral("ANSWER %1").arg(status.isEmpty() ? QStringLiteral("none") : QString::fromLatin1(status)));
    for (int i = first; i < b.items.size(); ++i) {
        bool utf8 = true;
        const QString text = wire::decodeIncoming(b.items.at(i), &utf8);
        ++m_stats.requests;
        logLine(QStringLiteral("REQ %1").arg(text));
        if (!utf8)
            problem(QStringLiteral("request is not valid UTF-8: %1").arg(wire::printable(b.items.at(i))));
        handleRequest(text);
    }
}

// ---------------------------------------------------------------- requests

void Furnace::problem(const QString& text)
{
    ++m_stats.problems;
    logLine(QStringLiteral("PROBLEM ") + text);
}

void Furnace::note(const QString& text) { logLine(QStringLiteral("NOTE ") + text); }
void Furnace::event(const QString& text) { logLine(QStringLiteral("EVENT ") + text); }

void Furnace::handleRequest(const QString& text)
{
    const int sep = text.indexOf(QLatin1String("=="));
    const QString key = sep < 0 ? text : text.left(sep);
    const QString value = sep < 0 ? QString() : text.mid(sep + 2);
    const bool hasValue = sep >= 0;

    if (key == QLatin1String("guistate")) {
        bool ok = false;
        value.toUInt(&ok);
        if (!ok)
            problem(QStringLiteral("guistate with a value that is not a page number: '%1'").arg(value));
        m_panelPage = value;
    } else if (key == QLatin1String("hpstart")) {
        const int comma = value.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int preDry = comma < 0 ? 0 : value.mid(comma + 1).toInt(&ok);
        if (comma < 0 || !ok) {
            problem(QStringLiteral("hpstart without ',<pre-dry minutes>': '%1'").arg(value));
            return;
        }
        startFiring(value.left(comma), preDry, QStringLiteral("at once"));
    } else if (key == QLatin1String("timer")) {
        if (value.isEmpty()) {
            if (m_hasPending && m_pending.at.isValid()) {
                m_hasPending = false;
                event(QStringLiteral("start time cleared"));
            }
            return;
        }
        // YYYYMMDD,HHMM,name,pre-dry minutes (the name may hold commas)
        const int c1 = value.indexOf(QLatin1Char(','));
        const int c2 = c1 < 0 ? -1 : value.indexOf(QLatin1Char(','), c1 + 1);
        const int cl = value.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int preDry = cl > c2 ? value.mid(cl + 1).toInt(&ok) : 0;
        const QDate date = QDate::fromString(value.left(c1), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(value.mid(c1 + 1, c2 - c1 - 1), QStringLiteral("HHmm"));
        if (c2 < 0 || cl <= c2 || !ok || !date.isValid() || !time.isValid()) {
            problem(QStringLiteral("timer request not of the form YYYYMMDD,HHMM,name,minutes: '%1'").arg(value));
            return;
        }
        const QString name = value.mid(c2 + 1, cl - c2 - 1);
        startFiring(name, preDry, QStringLiteral("timer"));
        if (m_hasPending && m_pending.name == name && !m_firing.running()) {
            m_pending.at = QDateTime(date, time);
            if (m_pending.at <= now())
                note(QStringLiteral("start time %1 has passed: starting now").arg(m_pending.at.toString(Qt::ISODate)));
            else
                event(QStringLiteral("start of '%1' at %2").arg(name, m_pending.at.toString(Qt::ISODate)));
        }
    } else if (key == QLatin1String("hpstop")) {
        stopFiring();
    } else if (key == QLatin1String("movedoor")) {
        if (m_firing.running() && !m_firing.preDrying() && !m_userInteraction) {
            note(QStringLiteral("door stays locked during a firing"));
            return;
        }
        m_userInteraction = false;
        moveDoor(m_door == Door::Closed || m_door == Door::Closing, QStringLiteral("movedoor"));
    } else if (key == QLatin1String("doorclose")) {
        if (m_door == Door::Open || m_door == Door::Opening)
            moveDoor(false, QStringLiteral("doorclose"));
        else
            note(QStringLiteral("doorclose while the door is closed or closing"));
    } else if (key == QLatin1String("insulationinsert")) {
        if (!m_insulationMissing)
            note(QStringLiteral("insulationinsert without a missing insulation"));
        m_insulationMissing = false;
        event(QStringLiteral("door insulation in place"));
    } else if (key == QLatin1String("matchanged") || key == QLatin1String("matnotchanged")) {
        if (m_pendingMaterial.isEmpty()) {
            problem(QStringLiteral("%1 without a material change").arg(key));
            return;
        }
        if (key == QLatin1String("matchanged")) {
            m_cfg.argon = m_pendingMaterial == QLatin1String("argon");
            event(QStringLiteral("material set-up now %1").arg(m_pendingMaterial));
        } else {
            event(QStringLiteral("material change to %1 refused").arg(m_pendingMaterial));
        }
        m_pendingMaterial.clear();
    } else if (key == QLatin1String("tofavorite")) {
        const int comma = value.lastIndexOf(QLatin1Char(','));
        const QString flag = comma < 0 ? QString() : value.mid(comma + 1);
        if (flag != QLatin1String("true") && flag != QLatin1String("false")) {
            problem(QStringLiteral("tofavorite not of the form name,true|false: '%1'").arg(value));
            return;
        }
        FurnaceProgram* p = m_memory.find(value.left(comma));
        if (!p) {
            problem(QStringLiteral("tofavorite for unknown program '%1'").arg(value.left(comma)));
            return;
        }
        if (p->favorite != (flag == QLatin1String("true"))) {
            p->favorite = flag == QLatin1String("true");
            event(QStringLiteral("program '%1' favourite %2").arg(p->name, flag));
            saveState();
        }
    } else if (key == QLatin1String("heatfile") || key == QLatin1String("hpchange")) {
        storeProgram(value, key == QLatin1String("hpchange"));
    } else if (key == QLatin1String("hpdelete")) {
        const FurnaceProgram* p = m_memory.find(value);
        if (!p) {
            note(QStringLiteral("hpdelete of unknown program '%1'").arg(value));
        } else if (!p->isUser()) {
            problem(QStringLiteral("hpdelete of the %1 program '%2' refused")
                        .arg(p->isService() ? QStringLiteral("service") : QStringLiteral("fixed"), value));
        } else {
            if (m_firing.running() && m_firing.programName() == value)
                note(QStringLiteral("the running program '%1' is deleted").arg(value));
            m_memory.remove(value);
            event(QStringLiteral("program '%1' deleted").arg(value));
            saveState();
        }
    } else if (key == QLatin1String("hfresend")) {
        event(QStringLiteral("sending all %1 programs again").arg(m_memory.count()));
        sendAllPrograms();
    } else if (key == QLatin1String("deletefailurelist")) {
        m_errorHistory.clear();
        event(QStringLiteral("failure list cleared"));
    } else if (key == QLatin1String("redost")) {
        if (m_firing.running()) {
            problem(QStringLiteral("self-test requested during a firing"));
            return;
        }
        runSelftest();
    } else if (key == QLatin1String("unit")) {
        if (value != QLatin1String("f") && value != QLatin1String("c")) {
            problem(QStringLiteral("unit '%1' is neither f nor c").arg(value));
            return;
        }
        if (value != m_cfg.unit) {
            m_cfg.unit = value;
            queueItem(QStringLiteral("unit==") + value);
            saveState();
        }
    } else if (key == QLatin1String("lang")) {
        if (value.isEmpty()) {
            problem(QStringLiteral("lang without a language word"));
            return;
        }
        // Echo only a change: the panel repeats a language it has loaded.
        if (value != m_cfg.lang) {
            m_cfg.lang = value;
            queueItem(QStringLiteral("lang==") + value);
            saveState();
        }
    } else if (key == QLatin1String("date")) {
        const QDate d = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
        if (value.size() != 8 || !d.isValid()) {
            problem(QStringLiteral("date '%1' is not YYYYMMDD").arg(value));
            return;
        }
        setClock(QDateTime(d, now().time()));
        sendClock();
    } else if (key == QLatin1String("time")) {
        const QTime t = QTime::fromString(value, QStringLiteral("HHmm"));
        if (value.size() != 4 || !t.isValid()) {
            problem(QStringLiteral("time '%1' is not HHMM").arg(value));
            return;
        }
        setClock(QDateTime(now().date(), t));
        sendClock();
    } else if (key == QLatin1String("defaultsettings")) {
        const int n = m_memory.removeUserPrograms();
        if (n > 0)
            note(QStringLiteral("%1 own programs were still stored at the factory reset").arg(n));
        if (m_cfg.lang != QLatin1String("englischUS")) {
            m_cfg.lang = QStringLiteral("englischUS");
            queueItem(QStringLiteral("lang==englischUS"));
        }
        if (m_cfg.unit != QLatin1String("c")) {
            m_cfg.unit = QStringLiteral("c");
            queueItem(QStringLiteral("unit==c"));
        }
        event(QStringLiteral("factory settings"));
        saveState();
    } else if (key == QLatin1String("update")) {
        startUpdate();
    } else if (key == QLatin1String("configupdate") || key == QLatin1String("load") || key == QLatin1String("save")
               || key == QLatin1String("backup")) {
        usbOperation(key);
    } else if (key == QLatin1String("resend")) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (m_updateState != UpdateState::Streaming) {
            problem(QStringLiteral("resend==%1 outside an update").arg(value));
        } else if (!ok || !m_update.requestResend(n)) {
            problem(QStringLiteral("resend of block '%1', which does not exist").arg(value));
        } else {
            ++m_stats.resends;
        }
    } else if (key == QLatin1String("endupdate")) {
        if (m_updateState != UpdateState::Streaming)
            problem(QStringLiteral("endupdate outside an update"));
        else
            finishUpdate(true, QString());
    } else if (key == QLatin1String("ovcupdate")) {
        event(QStringLiteral("the panel asks the furnace to update itself"));
    } else {
        problem(QStringLiteral("unknown request '%1'").arg(text));
        return;
    }
    static const QStringList bare{QStringLiteral("hpstop"), QStringLiteral("movedoor"), QStringLiteral("doorclose"),
                                  QStringLiteral("insulationinsert"), QStringLiteral("matchanged"),
                                  QStringLiteral("matnotchanged"), QStringLiteral("hfresend"),
                                  QStringLiteral("deletefailurelist"), QStringLiteral("redost"),
                                  QStringLiteral("defaultsettings"), QStringLiteral("update"),
                                  QStringLiteral("configupdate"), QStringLiteral("load"), QStringLiteral("save"),
                                  QStringLiteral("backup"), QStringLiteral("endupdate"), QStringLiteral("ovcupdate")};
    if (hasValue && bare.contains(key))
        problem(QStringLiteral("request '%1' carries a value").arg(text));
    else if (!hasValue && !bare.contains(key))
        problem(QStringLiteral("request '%1' without a value").arg(text));
}

// ---------------------------------------------------------------- device model

QDateTime Furnace::now() const
{
    return m_clockBase.addMSecs(qint64(double(m_real.elapsed() - m_clockRef) * m_cfg.speed));
}

void Furnace::setClock(const QDateTime& t)
{
    m_clockBase = t;
    m_clockRef = m_real.elapsed();
}

void Furnace::sendClock()
{
    const QDateTime t = now();
    m_lastDate = t.toString(QStringLiteral("yyyyMMdd"));
    m_lastMinute = t.toString(QStringLiteral("HHmm"));
    queueState(QStringLiteral("date==") + m_lastDate);
    queueState(QStringLiteral("time==") + m_lastMinute);
}

void Furnace::sendTemp() { queueState(QStringLiteral("temp==%1").arg(qRound(m_temp) + 273)); }

void Furnace::sendDeviceData()
{
    queueState(QStringLiteral("name==") + m_cfg.name);
    queueState(QStringLiteral("serialno==") + m_cfg.serialNo);
    queueState(QStringLiteral("hwver==") + m_cfg.hwVersion);
    queueState(QStringLiteral("swver==") + m_cfg.swVersion);
    queueState(QStringLiteral("ophours==%1").arg(qint64(m_cfg.opHours)));
}

void Furnace::sendAllPrograms()
{
    for (const FurnaceProgram& p : m_memory.programs())
        queueItem(QStringLiteral("heatfile==") + p.toTransferText());
    // The count follows the programs, so the panel compares it with what arrived.
    queueItem(QStringLiteral("hfcount==%1").arg(m_memory.count()));
}

void Furnace::sendStartup()
{
    queueState(QStringLiteral("name==") + m_cfg.name);
    queueState(QStringLiteral("serialno==") + m_cfg.serialNo);
    queueState(QStringLiteral("hwver==") + m_cfg.hwVersion);
    queueState(QStringLiteral("swver==") + m_cfg.swVersion);
    sendClock();
    sendTemp();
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
    if (m_cfg.initialStart) {
        m_insulationMissing = true;
        queueItem(QStringLiteral("insulationmissing"));
    }
    const qint64 ms = m_real.elapsed();
    m_lastTempMs = m_lastDeviceMs = ms;
}

void Furnace::sendInfo()
{
    if (!m_firing.running())
        return;
    queueState(QStringLiteral("hpinfo==") + m_firing.info(m_temp));
    const QDateTime end = now().addSecs(qint64(std::ceil(m_firing.remainingMinutes(m_temp))) * 60);
    queueState(QStringLiteral("esttime==") + end.toString(QStringLiteral("HH:mm")));
    m_lastInfoMs = m_real.elapsed();
}

void Furnace::modelTick()
{
    const qint64 ms = m_real.elapsed();
    const double dtMin = double(ms - m_lastModelMs) / 60000.0 * m_cfg.speed;
    m_lastModelMs = ms;

    if (m_firing.running()) {
        const int segBefore = m_firing.segmentNumber();
        const bool changed = m_firing.advance(dtMin, &m_temp);
        m_cfg.opHours += dtMin / 60.0;
        if (changed) {
            if (m_firing.finished()) {
                endFiring(true, QString());
            } else {
                event(QStringLiteral("firing %1").arg(m_firing.describe()));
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
        m_temp = m_cfg.ambient + (m_temp - m_cfg.ambient) * std::exp(-dtMin / tau);
    }

    if (m_hasPending && m_pending.at.isValid() && now() >= m_pending.at) {
        m_pending.at = QDateTime();
        event(QStringLiteral("start time of '%1' reached").arg(m_pending.name));
        if (m_door != Door::Closed)
            moveDoor(false, QStringLiteral("closing for the firing"));
        else
            beginFiring();
    }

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
    if (now().toString(QStringLiteral("HHmm")) != m_lastMinute)
        sendClock();
}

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
    m_hasPending = true;
    m_pending = PendingStart{name, preDry, QDateTime()};
    if (how == QLatin1String("timer"))
        return; // the caller sets the time
    if (m_door != Door::Closed) {
        moveDoor(false, QStringLiteral("closing for the firing"));
        return;
    }
    beginFiring();
}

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
    m_firing.start(*p, m_pending.preDry, m_temp);
    event(QStringLiteral("firing '%1' started, pre-drying %2 min, %3 segments, about %4 min")
              .arg(p->name)
              .arg(m_pending.preDry)
              .arg(p->segments.size())
              .arg(qRound(m_firing.remainingMinutes(m_temp))));
    sendInfo();
    sendTemp();
}

void Furnace::endFiring(bool success, const QString& why)
{
    const QString name = m_firing.programName();
    m_firing.stop();
    queueItem(success ? QStringLiteral("hpsuccess") : QStringLiteral("hpfailed"));
    queueState(QStringLiteral("hpinfo=="));
    sendTemp();
    event(QStringLiteral("firing '%1' %2%3")
              .arg(name, success ? QStringLiteral("succeeded") : QStringLiteral("failed"),
                   why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    saveState();
}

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

void Furnace::moveDoor(bool open, const QString& why)
{
    const int gen = ++m_doorGeneration;
    if (open) {
        if (m_door == Door::Open || m_door == Door::Opening)
            return;
        m_door = Door::Opening;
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
            if (m_hasPending && !m_pending.at.isValid())
                beginFiring();
        });
    }
}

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
    for (int i = 0; i < steps.size(); ++i) {
        const QString item = steps.at(i).first + QStringLiteral("==") + steps.at(i).second;
        QTimer::singleShot(m_cfg.selftestStepMs * (i + 1), this, [this, gen, item] {
            if (gen == m_selftestGeneration)
                queueItem(item);
        });
    }
}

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
        if (op == QLatin1String("load") && result == QLatin1String("done") && !m_cfg.stickPrograms.isEmpty()) {
            ProgramMemory stick;
            QString error;
            if (!stick.load(m_cfg.stickPrograms, &error)) {
                note(error);
                result = QStringLiteral("failed");
            } else {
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
    if (m_updateState != UpdateState::None) {
        problem(QStringLiteral("update requested while one runs"));
        return;
    }
    QString error;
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
    for (auto it = m_updateFaults.cbegin(); it != m_updateFaults.cend(); ++it)
        m_update.addFault(it.value(), it.key());
    m_update.begin();
    m_updateState = UpdateState::Queued;
    queueItem(QStringLiteral("update==%1").arg(m_update.blockCount()));
    event(QStringLiteral("update of %1 bytes in %2 blocks, md5 %3")
              .arg(m_update.data().size())
              .arg(m_update.blockCount())
              .arg(m_update.md5()));
}

void Furnace::updateTick()
{
    if (m_updateState != UpdateState::Streaming) {
        m_blockTimer->stop();
        return;
    }
    int n = -1;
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
    if (!msg.isEmpty()) {
        m_link->send(wire::frame(msg));
        ++m_stats.blocks;
        if (m_cfg.verbose)
            logLine(QStringLiteral("BLOCK %1").arg(n));
        m_updateLastActivity = ms;
        return;
    }
    if (ms - m_updateLastActivity < m_cfg.updateIdleMs)
        return;
    if (!m_updateLastResent) {
        // The panel cannot notice a lost last block: offer it once more.
        m_updateLastResent = true;
        m_updateLastActivity = ms;
        note(QStringLiteral("no end of the update from the panel: sending the last block again"));
        m_link->send(wire::frame(m_update.blockMessage(m_update.blockCount() - 1)));
        ++m_stats.blocks;
        return;
    }
    finishUpdate(false, QStringLiteral("the panel did not finish the update"));
}

void Furnace::finishUpdate(bool ok, const QString& why)
{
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
    QStringList problems;
    const FurnaceProgram p = FurnaceProgram::fromTransferText(text, &problems, m_cfg.maxRate);
    for (const QString& pr : problems)
        problem(QStringLiteral("program '%1': %2").arg(p.name, pr));
    if (p.name.isEmpty()) {
        problem(QStringLiteral("program without name not stored"));
        return;
    }
    if (!p.isUser())
        problem(QStringLiteral("program '%1' of manufacturer '%2' sent by the panel").arg(p.name, p.manufacturer));
    const FurnaceProgram* existing = m_memory.find(p.name);
    if (existing && !existing->isUser()) {
        problem(QStringLiteral("the panel tries to overwrite the fixed program '%1'").arg(p.name));
        return;
    }
    if (change && !existing)
        note(QStringLiteral("hpchange of unknown program '%1': stored as new").arg(p.name));
    m_memory.store(p);
    event(QStringLiteral("program '%1' %2 (%3 segments)")
              .arg(p.name, existing ? QStringLiteral("replaced") : QStringLiteral("stored"))
              .arg(p.segments.size()));
    if (change && m_firing.running() && m_firing.programName() == p.name) {
        m_firing.changeSegments(p.segments);
        event(QStringLiteral("running program '%1' changed").arg(p.name));
        sendInfo();
    }
    saveState();
}

bool Furnace::loadState(QString* error)
{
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
    m_cfg.lang = o.value(QStringLiteral("lang")).toString(m_cfg.lang);
    m_cfg.unit = o.value(QStringLiteral("unit")).toString(m_cfg.unit);
    m_cfg.opHours = o.value(QStringLiteral("ophours")).toDouble(m_cfg.opHours);
    return true;
}

void Furnace::saveState()
{
    if (m_cfg.stateFile.isEmpty())
        return;
    const QJsonObject o{{QStringLiteral("programs"), m_memory.toJsonArray()},
                        {QStringLiteral("lang"), m_cfg.lang},
                        {QStringLiteral("unit"), m_cfg.unit},
                        {QStringLiteral("ophours"), m_cfg.opHours}};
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

// ---------------------------------------------------------------- commands

bool Furnace::setOption(const QString& key, const QString& value, QString* error)
{
    bool ok = true;
    auto toInt = [&](int min) {
        bool good = false;
        const int v = value.toInt(&good);
        if (!good || v < min)
            ok = false;
        return v;
    };
    auto toDouble = [&](double min) {
        bool good = false;
        const double v = value.toDouble(&good);
        if (!good || v < min)
            ok = false;
        return v;
    };
    if (key == QLatin1String("speed")) {
        const double v = toDouble(0.001);
        if (ok) {
            setClock(now());
            m_cfg.speed = v;
        }
    } else if (key == QLatin1String("poll-ms")) {
        const int v = toInt(1);
        if (ok) {
            m_cfg.pollMs = v;
            m_pollTimer->start(v);
        }
    } else if (key == QLatin1String("lost-after")) {
        const int v = toInt(1);
        if (ok) m_cfg.lostAfter = v;
    } else if (key == QLatin1String("answer-ms")) {
        const int v = toInt(1);
        if (ok) m_cfg.answerMs = v;
    } else if (key == QLatin1String("temp-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.tempMs = v;
    } else if (key == QLatin1String("info-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.infoMs = v;
    } else if (key == QLatin1String("device-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.deviceMs = v;
    } else if (key == QLatin1String("max-items")) {
        const int v = toInt(1);
        if (ok) m_cfg.maxItems = v;
    } else if (key == QLatin1String("chunk-delay-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.chunkDelayMs = v;
    } else if (key == QLatin1String("door-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.doorMs = v;
    } else if (key == QLatin1String("selftest-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.selftestStepMs = v;
    } else if (key == QLatin1String("usb-ms")) {
        const int v = toInt(0);
        if (ok) m_cfg.usbMs = v;
    } else if (key == QLatin1String("selftest.door")) {
        m_cfg.stDoor = value;
    } else if (key == QLatin1String("selftest.heater")) {
        m_cfg.stHeater = value;
    } else if (key == QLatin1String("selftest.cooling")) {
        m_cfg.stCooling = value;
    } else if (key == QLatin1String("selftest.argon")) {
        m_cfg.stArgon = value;
    } else if (key == QLatin1String("selftest")) {
        m_cfg.stOverall = value;
    } else if (key == QLatin1String("usb-result")) {
        m_cfg.usbResult = value;
    } else if (key == QLatin1String("update-file")) {
        m_cfg.updateFile = value;
    } else if (key == QLatin1String("block-size")) {
        const int v = toInt(1);
        if (ok && v <= 999) m_cfg.blockSize = v; else ok = false;
    } else if (key == QLatin1String("block-ms")) {
        const int v = toInt(1);
        if (ok) {
            m_cfg.blockMs = v;
            if (m_blockTimer->isActive())
                m_blockTimer->start(v);
        }
    } else if (key == QLatin1String("update-idle-ms")) {
        const int v = toInt(1);
        if (ok) m_cfg.updateIdleMs = v;
    } else if (key == QLatin1String("fail-segment")) {
        const int v = toInt(0);
        if (ok) m_cfg.failSegment = v;
    } else if (key == QLatin1String("fail-code")) {
        m_cfg.failCode = value;
    } else if (key == QLatin1String("end-temp")) {
        const double v = toDouble(0);
        if (ok) m_cfg.firing.endTemp = v;
    } else if (key == QLatin1String("cool-rate")) {
        const double v = toDouble(0.1);
        if (ok) m_cfg.firing.maxCoolRate = v;
    } else if (key == QLatin1String("maxrate")) {
        const int v = toInt(1);
        if (ok) m_cfg.maxRate = v;
    } else if (key == QLatin1String("code")) {
        m_cfg.code = value;
    } else if (key == QLatin1String("lang")) {
        m_cfg.lang = value;
    } else if (key == QLatin1String("unit")) {
        m_cfg.unit = value;
    } else if (key == QLatin1String("stick-programs")) {
        m_cfg.stickPrograms = value;
    } else if (key == QLatin1String("verbose")) {
        m_cfg.verbose = value != QLatin1String("0") && value != QLatin1String("off");
    } else {
        *error = QStringLiteral("unknown setting '%1'").arg(key);
        return false;
    }
    if (!ok)
        *error = QStringLiteral("bad value '%1' for %2").arg(value, key);
    return ok;
}

bool Furnace::execute(const QString& command, const QString& args, QString* error)
{
    const QStringList words = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto need = [&](int n) {
        if (words.size() < n) {
            *error = QStringLiteral("%1 needs %2 argument(s)").arg(command).arg(n);
            return false;
        }
        return true;
    };

    if (command == QLatin1String("send")) {
        if (!need(1))
            return false;
        queueItem(args);
    } else if (command == QLatin1String("frame")) {
        // One message right now with exactly these items ("$$"-joined, checksum added).
        QList<QByteArray> clean;
        const QByteArray raw = wire::unescape(args);
        for (int pos = 0; !raw.isEmpty();) {
            const int s = raw.indexOf("$$", pos);
            clean.append(raw.mid(pos, s < 0 ? -1 : s - pos));
            if (s < 0)
                break;
            pos = s + 2;
        }
        QByteArray bytes;
        QList<Poll> polls;
        buildMessage(clean, false, false, &bytes, &polls);
        logLine(QStringLiteral("SEND #%1 %2").arg(polls.first().seq).arg(wire::printable(polls.first().body)));
        transmit(bytes, polls, 0);
    } else if (command == QLatin1String("raw")) {
        m_link->send(wire::unescape(args));
    } else if (command == QLatin1String("fault")) {
        if (!need(1))
            return false;
        const QString kind = words.at(0);
        const QString a1 = words.value(1), a2 = words.value(2);
        int count = 1;
        if (kind == QLatin1String("off")) {
            m_faults = FaultState();
            m_pack = 0;
            m_silentUntil = 0;
        } else if (kind == QLatin1String("badcrc") || kind == QLatin1String("garbage") || kind == QLatin1String("strayst")
                   || kind == QLatin1String("truncate") || kind == QLatin1String("bytewise")) {
            if (!parseCount(a1, &count)) {
                *error = QStringLiteral("bad count '%1'").arg(a1);
                return false;
            }
            if (kind == QLatin1String("badcrc"))
                m_faults.badcrc = count;
            else if (kind == QLatin1String("garbage"))
                m_faults.garbage = count;
            else if (kind == QLatin1String("strayst"))
                m_faults.strayStx = count;
            else if (kind == QLatin1String("truncate"))
                m_faults.truncate = count;
            else {
                m_faults.split = count;
                m_faults.splitSize = 1;
            }
        } else if (kind == QLatin1String("split")) {
            bool ok = false;
            const int size = a1.toInt(&ok);
            if (!ok || size < 1 || !parseCount(a2, &count)) {
                *error = QStringLiteral("usage: fault split SIZE [COUNT]");
                return false;
            }
            m_faults.split = count;
            m_faults.splitSize = size;
        } else if (kind == QLatin1String("pack")) {
            bool ok = false;
            const int n = a1.isEmpty() ? 3 : a1.toInt(&ok);
            if ((!a1.isEmpty() && !ok) || n < 2) {
                *error = QStringLiteral("usage: fault pack N (N >= 2)");
                return false;
            }
            m_pack = n;
        } else if (kind == QLatin1String("silence")) {
            bool ok = false;
            const double s = a1.toDouble(&ok);
            if (!ok || s < 0) {
                *error = QStringLiteral("usage: fault silence SECONDS");
                return false;
            }
            m_silentUntil = m_real.elapsed() + qint64(s * 1000);
        } else {
            *error = QStringLiteral("unknown fault '%1'").arg(kind);
            return false;
        }
        event(QStringLiteral("fault %1").arg(args));
    } else if (command == QLatin1String("door")) {
        if (words.value(0) == QLatin1String("open"))
            moveDoor(true, QStringLiteral("furnace"));
        else if (words.value(0) == QLatin1String("close"))
            moveDoor(false, QStringLiteral("furnace"));
        else {
            *error = QStringLiteral("usage: door open|close");
            return false;
        }
    } else if (command == QLatin1String("error") || command == QLatin1String("reseterror")) {
        if (!need(1))
            return false;
        for (const QString& code : args.split(QLatin1Char(','))) {
            if (command == QLatin1String("error")) {
                m_activeErrors.prepend(code);
                m_errorHistory.prepend(code);
            } else {
                m_activeErrors.removeOne(code);
            }
        }
        queueItem(command + QStringLiteral("==") + args);
    } else if (command == QLatin1String("matchanged")) {
        if (!need(1))
            return false;
        m_pendingMaterial = args;
        queueItem(QStringLiteral("matchanged==") + args);
    } else if (command == QLatin1String("insulationmissing")) {
        m_insulationMissing = true;
        queueItem(QStringLiteral("insulationmissing"));
    } else if (command == QLatin1String("userinteraction") || command == QLatin1String("waitforuserinteraction")) {
        m_userInteraction = true;
        queueItem(QStringLiteral("waitforuserinteraction"));
    } else if (command == QLatin1String("argon")) {
        m_cfg.argon = words.value(0) != QLatin1String("off");
        queueItem(m_cfg.argon ? QStringLiteral("argon==True") : QStringLiteral("argon==False"));
    } else if (command == QLatin1String("stargon")) {
        queueItem(QStringLiteral("stargon==") + (args.isEmpty() ? QStringLiteral("fail") : args));
    } else if (command == QLatin1String("usb")) {
        const QString v = words.value(0);
        if (v == QLatin1String("plugged"))
            m_usbPlugged = true;
        else if (v == QLatin1String("unplugged"))
            m_usbPlugged = false;
        else if (v != QLatin1String("done") && v != QLatin1String("failed")) {
            *error = QStringLiteral("usage: usb plugged|unplugged|done|failed");
            return false;
        }
        queueItem(QStringLiteral("usb==") + v);
    } else if (command == QLatin1String("selftest")) {
        runSelftest();
    } else if (command == QLatin1String("initialstart")) {
        queueItem(QStringLiteral("initialstart"));
    } else if (command == QLatin1String("devicedata")) {
        sendDeviceData();
    } else if (command == QLatin1String("programs")) {
        sendAllPrograms();
    } else if (command == QLatin1String("list")) {
        for (const FurnaceProgram& p : m_memory.programs())
            logLine(QStringLiteral("PROGRAM %1").arg(p.toTransferText()));
        logLine(QStringLiteral("PROGRAMS %1").arg(m_memory.count()));
    } else if (command == QLatin1String("start")) {
        if (!need(1))
            return false;
        const int comma = args.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int preDry = comma < 0 ? 0 : args.mid(comma + 1).toInt(&ok);
        startFiring(comma < 0 || !ok ? args : args.left(comma), ok ? preDry : 0, QStringLiteral("furnace"));
    } else if (command == QLatin1String("stop")) {
        stopFiring();
    } else if (command == QLatin1String("fail")) {
        if (!m_firing.running()) {
            *error = QStringLiteral("no firing runs");
            return false;
        }
        if (!args.isEmpty()) {
            queueItem(QStringLiteral("error==") + args);
            m_activeErrors.prepend(args);
        }
        endFiring(false, QStringLiteral("by command"));
    } else if (command == QLatin1String("temp")) {
        bool ok = false;
        const double t = args.toDouble(&ok);
        if (!ok) {
            *error = QStringLiteral("usage: temp CELSIUS");
            return false;
        }
        m_temp = t;
        sendTemp();
    } else if (command == QLatin1String("clock")) {
        const QDateTime t = QDateTime::fromString(args, QStringLiteral("yyyyMMdd HHmm"));
        if (!t.isValid()) {
            *error = QStringLiteral("usage: clock YYYYMMDD HHMM");
            return false;
        }
        setClock(t);
        sendClock();
    } else if (command == QLatin1String("updateabandon")) {
        bool ok = false;
        const int blocks = words.value(0).toInt(&ok);
        if (words.value(0) == QLatin1String("off")) {
            m_updateAbandonAfter = -1;
        } else if (!ok || blocks < 0) {
            *error = QStringLiteral("usage: updateabandon BLOCKS, or updateabandon off");
            return false;
        } else {
            m_updateAbandonAfter = blocks;
        }
    } else if (command == QLatin1String("updatefault")) {
        if (words.value(0) == QLatin1String("off")) {
            m_updateFaults.clear();
        } else {
            UpdateSender::Fault f;
            bool ok = false;
            const int block = words.value(1).toInt(&ok);
            if (!UpdateSender::faultFromName(words.value(0), &f) || !ok || block < 0) {
                *error = QStringLiteral("usage: updatefault digest|drop|dup|swap|checksum|noise BLOCK, or updatefault off");
                return false;
            }
            m_updateFaults.insert(block, f);
        }
    } else if (command == QLatin1String("request")) {
        if (!need(1))
            return false;
        event(QStringLiteral("acting on local request '%1'").arg(args));
        handleRequest(args);
    } else if (command == QLatin1String("set")) {
        if (!need(2))
            return false;
        return setOption(words.at(0), args.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty), error);
    } else if (command == QLatin1String("stats")) {
        logLine(statsLine());
    } else if (command == QLatin1String("resetstats")) {
        resetStats();
    } else if (command == QLatin1String("save")) {
        saveState();
    } else {
        *error = QStringLiteral("unknown command '%1'").arg(command);
        return false;
    }
    return true;
}

} // namespace ovcsim
