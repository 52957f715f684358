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
    // A panel that may still be in update mode skips the messages it has no
    // requests for: one poll at a time then, each answered or timed out before
    // the next, or later answers would be paired with the messages before theirs.
    if (m_panelUpdating && !m_outstanding.isEmpty())
        return;
    if (!m_connected && m_cfg.waitPanel) {
        // Nobody answers yet: keep one poll waiting on the line until it is
        // answered or times out. Replacing it earlier would leave a poll the
        // panel never saw in the queue of awaited answers, and every later
        // answer would then be matched to the message before its own.
        if (!m_outstanding.isEmpty())
            return;
        m_link->discardUnread();
        // A panel that ended before it ever answered must not keep the next one out.
        m_link->releasePanelEnd();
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
            items.append(wire::encodeOutgoing(QStringLiteral("temp==%1").arg(qRound(measured()) + 273)));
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
        const QByteArray lost = wire::frame(wire::buildBody({QByteArray("temp==") + QByteArray::number(qRound(measured()) + 273)}));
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
    // Until then it already waits from the moment it was queued: bytes nobody
    // reads may never get out, and a panel that went away must still show up
    // as missing answers.
    const qint64 now = m_real.elapsed();
    QList<Link::Mark> marks;
    for (Poll p : polls) {
        p.sentAt = now;
        m_outstanding.append(p);
        const qint64 seq = p.seq;
        marks.append({p.endOffset, [this, seq] {
                          for (Poll& q : m_outstanding)
                              if (q.seq == seq)
                                  q.sentAt = m_real.elapsed();
                      }});
    }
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
        m_panelUpdating = false;
        // The panel gets everything again when it comes back, and the line is
        // free for it even if this one ended without closing it.
        m_out.clear();
        m_link->releasePanelEnd();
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
        // Without a status only from a panel that is still in update mode.
        const bool panelUpdating = m_panelUpdating && status.isEmpty();
        if (!status.isEmpty())
            m_panelUpdating = false;
        if (status.isEmpty() && !panelUpdating)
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
            if (status != p.expected && !panelUpdating) {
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
                    m_panelUpdating = true;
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

} // namespace ovcsim
