/*
 * Helpers for benchmarks that drive the panel and the simulator as child processes: finding the
 * built programs, reading figures from /proc, running the panel under callgrind or counting its
 * system calls with strace, and building furnace frames. Sim reads the simulator's stdout into a
 * list of whole lines, each with a read time. waitFor and mark work on indexes into that list. A
 * caller takes mark() before sending a command and then searches from there, so that only the
 * command's own reply can match.
 */
#include "benchcommon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <algorithm>
#include <csignal>

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

namespace bench {

QString findProgram(const QString& name)
{
    // The environment variable wins over the compile-time default.
    const QString dir = qEnvironmentVariable("FURNACE_BINARY_DIR", QStringLiteral(FURNACE_BINARY_DIR));
    const QString direct = dir + QLatin1Char('/') + name;
    if (QFileInfo(direct).isExecutable())
        return direct;
    // The first match in the iterator's order is returned; an empty string means the program was
    // not found.
    QDirIterator it(dir, QStringList{name}, QDir::Files | QDir::Executable, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The probe closes on return, so the port is free again but not
    // reserved. A failed listen yields 0.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

qint64 residentKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void startPanel(QProcess& panel, const QString& serialPort, const QString& root, const QStringList& wrapper)
{
    QDir().mkpath(root + QStringLiteral("/home/pi/Downloads/build"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the panel run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    panel.setProcessEnvironment(env);
    panel.setWorkingDirectory(root + QStringLiteral("/home/pi/Downloads/build"));
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.setStandardOutputFile(QProcess::nullDevice());
    QStringList args{findProgram(QStringLiteral("furnacepanel")),
                     QStringLiteral("--serial-port"), serialPort, QStringLiteral("--root"), root,
                     QStringLiteral("--button-port"), QString::number(freePort())};
    // With a wrapper such as {valgrind, --tool=callgrind, …}, takeFirst makes valgrind the program
    // and the panel its first argument. With no wrapper the panel itself is the program.
    args = wrapper + args;
    const QString program = args.takeFirst();
    panel.start(program, args);
}

QStringList callgrindWrapper(const QString& outPattern, const QStringList& options)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    // An empty list makes startPanel run the panel unwrapped.
    if (valgrind.isEmpty())
        return {};
    return QStringList{valgrind, QStringLiteral("--tool=callgrind"), QStringLiteral("-q"),
                       QStringLiteral("--callgrind-out-file=") + outPattern}
           + options;
}

qint64 callgrindInstructions(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // "totals:" closes the file; "summary:" is its older name.
    qint64 total = -1;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith("totals:") || line.startsWith("summary:"))
            total = line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLongLong();
    }
    return total;
}

bool waitForCallgrindFile(const QString& file, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A file counts as ready only once its totals line can be read.
        if (callgrindInstructions(file) >= 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

SyscallCount::~SyscallCount()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.kill();
        m_proc.waitForFinished(2000);
    }
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

bool SyscallCount::start(qint64 pid)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return false;
    // The output file is named after the traced pid and removed first, so results from an earlier
    // run are not read.
    m_file = QDir::temp().filePath(QStringLiteral("bench-strace-%1.txt").arg(pid));
    QFile::remove(m_file);
    m_proc.setProcessChannelMode(QProcess::MergedChannels);
    m_proc.start(strace, {QStringLiteral("-c"), QStringLiteral("-f"), QStringLiteral("-o"), m_file,
                          QStringLiteral("-p"), QString::number(pid)});
    if (!m_proc.waitForStarted(5000))
        return false;
    // Attached once every thread of the process names its tracer.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_proc.state() == QProcess::Running) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        bool all = true;
        // Each thread's status line "TracerPid:\t1234" must show a nonzero tracer. Threads whose
        // status cannot be opened, for example because they have ended, are skipped. The loop also
        // stops if strace exits.
        for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(tasks.filePath(tid) + QStringLiteral("/status"));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = status.readAll();
            const int at = text.indexOf("TracerPid:");
            all = all && at >= 0 && text.mid(at + 10, text.indexOf('\n', at) - at - 10).trimmed() != "0";
        }
        if (all)
            return true;
        QThread::msleep(20);
    }
    return false;
}

