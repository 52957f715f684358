// Answer latency and CPU per poll of the real panel program on a pseudo-terminal,
// run headless (QT_QPA_PLATFORM=offscreen). The benchmark plays a small furnace
// itself, so that it can stamp the bytes where they cross the line:
//
//   bench_latency [polls] [gap ms] [runs]          (default 3000 polls, 5 ms, 1 run)
//
// It starts the panel on the slave side of a pty pair, sends empty polls until
// the panel answers, hands over the device data (the panel leaves its start-up
// screen), answers the self-test the panel then asks for as passed (the panel
// shows its main menu), then sends `polls` messages of four items
// (temperature, date, time, end time), one at a time: each is written in one
// piece, and the next goes out `gap ms` after the last byte of the answer.
//
// Figures per run:
// * latency: from the moment the last byte of a message is written into the
//   line to the moment the last byte (ETX) of the panel's answer is read:
//   min, median, p99, max. Reference: the time the message itself takes on the
//   serial line at 115200 baud (8N1, 10 bits a byte); a pty has no baud rate.
// * CPU per poll: the panel's CPU time (all its threads, from
//   /proc/<pid>/task/*/schedstat, nanoseconds) over the polls, divided by
//   their number; it includes the panel's own periodic work between polls.
// * the load average of the machine when the run ended (the machine may be
//   shared; figures from a loaded machine have a long tail).
// * the floor: right after each run, the same polls answered by a plain echo
//   (poll, read, write; no event loop, no log) on a fresh line. Its CPU per
//   poll and tail are what any program pays on this machine at that moment.
// Exact figures, which do not depend on the machine's load:
// * BENCH_LATENCY_STRACE=1: the system calls of the panel (all threads) over
//   the polls, counted by strace -c attached after start-up, per poll.
// * BENCH_LATENCY_CALLGRIND=1: the panel runs under valgrind --tool=callgrind;
//   the counters are zeroed before the polls and dumped after them: the
//   instructions (user space) per poll. Answers may take up to 20 s then
//   (BENCH_LATENCY_ANSWER_MS).
// BENCH_LATENCY_CALLGRIND_KEEP=FILE keeps the dump of the polls (callgrind_annotate).
// Both include what the panel does between the polls (its once-a-second page
// report, timers), shared out over the polls.
// BENCH_LATENCY_STILL=1 keeps the temperature the same in every poll: nothing
// changes on screen, so the CPU per poll is the message alone, without the
// repaint a new reading costs.
// With several runs, each run starts a fresh panel; the last lines give the
// median and the spread (min..max) of the run figures.

#include "benchcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

namespace {

using bench::findProgram;
using bench::frame;
using bench::loadAverage;

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// CPU time of all threads of a process, in nanoseconds.
qint64 cpuNs(qint64 pid)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid) + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').first().toLongLong();
    }
    return total;
}

// The furnace end of the line.
class Line
{
public:
    ~Line()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool open()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return false;
        m_name = QString::fromLocal8Bit(ptsname(m_master));
        // Raw from the start (no echo of a poll the panel has not yet opened the
        // line for), and held open so that the line stays up between the panel's
        // openings.
        m_slave = ::open(m_name.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (m_slave < 0)
            return false;
        termios t;
        tcgetattr(m_slave, &t);
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
        return true;
    }
    QString name() const { return m_name; }
    int slave() const { return m_slave; }
    bool write(const QByteArray& bytes)
    {
        const char* p = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(m_master, p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                pollfd w{m_master, POLLOUT, 0};
                ::poll(&w, 1, 100);
                continue;
            }
            if (n <= 0)
                return false;
            p += n;
            left -= n;
        }
        return true;
    }
    // Reads until an ETX; returns the time of the read that brought it, or -1
    // after timeoutMs.
    qint64 readAnswer(int timeoutMs, QByteArray* answer)
    {
        const qint64 deadline = nowNs() + qint64(timeoutMs) * 1000000;
        for (;;) {
            const int etx = m_pending.indexOf('\x03');
            if (etx >= 0) {
                const int stx = m_pending.lastIndexOf('\x02', etx);
                if (answer)
                    *answer = m_pending.mid(stx < 0 ? 0 : stx, etx + 1 - (stx < 0 ? 0 : stx));
                m_pending.remove(0, etx + 1);
                return m_lastRead;
            }
            const qint64 left = deadline - nowNs();
            if (left <= 0)
                return -1;
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, int(left / 1000000) + 1) <= 0)
                continue;
            char buf[512];
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            m_lastRead = nowNs();
            if (n > 0)
                m_pending.append(buf, int(n));
        }
    }
    // Waits until the panel has been silent for quietMs, and forgets what came:
    // a slow panel (under valgrind) may still answer polls it read late.
    void settle(int quietMs)
    {
        for (;;) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, quietMs) <= 0)
                break;
            char buf[512];
            if (::read(m_master, buf, sizeof buf) <= 0)
                break;
        }
        m_pending.clear();
    }
    // Forgets everything not yet taken: bytes already read, bytes waiting to be
    // read, and a message the panel has not read (a panel that was not yet
    // listening must not answer a backlog of polls later).
    void drop()
    {
        tcflush(m_master, TCIOFLUSH);
        char buf[512];
        while (::read(m_master, buf, sizeof buf) > 0) {
        }
        m_pending.clear();
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_name;
    QByteArray m_pending;
    qint64 m_lastRead = 0;
};

