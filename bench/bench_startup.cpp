// Start-up, memory and idle load of the real panel program, run headless
// (QT_QPA_PLATFORM=offscreen) against the furnace simulator on a pseudo-terminal.
//
//   bench_startup [runs] [idle seconds]          (default 5 runs, 30 s idle)
//
// Figures:
// * first answer: from starting the furnacepanel process to the first answer
//   frame the simulator receives. The window is shown before the event loop
//   starts, and the loop paints it (offscreen) in its first pass, in the same
//   pass that reads the waiting poll: so this is the time to the first painted
//   frame, give or take one event-loop pass. The poll is already waiting when
//   the panel starts. Reference: the time the furnace waits for an answer
//   before it counts the message as missing (1000 ms).
// * first page: from process start to the panel's first page report
//   ("guistate==1", the device-data page that replaces the start-up screen
//   once the device data has arrived). Reference: the same 1000 ms answer time.
// * VmRSS after start-up: resident memory once the start-up data (device data,
//   13 programs, the count) has been taken in and the page is up.
// * idle CPU: utime + stime of the panel over the idle seconds while the
//   furnace polls every 200 ms with nothing but the periodic temperature, as a
//   percentage of one core.
// * painted window (X server): with Xvfb installed, every run is repeated on a
//   real X server (Xvfb, one screen of 800 x 480, black root window, no window
//   manager) with the panel on the xcb platform: from process start to the
//   moment the screen is no longer black in the middle band, i.e. the panel's
//   window has been mapped and its first frame painted. Reference: 500 ms.
// * instructions to the first painted frame: once, with valgrind installed, the
//   panel runs under valgrind --tool=callgrind (offscreen, on a line where the
//   furnace stays silent) until its first frame is painted (the end of the first
//   QBackingStore::flush): the instructions the program executed up to then,
//   user space. Exact, whatever the load of the machine.
// Each run starts a fresh simulator and panel; start-up figures are the median,
// the spread (fastest .. slowest) and every run's value. The load average of
// the machine is printed with them. With 0 runs only the instruction count is
// taken.

#include "benchcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#ifdef FURNACE_HAVE_XCB
#include <xcb/xcb.h>
#endif

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

namespace {

using bench::findProgram;
using bench::freePort;
using bench::loadAverage;
using bench::residentKb;
using bench::Sim;

// utime + stime in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// A private X server for the painted-window figure.
class XServer
{
public:
    ~XServer()
    {
#ifdef FURNACE_HAVE_XCB
        if (m_conn)
            xcb_disconnect(m_conn);
#endif
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(3000))
                m_proc.kill();
            m_proc.waitForFinished(1000);
        }
    }
    bool start()
    {
#ifdef FURNACE_HAVE_XCB
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // -displayfd: the server picks a free display and writes its number.
        m_proc.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("800x480x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-br")});
        QByteArray number;
        QDeadlineTimer deadline(10000);
        while (!number.contains('\n') && !deadline.hasExpired() && m_proc.state() != QProcess::NotRunning) {
            m_proc.waitForReadyRead(200);
            number += m_proc.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        m_conn = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (!m_conn || xcb_connection_has_error(m_conn))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        return true;
#else
        return false;
#endif
    }
    QString display() const { return m_display; }
    // Whether the middle band of the screen shows anything but black.
    bool painted()
    {
#ifdef FURNACE_HAVE_XCB
        xcb_get_image_cookie_t c = xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 232, 800, 16, ~0u);
        xcb_get_image_reply_t* r = xcb_get_image_reply(m_conn, c, nullptr);
        if (!r)
            return false;
        const uint8_t* data = xcb_get_image_data(r);
        const int len = xcb_get_image_data_length(r);
        bool any = false;
        for (int i = 0; i < len && !any; ++i)
            any = data[i] != 0;
        free(r);
        return any;
#else
        return false;
#endif
    }

private:
    QProcess m_proc;
    QString m_display;
#ifdef FURNACE_HAVE_XCB
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
#endif
};

struct Run {
    double paintedMs = -1;
    double firstAnswerMs = -1;
    double firstPageMs = -1;
    qint64 rssKb = -1;
    double idleCpuPercent = -1;
    double idleSeconds = 0;
};

