/*
 * Runs the simulator, and optionally the panel program, as child processes and turns the
 * simulator's standard output into a growing list of lines that every wait searches. readSim
 * splits buffered bytes at newlines and holds an incomplete last line in m_partial until its
 * newline arrives; pump, the waits and stop all call it. Each wait reads new output, searches
 * m_lines from an index, and pumps 10 ms between tries until its scaled timeout. start has to
 * succeed before startPanel, because the panel is given the pty path taken from the simulator's
 * PTY line.
 */
#include "ovcsimprocess.h"

#include "testenv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

// Runs in the child before the program is executed, so the death signal is tied to the test
// process; on other systems nothing is set.
void BoundChildProcess::setupChildProcess()
{
#ifdef Q_OS_LINUX
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
}

OvcSimProcess::OvcSimProcess(QObject* parent) : QObject(parent)
{
    connect(&m_sim, &QProcess::readyReadStandardOutput, this, &OvcSimProcess::readSim);
    m_sim.setReadChannel(QProcess::StandardOutput);
    // Standard output and error of the panel arrive merged; once the buffer passes 200000 bytes
    // only the last 100000 are kept, so trimming happens about once per 100000 new bytes instead
    // of on every read.
    m_panel.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_panel, &QProcess::readyRead, this, [this] {
        m_panelOutput += m_panel.readAll();
        // Keep only the recent output.
        if (m_panelOutput.size() > 200000)
            m_panelOutput.remove(0, m_panelOutput.size() - 100000);
    });
}

OvcSimProcess::~OvcSimProcess() { stop(2000); }