struct Run {
    bool ok = false;
    int polls = 0;
    int frameBytes = 0;
    QVector<double> latencyUs;
    double cpuPerPollUs = -1;
    double load = -1;
    double syscallsPerPoll = -1;
    QString syscalls; // the most frequent, with their counts
    double instructionsPerPoll = -1;
};

// Sends the polls and stamps their answers; fills the latencies, the CPU per
// poll of process `pid`, the frame size and the load. False when the line fails
// or an answer is missing or wrong.
bool measurePolls(Line& line, qint64 pid, int polls, int gapMs, int answerMs, Run& r)
{
    // BENCH_LATENCY_STILL: the temperature stays the same, so that the polls
    // change nothing on screen (the cost of a message without its repaint).
    const bool still = qEnvironmentVariableIsSet("BENCH_LATENCY_STILL");
    const qint64 cpu0 = cpuNs(pid);
    r.latencyUs.reserve(polls);
    for (int i = 0; i < polls; ++i) {
        const int celsius = still ? 900 : 800 + (i % 700);
        const int minutes = 90 - (i / 60) % 90;
        const QByteArray msg = frame({"temp==" + QByteArray::number(celsius + 273),
                                      "date==20230517",
                                      "time==" + QByteArray::number(1000 + (i / 60) % 60),
                                      "esttime==" + QByteArray::number(10 + minutes / 60) + ":"
                                          + QByteArray::number(10 + minutes % 50)});
        r.frameBytes = qMax(r.frameBytes, msg.size());
        // Stamped before the write: a benchmark descheduled right after writing
        // would otherwise report too short a time.
        const qint64 sent = nowNs();
        if (!line.write(msg))
            return false;
        QByteArray answer;
        const qint64 got = line.readAnswer(answerMs, &answer);
        if (got < 0) {
            std::printf("bench_latency: poll %d: no answer within %d ms\n", i + 1, answerMs);
            return false;
        }
        if (!answer.startsWith("\x02" "ack")) {
            std::printf("bench_latency: poll %d: answer %s\n", i + 1, answer.constData());
            return false;
        }
        r.latencyUs << (got - sent) / 1000.0;
        if (gapMs > 0)
            usleep(useconds_t(gapMs) * 1000);
    }
    r.cpuPerPollUs = (cpuNs(pid) - cpu0) / 1000.0 / polls;
    r.polls = polls;
    r.load = loadAverage();
    return true;
}

// The same polls answered by the least a program can do on this machine: a
// child process that waits for the line (poll), reads it and writes the
// panel's answer, one system call each, no event loop, no log. Its figures are
// the machine's floor at the time of the run (system calls on a virtual
// machine, the scheduler of a loaded one), against which the panel's are read.
Run runFloor(int polls, int gapMs)
{
    Run r;
    Line line;
    if (!line.open())
        return r;
    // Built before the fork: the child makes system calls only.
    const QByteArray ack = frame({"ack"});
    const pid_t child = fork();
    if (child < 0)
        return r;
    if (child == 0) {
        const int fd = line.slave();
        char buf[4096];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, -1) <= 0)
                continue;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0 && memchr(buf, '\x03', size_t(n)) && ::write(fd, ack.constData(), size_t(ack.size())) < 0)
                _exit(1);
        }
    }
    r.ok = measurePolls(line, child, polls, gapMs, 1000, r);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return r;
}