Run runOnce(int idleSeconds, XServer* x = nullptr)
{
    Run r;
    QTemporaryDir root;
    const QString workDir = root.path() + QStringLiteral("/home/pi/Downloads/build");
    QDir().mkpath(workDir);
    Sim sim;
    sim.clock.start();
    // The simulator keeps its first poll waiting on the line until it is
    // answered: started before the panel, it measures the panel alone.
    if (!sim.start({QStringLiteral("--poll-ms"), QStringLiteral("200"), QStringLiteral("--answer-ms"),
                    QStringLiteral("5000"), QStringLiteral("--quiet"), QStringLiteral("ANSWER,SEND,REQ tofavorite")}))
        return r;
    sim.waitFor(QStringLiteral("^NEVER$"), 500);
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (x) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x->display());
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    panel.setProcessEnvironment(env);
    panel.setWorkingDirectory(workDir);
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.setStandardOutputFile(QProcess::nullDevice());
    const int from = sim.mark();
    const qint64 started = sim.clock.nsecsElapsed();
    panel.start(findProgram(QStringLiteral("furnacepanel")),
                {QStringLiteral("--serial-port"), sim.pty(), QStringLiteral("--root"), root.path(),
                 QStringLiteral("--button-port"), QString::number(freePort())});
    if (!panel.waitForStarted(10000))
        return r;
    if (x) {
        QDeadlineTimer deadline(30000);
        while (!x->painted() && !deadline.hasExpired())
            QThread::msleep(2);
        if (deadline.hasExpired())
            return r;
        r.paintedMs = (sim.clock.nsecsElapsed() - started) / 1e6;
    }
    const int connected = sim.waitFor(QStringLiteral("^CONNECTED$"), 30000, from);
    const int page = sim.waitFor(QStringLiteral("^REQ guistate==1$"), 30000, from);
    if (connected < 0 || page < 0)
        return r;
    r.firstAnswerMs = (sim.stampOf(connected) - started) / 1e6;
    r.firstPageMs = (sim.stampOf(page) - started) / 1e6;
    // Settled: the programs and the count are in, and the self-test that starts
    // 7 s after the device data has run.
    sim.waitFor(QStringLiteral("^NEVER$"), 10000);
    r.rssKb = residentKb(panel.processId());
    if (idleSeconds > 0) {
        const double cpu0 = cpuSeconds(panel.processId());
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < idleSeconds * 1000LL) {
            sim.waitFor(QStringLiteral("^NEVER$"), 200);
        }
        const double cpu1 = cpuSeconds(panel.processId());
        r.idleSeconds = t.elapsed() / 1000.0;
        r.idleCpuPercent = 100.0 * (cpu1 - cpu0) / r.idleSeconds;
    }
    panel.terminate();
    if (!panel.waitForFinished(3000)) {
        panel.kill();
        panel.waitForFinished(2000);
    }
    return r;
}