bool SyscallCount::stop()
{
    if (m_proc.state() == QProcess::NotRunning)
        return false;
    ::kill(pid_t(m_proc.processId()), SIGINT);
    if (!m_proc.waitForFinished(10000))
        return false;
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // % time, seconds, usecs/call, calls, [errors,] syscall; the last line is the total.
    m_calls.clear();
    m_total = 0;
    bool any = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> cols = raw.simplified().split(' ');
        // Only table rows begin with a digit and have at least five columns; headers and dashed
        // lines are skipped. The call count is the fourth column and the name the last, whether an
        // errors column is present or not.
        if (cols.size() < 5 || cols.at(0).isEmpty() || !QChar(cols.at(0).at(0)).isDigit())
            continue;
        const QString name = QString::fromLatin1(cols.last());
        if (name == QLatin1String("total"))
            continue;
        const qint64 calls = cols.at(3).toLongLong();
        m_calls << qMakePair(name, calls);
        m_total += calls;
        any = true;
    }
    // A summary without rows gives -1, so stop returns false.
    if (!any)
        m_total = -1;
    std::sort(m_calls.begin(), m_calls.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return m_total >= 0;
}

QByteArray frame(const QList<QByteArray>& items)
{
    quint32 sum = 0;
    for (const QByteArray& item : items)
        for (const char c : item)
            sum += static_cast<unsigned char>(c);
    // Items {"a"}: the sum is 97, so the checksum is -97 and the frame is STX "a$$-97" ETX. A sum
    // that is a multiple of 256 gives "0".
    const int crc = -int(sum % 256);
    QByteArray f = "\x02";
    for (const QByteArray& item : items)
        f += item + "$$";
    f += QByteArray::number(crc) + "\x03";
    return f;
}

QString message(const QStringList& items)
{
    QList<QByteArray> bytes;
    for (const QString& item : items)
        bytes << item.toLatin1();
    // chopped(1) drops the ETX.
    return QString::fromLatin1(frame(bytes).chopped(1));
}

bool Sim::start(const QStringList& args)
{
    m_proc.setReadChannel(QProcess::StandardOutput);
    m_proc.start(findProgram(QStringLiteral("ovcsim")), args);
    if (!m_proc.waitForStarted(5000))
        return false;
    const int i = waitFor(QStringLiteral("^PTY "), 5000);
    if (i < 0)
        return false;
    // "PTY /dev/pts/3" yields "/dev/pts/3".
    m_pty = m_lines.at(i).mid(4).trimmed();
    return true;
}

Sim::~Sim()
{
    if (m_proc.state() != QProcess::NotRunning) {
        // The simulator is asked to quit first and is killed only if it has not finished within 3
        // s.
        m_proc.write("quit\n");
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
        m_proc.waitForFinished(1000);
    }
}

int Sim::waitFor(const QString& regex, int timeoutMs, int from)
{
    const QRegularExpression re(regex);
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        read();
        // The search runs from `from` on each pass. A timeout of 0 checks the lines read so far
        // once.
        for (int i = from; i < m_lines.size(); ++i)
            if (re.match(m_lines.at(i)).hasMatch())
                return i;
        if (deadline.hasExpired() || m_proc.state() == QProcess::NotRunning)
            return -1;
        // This waits at most 5 ms for more output before the next pass.
        m_proc.waitForReadyRead(5);
    }
}

int Sim::mark()
{
    read();
    return m_lines.size();
}

QMap<QString, qint64> Sim::stats()
{
    // Marking before sending keeps an older STATS line from matching.
    const int from = mark();
    command("stats");
    const int i = waitFor(QStringLiteral("^STATS "), 5000, from);
    QMap<QString, qint64> out;
    if (i < 0)
        return out;
    // "STATS polls=5 answered=5" gives polls → 5 and answered → 5. Pairs without a name before '='
    // are skipped.
    for (const QString& p : m_lines.at(i).mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(p.left(eq), p.mid(eq + 1).toLongLong());
    }
    return out;
}

void Sim::read()
{
    m_partial += m_proc.readAllStandardOutput();
    int nl;
    // A trailing incomplete line stays in m_partial until its newline arrives.
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(nl));
        // Lines read before the clock is started are stamped 0.
        m_stamps << (clock.isValid() ? clock.nsecsElapsed() : 0);
        m_partial.remove(0, nl + 1);
    }
    if (m_lineLimit > 0 && m_lines.size() > m_lineLimit) {
        // With a limit of 20000, the 20001st line drops the oldest 10000 lines, and every earlier
        // index shifts down by 10000.
        const int drop = m_lineLimit / 2;
        m_lines.erase(m_lines.begin(), m_lines.begin() + drop);
        m_stamps.erase(m_stamps.begin(), m_stamps.begin() + drop);
    }
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The first field of /proc/loadavg is the one-minute average.
    return f.readAll().split(' ').first().toDouble();
}

} // namespace bench