Run runOnce(int polls, int gapMs)
{
    Run r;
    const bool callgrind = qEnvironmentVariableIsSet("BENCH_LATENCY_CALLGRIND");
    const bool strace = qEnvironmentVariableIsSet("BENCH_LATENCY_STRACE");
    // BENCH_LATENCY_ANSWER_MS: a longer answer time for a panel under valgrind.
    const int answerMs = qEnvironmentVariableIntValue("BENCH_LATENCY_ANSWER_MS") > 0
                             ? qEnvironmentVariableIntValue("BENCH_LATENCY_ANSWER_MS")
                             : (callgrind ? 20000 : 1000);
    QTemporaryDir root;
    const QString callgrindOut = root.path() + QStringLiteral("/callgrind.out.%p");
    QStringList wrapper;
    if (callgrind) {
        wrapper = bench::callgrindWrapper(callgrindOut);
        if (wrapper.isEmpty()) {
            std::printf("bench_latency: valgrind not found\n");
            return r;
        }
    }
    Line line;
    if (!line.open()) {
        std::printf("bench_latency: no pseudo-terminal\n");
        return r;
    }
    QProcess panel;
    bench::startPanel(panel, line.name(), root.path(), wrapper);
    if (!panel.waitForStarted(10000))
        return r;

    // Empty polls until the panel answers.
    const QByteArray empty = frame({});
    bool connected = false;
    for (int i = 0; i < 120 && !connected; ++i) {
        line.write(empty);
        connected = line.readAnswer(qMax(1000, answerMs / 4), nullptr) >= 0;
        if (!connected)
            line.drop();
    }
    line.settle(qMax(300, answerMs / 4));
    if (!connected) {
        std::printf("bench_latency: the panel did not answer\n");
        return r;
    }
    // Device data: the panel leaves its start-up screen; then no programs. The
    // door is reported closed, as in a firing: a hot chamber behind an open
    // door would put the over-temperature warning over the main menu.
    const QList<QList<QByteArray>> startup{
        {"name==F100", "serialno==123456", "hwver==2.1", "swver==4.0.2"},
        {"date==20230517", "time==0930", "temp==298", "maxrate==60"},
        {"lang==deutsch", "unit==c", "ophours==120", "doorclosed"},
        {"hfcount==0"}};
    bool selftest = false;
    for (const auto& items : startup) {
        line.write(frame(items));
        QByteArray answer;
        line.readAnswer(answerMs * 2, &answer);
        selftest = selftest || answer.contains("redost");
        usleep(20000);
    }
    // The panel starts its self-test some seconds after the device data; the
    // furnace answers it as passed, and the panel goes on to its main menu,
    // where the polls find it (the header shows temperature and clock).
    for (int i = 0; i < 300 && !selftest; ++i) {
        line.write(empty);
        QByteArray answer;
        line.readAnswer(answerMs * 2, &answer);
        selftest = answer.contains("redost");
        usleep(100000);
    }
    if (!selftest) {
        std::printf("bench_latency: the panel did not start its self-test\n");
        return r;
    }
    for (const auto& items : QList<QList<QByteArray>>{{"stdoor==pass", "stheater==pass", "stcooling==pass"},
                                                      {"st==pass"}}) {
        line.write(frame(items));
        line.readAnswer(answerMs * 2, nullptr);
        usleep(50000);
    }
    // Let the page report timer and the first paint settle.
    for (int i = 0; i < 20; ++i) {
        line.write(empty);
        line.readAnswer(answerMs * 2, nullptr);
        usleep(50000);
    }
    line.settle(qMax(300, answerMs / 4));
    const qint64 pid = panel.processId();
    // Under valgrind --tool=callgrind: count the instructions of the polls alone.
    if (callgrind)
        QProcess::execute(QStringLiteral("callgrind_control"), {QStringLiteral("-z"), QString::number(pid)});
    bench::SyscallCount syscalls;
    if (strace && !syscalls.start(pid)) {
        std::printf("bench_latency: strace could not attach to the panel\n");
        return r;
    }
    const bool measured = measurePolls(line, pid, polls, gapMs, answerMs, r);
    if (strace && syscalls.stop()) {
        r.syscallsPerPoll = double(syscalls.total()) / polls;
        QStringList top;
        for (const auto& c : syscalls.calls().mid(0, 8))
            top << QStringLiteral("%1 %2").arg(c.first).arg(c.second);
        r.syscalls = top.join(QStringLiteral(", "));
    }
    if (callgrind) {
        QProcess::execute(QStringLiteral("callgrind_control"), {QStringLiteral("-d"), QString::number(pid)});
        const QString dump = QString(callgrindOut).replace(QStringLiteral("%p"), QString::number(pid)) + ".1";
        if (bench::waitForCallgrindFile(dump, 30000)) {
            r.instructionsPerPoll = double(bench::callgrindInstructions(dump)) / polls;
            // BENCH_LATENCY_CALLGRIND_KEEP=FILE keeps the dump for callgrind_annotate.
            const QString keep = qEnvironmentVariable("BENCH_LATENCY_CALLGRIND_KEEP");
            if (!keep.isEmpty()) {
                QFile::remove(keep);
                QFile::copy(dump, keep);
            }
        }
    }
    if (!measured)
        return r;
    r.ok = true;
    panel.terminate();
    if (!panel.waitForFinished(3000)) {
        panel.kill();
        panel.waitForFinished(2000);
    }
    return r;
}

