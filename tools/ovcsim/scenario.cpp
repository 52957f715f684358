/*
 * Runs scenario lines one after the other, handling the control words itself and handing every
 * other word to the furnace's execute(). run() loops over the buffered lines until a step asks to
 * wait. A wait ends in one of two ways: the single-shot timer fires (onTimeout), or a new
 * event-log line arrives (onLine). Either way, run() is started again. Expectations search the
 * shared EventLog by absolute index. There are two cursors, one for "expect" (request lines only)
 * and one for "expectline" (any line), so each check uses up its match and a later check cannot
 * match the same line again. finished() is emitted after close() once the last line has run, or at
 * the first failure when stopOnFailure is set.
 */
#include "scenario.h"

#include "eventlog.h"
#include "furnace.h"

#include <QTimer>

namespace ovcsim {

namespace {
// A reject passes only when its time runs out, so it always waits its full timeout; the shorter
// default keeps scenarios moving.
const int defaultExpectMs = 5000;
const int defaultRejectMs = 1000;

// "REGEX [TIMEOUT_MS]": a last word of digits is the timeout.
void splitTimeout(const QString& args, QString* pattern, int* ms, int fallback)
{
    // Example: "REQ start 2000" gives pattern "REQ start" and 2000 ms. "temp 900" is also split,
    // into pattern "temp" and 900 ms. "-5" or a single word stays whole as the pattern and gets
    // the fallback.
    const int space = args.lastIndexOf(QLatin1Char(' '));
    bool ok = false;
    const int v = space < 0 ? 0 : args.mid(space + 1).toInt(&ok);
    if (space > 0 && ok && v >= 0) {
        *pattern = args.left(space).trimmed();
        *ms = v;
    } else {
        *pattern = args;
        *ms = fallback;
    }
}
} // namespace

// Both cursors start at the oldest line the log still holds, so expectations can match lines
// logged before the runner was made.
ScenarioRunner::ScenarioRunner(Furnace* furnace, const QString& source, bool stopOnFailure, QObject* parent)
    : QObject(parent), m_furnace(furnace), m_source(source), m_stopOnFailure(stopOnFailure)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ScenarioRunner::onTimeout);
    connect(&EventLog::instance(), &EventLog::lineAdded, this, &ScenarioRunner::onLine);
    m_cursorRequests = m_cursorLines = EventLog::instance().firstIndex();
}

void ScenarioRunner::addLines(const QStringList& lines)
{
    m_lines += lines;
    // run() is queued through the event loop, not called here, so the new lines run after the
    // caller returns. During a wait they stay in m_lines until the wait ends.
    if (m_wait == Wait::None)
        QTimer::singleShot(0, this, &ScenarioRunner::run);
}

void ScenarioRunner::close()
{
    m_closed = true;
    // Kicks run() even when every line has already run, so that finished() can still be emitted.
    if (m_wait == Wait::None)
        QTimer::singleShot(0, this, &ScenarioRunner::run);
}

void ScenarioRunner::run()
{
    // Keeps a nested call from starting a second loop while one is going.
    if (m_running || m_done)
        return;
    m_running = true;
    // The loop stops when a step sets a wait, when the runner is done, or when the buffered lines
    // run out.
    while (m_wait == Wait::None && !m_done && m_lineNo < m_lines.size()) {
        const QString line = m_lines.at(m_lineNo++).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        step(line);
    }
    m_running = false;
    // Finishing needs close(), so an interactive runner stays alive between typed lines.
    if (m_wait == Wait::None && !m_done && m_closed && m_lineNo >= m_lines.size()) {
        m_done = true;
        Q_EMIT finished(m_failures == 0);
    }
}

// m_lineNo was already advanced past the line being run, so it is that line's 1-based number. With
// stopOnFailure, any pending wait is dropped and the timer is stopped, so no timeout follows.
void ScenarioRunner::fail(const QString& text)
{
    ++m_failures;
    logLine(QStringLiteral("EXPECT FAILED %1 (%2 line %3)").arg(text, m_source).arg(m_lineNo));
    if (m_stopOnFailure) {
        m_done = true;
        m_wait = Wait::None;
        m_timer->stop();
        Q_EMIT finished(false);
    }
}