bool OvcSimProcess::start(const QStringList& simArgs, int timeoutMs)
{
    timeoutMs = testenv::scaled(timeoutMs);
    const QString program = testenv::builtProgram(QStringLiteral("ovcsim"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("ovcsim is not built in %1").arg(testenv::binaryDir());
        return false;
    }
    m_sim.start(program, simArgs);
    if (!m_sim.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("ovcsim did not start: %1").arg(m_sim.errorString());
        return false;
    }
    const int idx = waitForLine(QStringLiteral("^PTY "), timeoutMs);
    if (idx < 0) {
        m_error = QStringLiteral("ovcsim printed no PTY line; stderr: %1")
                      .arg(QString::fromLocal8Bit(m_sim.readAllStandardError()));
        return false;
    }
    // The text after "PTY " is the device path handed to the panel.
    m_pty = m_lines.at(idx).mid(4).trimmed();
    return true;
}

bool OvcSimProcess::startPanel(const QStringList& extraArgs)
{
    const QString program = testenv::builtProgram(QStringLiteral("furnacepanel"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("furnacepanel is not built in %1").arg(testenv::binaryDir());
        return false;
    }
    // The root folder is made once and kept across panel restarts, so files written by an earlier
    // panel are still there for the next.
    if (!m_root) {
        m_root = std::make_unique<QTemporaryDir>();
        if (!m_root->isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return false;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_panel.setProcessEnvironment(env);
    // The panel runs in its program folder below the root, as on the device;
    // its log files ("../logs") then stay inside the temporary folder too.
    const QString workDir = m_root->filePath(QStringLiteral("home/pi/Downloads/build"));
    QDir().mkpath(workDir);
    m_panel.setWorkingDirectory(workDir);
    m_panel.start(program, QStringList{QStringLiteral("--serial-port"), m_pty, QStringLiteral("--root"), m_root->path()}
                               + extraArgs);
    // This timeout is fixed and not scaled like the others.
    if (!m_panel.waitForStarted(10000)) {
        m_error = QStringLiteral("furnacepanel did not start: %1").arg(m_panel.errorString());
        return false;
    }
    return true;
}

void OvcSimProcess::stopPanel()
{
    if (m_panel.state() == QProcess::NotRunning)
        return;
    // A polite SIGTERM first, and only a kill after 3 s without an exit.
    m_panel.terminate();
    if (!m_panel.waitForFinished(3000)) {
        m_panel.kill();
        m_panel.waitForFinished(3000);
    }
}

int OvcSimProcess::stop(int timeoutMs)
{
    stopPanel();
    // If the simulator has already ended, its exit code is returned, or -1 after a crash.
    if (m_sim.state() == QProcess::NotRunning)
        return m_sim.exitStatus() == QProcess::NormalExit ? m_sim.exitCode() : -1;
    command(QStringLiteral("quit"));
    QElapsedTimer t;
    t.start();
    while (m_sim.state() != QProcess::NotRunning && t.elapsed() < timeoutMs)
        pump(20);
    if (m_sim.state() != QProcess::NotRunning) {
        m_sim.kill();
        m_sim.waitForFinished(3000);
        return -1;
    }
    // Reads the last output that arrived between the final pump and the exit.
    readSim();
    return m_sim.exitStatus() == QProcess::NormalExit ? m_sim.exitCode() : -1;
}

void OvcSimProcess::command(const QString& line)
{
    // Commands are dropped when the simulator is not running; each one ends with a newline.
    if (m_sim.state() == QProcess::Running)
        m_sim.write(line.toUtf8() + '\n');
}

void OvcSimProcess::readSim()
{
    m_partial += m_sim.readAllStandardOutput();
    int nl;
    // Example: a buffer "REQ a\nREQ b\nRE" yields two lines and keeps "RE".
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(nl));
        m_partial.remove(0, nl + 1);
    }
}

QStringList OvcSimProcess::requests(int from) const
{
    QStringList out;
    for (int i = qMax(0, from); i < m_lines.size(); ++i)
        if (m_lines.at(i).startsWith(QLatin1String("REQ ")))
            out << m_lines.at(i).mid(4);
    return out;
}

int OvcSimProcess::findLine(const QRegularExpression& re, int from, bool requestsOnly) const
{
    for (int i = qMax(0, from); i < m_lines.size(); ++i) {
        const QString& l = m_lines.at(i);
        if (requestsOnly) {
            if (l.startsWith(QLatin1String("REQ ")) && re.match(l.mid(4)).hasMatch())
                return i;
        } else if (re.match(l).hasMatch()) {
            return i;
        }
    }
    return -1;
}

void OvcSimProcess::pump(int ms)
{
    QDeadlineTimer deadline(ms);
    // The do-while runs at least one round even when ms is 0; the 5 ms wait or sleep keeps the
    // loop from spinning the CPU.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (m_sim.state() == QProcess::Running)
            m_sim.waitForReadyRead(5);
        else
            QThread::msleep(5);
        readSim();
    } while (!deadline.hasExpired());
}

int OvcSimProcess::waitForLine(const QString& regex, int timeoutMs, int from)
{
    timeoutMs = testenv::scaled(timeoutMs);
    const QRegularExpression re(regex);
    QElapsedTimer t;
    t.start();
    for (;;) {
        readSim();
        const int i = findLine(re, from, false);
        // A line that is already present returns before any pump; once the time is over, the last
        // search result is still returned.
        if (i >= 0 || t.elapsed() > timeoutMs)
            return i;
        pump(10);
    }
}

int OvcSimProcess::waitForRequest(const QString& regex, int timeoutMs, int from)
{
    timeoutMs = testenv::scaled(timeoutMs);
    const QRegularExpression re(regex);
    QElapsedTimer t;
    t.start();
    for (;;) {
        readSim();
        const int i = findLine(re, from, true);
        if (i >= 0 || t.elapsed() > timeoutMs)
            return i;
        pump(10);
    }
}

int OvcSimProcess::waitForAnswerTo(int sendLine, int timeoutMs)
{
    timeoutMs = testenv::scaled(timeoutMs);
    // Messages are counted from the connection on: the poll that was waiting for
    // the panel then is the first one answered after CONNECTED.
    int connected = -1;
    // Searches back from sendLine (clamped to the last line) for the latest CONNECTED.
    for (int i = qMin(sendLine, int(m_lines.size()) - 1); i >= 0 && connected < 0; --i)
        if (m_lines.at(i) == QLatin1String("CONNECTED"))
            connected = i;
    if (connected < 0 || sendLine >= m_lines.size())
        return -1;
    // Example: CONNECTED at 10 and SEND lines at 12 and 15 with sendLine 15 give needed 3, so the
    // third settling line after CONNECTED is returned.
    int needed = 1;
    for (int i = connected + 1; i <= sendLine; ++i)
        if (m_lines.at(i).startsWith(QLatin1String("SEND #")))
            ++needed;
    QElapsedTimer t;
    t.start();
    for (;;) {
        readSim();
        int settled = 0;
        // The count restarts at CONNECTED on each pass; a DISCONNECTED line anywhere after it
        // gives -1, whether or not the answer had come before.
        for (int i = connected + 1; i < m_lines.size(); ++i) {
            const QString& l = m_lines.at(i);
            if (l.startsWith(QLatin1String("DISCONNECTED")))
                return -1;
            // A late answer found no message waiting for it: it settles none.
            if (l.startsWith(QLatin1String("LATE ")))
                --settled;
            if (l.startsWith(QLatin1String("ANSWER ")) || l.startsWith(QLatin1String("NOANSWER #"))
                || l.startsWith(QLatin1String("BADCRC ")))
                ++settled;
            if (settled >= needed)
                return i;
        }
        if (t.elapsed() > timeoutMs)
            return -1;
        pump(10);
    }
}

QMap<QString, qint64> OvcSimProcess::stats(int timeoutMs)
{
    // The mark is taken before the command, so an older STATS line cannot be matched.
    const int from = mark();
    command(QStringLiteral("stats"));
    const int i = waitForLine(QStringLiteral("^STATS "), timeoutMs, from);
    QMap<QString, qint64> out;
    if (i < 0)
        return out;
    const QStringList parts = m_lines.at(i).mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        const int eq = p.indexOf(QLatin1Char('='));
        // Tokens without '=' or with an empty key are skipped; a value that is not a number
        // becomes 0 through toLongLong.
        if (eq > 0)
            out.insert(p.left(eq), p.mid(eq + 1).toLongLong());
    }
    return out;
}

QString OvcSimProcess::tail(int n) const
{
    // An n larger than the line count gives all lines.
    return m_lines.mid(qMax(0, m_lines.size() - n)).join(QLatin1Char('\n'));
}

QString OvcSimProcess::panelLog() const
{
    if (!m_root)
        return QString();
    QDir dir(m_root->filePath(QStringLiteral("home/pi/Downloads/logs")));
    QString text;
    // Time with Reversed puts the oldest modified file first; files that cannot be opened are
    // skipped.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile f(fi.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}