double quantile(QVector<double> v, double q)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    const int i = qBound(0, int(q * (v.size() - 1) + 0.5), v.size() - 1);
    return v.at(i);
}

void spread(const char* name, const QVector<double>& v, const char* unit, double ref = 0)
{
    const double med = quantile(v, 0.5);
    const double lo = *std::min_element(v.begin(), v.end());
    const double hi = *std::max_element(v.begin(), v.end());
    std::printf("  %-26s: median %9.1f %s, spread %9.1f .. %9.1f %s", name, med, unit, lo, hi, unit);
    if (ref > 0)
        std::printf(", %5.1f %% of the line time", 100.0 * med / ref);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int polls = argc > 1 ? qMax(10, atoi(argv[1])) : 3000;
    const int gapMs = argc > 2 ? qMax(0, atoi(argv[2])) : 5;
    const int runs = argc > 3 ? qMax(1, atoi(argv[3])) : 1;
    if (findProgram(QStringLiteral("furnacepanel")).isEmpty()) {
        std::printf("bench_latency: furnacepanel not found below %s\n", FURNACE_BINARY_DIR);
        return 1;
    }
    std::printf("answer latency on a pty, %d runs of %d four-item polls, %d ms apart (load before: %.2f)\n", runs,
                polls, gapMs, loadAverage());
    QVector<double> meds, p99s, maxs, cpus, loads, floorP99s, floorCpus, syscallRuns, instructionRuns;
    double lineUs = 0;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(polls, gapMs);
        if (!r.ok) {
            std::printf("bench_latency: run %d failed\n", i + 1);
            return 1;
        }
        // 8N1: ten bits a byte at 115200 baud.
        lineUs = r.frameBytes * 10.0 * 1e6 / 115200.0;
        const double mn = quantile(r.latencyUs, 0.0), med = quantile(r.latencyUs, 0.5),
                     p99 = quantile(r.latencyUs, 0.99), mx = quantile(r.latencyUs, 1.0);
        std::printf("run %d: %d polls of %d bytes, line time %.1f us, load %.2f\n", i + 1, r.polls, r.frameBytes,
                    lineUs, r.load);
        std::printf("  latency last byte in -> last answer byte: min %.1f us, median %.1f us, p99 %.1f us, "
                    "max %.1f us\n", mn, med, p99, mx);
        std::printf("  ratio to the line time: median %.3f, p99 %.3f, max %.3f\n", med / lineUs, p99 / lineUs,
                    mx / lineUs);
        std::printf("  CPU per poll: %.1f us\n", r.cpuPerPollUs);
        if (r.syscallsPerPoll >= 0) {
            std::printf("  system calls per poll: %.2f (strace -c, %d polls; %s)\n", r.syscallsPerPoll, r.polls,
                        qPrintable(r.syscalls));
            syscallRuns << r.syscallsPerPoll;
        }
        if (r.instructionsPerPoll >= 0) {
            std::printf("  instructions per poll: %.0f (callgrind, user space, %d polls)\n", r.instructionsPerPoll,
                        r.polls);
            instructionRuns << r.instructionsPerPoll;
        }
        meds << med;
        p99s << p99;
        maxs << mx;
        cpus << r.cpuPerPollUs;
        loads << r.load;
        if (qEnvironmentVariableIsSet("BENCH_LATENCY_CALLGRIND") || qEnvironmentVariableIsSet("BENCH_LATENCY_STRACE"))
            continue; // exact figures need no floor
        const Run f = runFloor(polls, gapMs);
        if (f.ok) {
            std::printf("  floor, a plain echo on the same line: median %.1f us, p99 %.1f us, CPU per poll %.1f us\n",
                        quantile(f.latencyUs, 0.5), quantile(f.latencyUs, 0.99), f.cpuPerPollUs);
            floorP99s << quantile(f.latencyUs, 0.99);
            floorCpus << f.cpuPerPollUs;
        }
    }
    std::printf("summary over %d runs (line time %.1f us):\n", runs, lineUs);
    spread("latency median", meds, "us", lineUs);
    spread("latency p99", p99s, "us", lineUs);
    spread("latency max", maxs, "us", lineUs);
    spread("CPU per poll", cpus, "us");
    if (!floorCpus.isEmpty()) {
        spread("floor p99 (plain echo)", floorP99s, "us", lineUs);
        spread("floor CPU (plain echo)", floorCpus, "us");
    }
    if (!syscallRuns.isEmpty())
        spread("system calls per poll", syscallRuns, "  ");
    if (!instructionRuns.isEmpty())
        spread("instructions per poll", instructionRuns, "  ");
    spread("load average", loads, "  ");
    std::printf("goals: CPU per poll < 50 us, p99 < 40 %% of the line time\n");
    return 0;
}