// The scan starts no earlier than the oldest line still held. In request mode only "REQ " lines
// count, and the regex sees the text after that prefix. Otherwise lines starting with "EXPECT "
// are skipped, because they carry the pattern texts of earlier checks. Returns the first hit.
bool ScenarioRunner::scanFrom(qint64 from, qint64* hit) const
{
    const EventLog& log = EventLog::instance();
    for (qint64 i = qMax(from, log.firstIndex()); i < log.endIndex(); ++i) {
        const QString& l = log.at(i);
        if (m_requestsOnly) {
            if (l.startsWith(QLatin1String("REQ ")) && m_re.match(l.mid(4)).hasMatch()) {
                *hit = i;
                return true;
            }
        } else if (!l.startsWith(QLatin1String("EXPECT ")) && m_re.match(l).hasMatch()) {
            *hit = i;
            return true;
        }
    }
    return false;
}

bool ScenarioRunner::step(const QString& line)
{
    const int space = line.indexOf(QLatin1Char(' '));
    const QString cmd = space < 0 ? line : line.left(space);
    const QString args = space < 0 ? QString() : line.mid(space + 1).trimmed();

    if (cmd == QLatin1String("expect") || cmd == QLatin1String("expectline") || cmd == QLatin1String("reject")) {
        QString pattern;
        int ms = 0;
        // The fallback depends on the command: 1000 ms for reject, 5000 ms otherwise.
        splitTimeout(args, &pattern, &ms, cmd == QLatin1String("reject") ? defaultRejectMs : defaultExpectMs);
        m_re = QRegularExpression(pattern);
        // An empty pattern would match any line, so it is a failure like an invalid regex. The
        // runner then goes on, unless fail() ended it.
        if (pattern.isEmpty() || !m_re.isValid()) {
            fail(QStringLiteral("bad pattern '%1'").arg(pattern));
            return true;
        }
        // Only "expectline" looks at every line; "expect" and "reject" look at request lines only.
        m_requestsOnly = cmd != QLatin1String("expectline");
        m_waitText = QStringLiteral("%1 %2").arg(cmd, pattern);
        if (cmd == QLatin1String("reject")) {
            // A reject ignores the cursors and looks only at lines logged from now on. It fails at
            // the first match and passes when the timer runs out.
            m_rejectFrom = EventLog::instance().endIndex();
            m_wait = Wait::Reject;
            m_timer->start(ms);
            return false;
        }
        qint64& cursor = m_requestsOnly ? m_cursorRequests : m_cursorLines;
        qint64 hit = 0;
        // Lines already logged are checked first. Example: cursor 10 and a match at 12 move the
        // cursor to 13, so repeating the same expect needs a newer line.
        if (scanFrom(cursor, &hit)) {
            cursor = hit + 1;
            logLine(QStringLiteral("EXPECT ok %1").arg(m_waitText));
            return true;
        }
        m_wait = Wait::Expect;
        m_timer->start(ms);
        return false;
    }
    if (cmd == QLatin1String("wait")) {
        bool ok = false;
        const int ms = args.toInt(&ok);
        // "wait 0" is valid and still goes through the timer, so the next line runs from the event
        // loop.
        if (!ok || ms < 0) {
            fail(QStringLiteral("bad wait '%1'").arg(args));
            return true;
        }
        m_wait = Wait::Timer;
        m_timer->start(ms);
        return false;
    }
    if (cmd == QLatin1String("mark")) {
        // Later expectations only look at what happens from now on.
        m_cursorRequests = m_cursorLines = EventLog::instance().endIndex();
        return true;
    }
    if (cmd == QLatin1String("help")) {
        for (const char* l :
             {"control: expect REGEX [MS] | expectline REGEX [MS] | reject REGEX [MS] | mark | wait MS |",
              "         assert STAT OP N | echo TEXT | quit [CODE]",
              "line:    send ITEM | frame ITEMS | raw TEXT | fault badcrc|bytewise|garbage|strayst|truncate [COUNT] |",
              "         fault split SIZE [COUNT] | fault pack [N] | fault silence S | fault off",
              "device:  door open|close | error CODES | reseterror CODES | matchanged MATERIAL | insulationmissing |",
              "         userinteraction | argon on|off | stargon RESULT | usb plugged|unplugged|done|failed |",
              "         selftest | initialstart | devicedata | temp C | clock YYYYMMDD HHMM",
              "firing:  start NAME[,MIN] | stop | fail [CODE] | programs | list",
              "update:  updatefault digest|drop|dup|swap|checksum|noise BLOCK | updatefault off |",
              "         updateabandon BLOCKS | updateabandon off",
              "other:   request TEXT | set KEY VALUE | stats | resetstats | save   (details: README.md)"})
            logLine(QStringLiteral("HELP ") + QLatin1String(l));
        return true;
    }
    if (cmd == QLatin1String("echo")) {
        logLine(QStringLiteral("ECHO ") + args);
        return true;
    }
    if (cmd == QLatin1String("assert")) {
        const QStringList w = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QMap<QString, qint64> stats = m_furnace->stats().toMap();
        bool ok = false;
        const qint64 v = w.value(2).toLongLong(&ok);
        // Wrong word count, an unknown stat name and a non-integer number all count as a single
        // failure.
        if (w.size() != 3 || !stats.contains(w.at(0)) || !ok) {
            fail(QStringLiteral("bad assert '%1' (assert STAT OP NUMBER)").arg(args));
            return true;
        }
        const qint64 s = stats.value(w.at(0));
        const QString& op = w.at(1);
        // An unknown operator counts as a failed assertion, not a bad assert, and the report shows
        // the stat's current value.
        const bool good = op == QLatin1String("==") ? s == v
                          : op == QLatin1String("!=") ? s != v
                          : op == QLatin1String("<")  ? s < v
                          : op == QLatin1String("<=") ? s <= v
                          : op == QLatin1String(">")  ? s > v
                          : op == QLatin1String(">=") ? s >= v
                                                      : false;
        if (good)
            logLine(QStringLiteral("EXPECT ok assert %1 (%2)").arg(args).arg(s));
        else
            fail(QStringLiteral("assert %1 (%2 is %3)").arg(args, w.at(0)).arg(s));
        return true;
    }
    if (cmd == QLatin1String("quit")) {
        bool ok = false;
        const int code = args.toInt(&ok);
        Q_EMIT quitRequested(ok ? code : -1);
        return true;
    }
    QString error;
    // Furnace command errors are only logged. They neither count as failures nor stop the runner.
    if (!m_furnace->execute(cmd, args, &error))
        logLine(QStringLiteral("ERROR %1 (%2 line %3)").arg(error, m_source).arg(m_lineNo));
    return true;
}