// Instructions from the start of the panel to the end of its first painted
// frame, counted by callgrind; -1 when valgrind is missing or the frame never came.
qint64 startupInstructions()
{
    QTemporaryDir root;
    const QString out = root.path() + QStringLiteral("/callgrind.out.%p");
    const QStringList wrapper = bench::callgrindWrapper(out, {QStringLiteral("--dump-after=QBackingStore::flush*")});
    if (wrapper.isEmpty())
        return -1;
    // A line on which the furnace stays silent: the count is the panel's alone.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return -1;
    QProcess panel;
    bench::startPanel(panel, QString::fromLocal8Bit(ptsname(master)), root.path(), wrapper);
    qint64 instructions = -1;
    if (panel.waitForStarted(10000)) {
        const QString first = QString(out).replace(QStringLiteral("%p"), QString::number(panel.processId()))
                              + QStringLiteral(".1");
        if (bench::waitForCallgrindFile(first, 300000))
            instructions = bench::callgrindInstructions(first);
        panel.kill();
        panel.waitForFinished(10000);
    }
    ::close(master);
    return instructions;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(0, atoi(argv[1])) : 5;
    const int idle = argc > 2 ? qMax(0, atoi(argv[2])) : 30;
    if (findProgram(QStringLiteral("furnacepanel")).isEmpty() || findProgram(QStringLiteral("ovcsim")).isEmpty()) {
        std::printf("bench_startup: furnacepanel or ovcsim not found below %s\n", FURNACE_BINARY_DIR);
        return 1;
    }

    if (runs == 0) {
        const qint64 n = startupInstructions();
        std::printf("  instructions to the first painted frame (callgrind, offscreen): %lld\n", n);
        return n < 0 ? 1 : 0;
    }
    QVector<double> answers, pages, painted;
    QVector<double> rss;
    Run last;
    const double loadBefore = loadAverage();
    for (int i = 0; i < runs; ++i) {
        // The idle measurement once, in the last run.
        const Run r = runOnce(i == runs - 1 ? idle : 0);
        if (r.firstAnswerMs < 0) {
            std::printf("bench_startup: run %d: the panel did not come up\n", i + 1);
            return 1;
        }
        std::printf("run %d (offscreen): first answer %.1f ms, first page %.1f ms, VmRSS %lld kB, load %.2f\n", i + 1,
                    r.firstAnswerMs, r.firstPageMs, r.rssKb, loadAverage());
        answers << r.firstAnswerMs;
        pages << r.firstPageMs;
        rss << double(r.rssKb);
        last = r;
    }
    XServer x;
    const bool haveX = x.start();
    if (haveX) {
        for (int i = 0; i < runs; ++i) {
            const Run r = runOnce(0, &x);
            if (r.paintedMs < 0) {
                std::printf("bench_startup: run %d: the window was not painted on the X server\n", i + 1);
                return 1;
            }
            std::printf("run %d (X server %s): painted window %.1f ms, first answer %.1f ms, load %.2f\n", i + 1,
                        qPrintable(x.display()), r.paintedMs, r.firstAnswerMs, loadAverage());
            painted << r.paintedMs;
        }
    }
    const qint64 instructions = qEnvironmentVariable("BENCH_STARTUP_CALLGRIND") == QLatin1String("0")
                                    ? -1 : startupInstructions();
    const double loadAfter = loadAverage();
    const double answerRef = 1000.0; // the furnace's answer time-out
    const double paintRef = 500.0;   // start-up to a painted window
    auto lo = [](const QVector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    auto hi = [](const QVector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("panel start-up, %d runs (offscreen, against the simulator), load average %.2f before, %.2f after\n",
                runs, loadBefore, loadAfter);
    if (haveX)
        std::printf("  painted window (Xvfb 800x480) : median %8.1f ms, spread %8.1f .. %8.1f ms, ref %6.0f ms, "
                    "ratio %.2f\n", median(painted), lo(painted), hi(painted), paintRef, median(painted) / paintRef);
    else
        std::printf("  painted window (Xvfb 800x480) : not measured (no Xvfb or no xcb)\n");
    if (instructions >= 0)
        std::printf("  instructions to the first painted frame (callgrind, offscreen): %lld\n", instructions);
    else
        std::printf("  instructions to the first painted frame: not measured "
                    "(no valgrind, or BENCH_STARTUP_CALLGRIND=0)\n");
    std::printf("  first answer (first frame)    : median %8.1f ms, spread %8.1f .. %8.1f ms, ref %6.0f ms, ratio %.2f\n",
                median(answers), lo(answers), hi(answers), answerRef, median(answers) / answerRef);
    std::printf("  first page (device data)      : median %8.1f ms, spread %8.1f .. %8.1f ms, ref %6.0f ms, ratio %.2f\n",
                median(pages), lo(pages), hi(pages), answerRef, median(pages) / answerRef);
    std::printf("  VmRSS after start-up          : median %8.0f kB, spread %8.0f .. %8.0f kB\n", median(rss), lo(rss),
                hi(rss));
    if (last.idleCpuPercent >= 0)
        std::printf("  idle CPU (utime+stime)        : %8.2f %% of one core over %.0f s of polling every 200 ms\n",
                    last.idleCpuPercent, last.idleSeconds);
    return 0;
}