// Runs for every new log line but acts only while an expect or reject is waiting.
void ScenarioRunner::onLine(const QString& text)
{
    Q_UNUSED(text)
    if (m_wait == Wait::Expect) {
        // Earlier lines were looked at already: only the new one counts.
        qint64& cursor = m_requestsOnly ? m_cursorRequests : m_cursorLines;
        qint64 hit = 0;
        if (scanFrom(qMax(cursor, EventLog::instance().endIndex() - 1), &hit)) {
            cursor = hit + 1;
            m_wait = Wait::None;
            m_timer->stop();
            logLine(QStringLiteral("EXPECT ok %1").arg(m_waitText));
            // Continuing through the event loop keeps run() out of the log's signal emission.
            QTimer::singleShot(0, this, &ScenarioRunner::run);
        }
    } else if (m_wait == Wait::Reject) {
        qint64 hit = 0;
        if (scanFrom(qMax(m_rejectFrom, EventLog::instance().endIndex() - 1), &hit)) {
            m_wait = Wait::None;
            m_timer->stop();
            // With stopOnFailure, fail() has already ended the runner, so the queued run() returns
            // at once.
            fail(QStringLiteral("%1: got '%2'").arg(m_waitText, EventLog::instance().at(hit)));
            QTimer::singleShot(0, this, &ScenarioRunner::run);
        }
    }
}

void ScenarioRunner::onTimeout()
{
    // The wait is cleared before run() so the loop can go on. A timer wait just ends, an expect
    // fails, and a reject passes.
    const Wait w = m_wait;
    m_wait = Wait::None;
    if (w == Wait::Expect)
        fail(QStringLiteral("%1: timed out").arg(m_waitText));
    else if (w == Wait::Reject)
        logLine(QStringLiteral("EXPECT ok %1").arg(m_waitText));
    run();
}

} // namespace ovcsim
