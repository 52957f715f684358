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
// Each run starts a fresh simulator and panel; start-up figures are the median
// and the fastest run.

#include "benchcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

namespace {

using bench::findProgram;
using bench::freePort;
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

struct Run {
    double firstAnswerMs = -1;
    double firstPageMs = -1;
    qint64 rssKb = -1;
    double idleCpuPercent = -1;
    double idleSeconds = 0;
};

Run runOnce(int idleSeconds)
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
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const int idle = argc > 2 ? qMax(0, atoi(argv[2])) : 30;
    if (findProgram(QStringLiteral("furnacepanel")).isEmpty() || findProgram(QStringLiteral("ovcsim")).isEmpty()) {
        std::printf("bench_startup: furnacepanel or ovcsim not found below %s\n", FURNACE_BINARY_DIR);
        return 1;
    }

    QVector<double> answers, pages;
    QVector<double> rss;
    Run last;
    for (int i = 0; i < runs; ++i) {
        // The idle measurement once, in the last run.
        const Run r = runOnce(i == runs - 1 ? idle : 0);
        if (r.firstAnswerMs < 0) {
            std::printf("bench_startup: run %d: the panel did not come up\n", i + 1);
            return 1;
        }
        answers << r.firstAnswerMs;
        pages << r.firstPageMs;
        rss << double(r.rssKb);
        last = r;
    }
    const double answerRef = 1000.0; // the furnace's answer time-out
    std::printf("panel start-up, %d runs (offscreen, against the simulator)\n", runs);
    std::printf("  first answer (first frame)    : median %8.1f ms, fastest %8.1f ms, ref %6.0f ms, ratio %.2f\n",
                median(answers), *std::min_element(answers.begin(), answers.end()), answerRef,
                median(answers) / answerRef);
    std::printf("  first page (device data)      : median %8.1f ms, fastest %8.1f ms, ref %6.0f ms, ratio %.2f\n",
                median(pages), *std::min_element(pages.begin(), pages.end()), answerRef, median(pages) / answerRef);
    std::printf("  VmRSS after start-up          : median %8.0f kB\n", median(rss));
    if (last.idleCpuPercent >= 0)
        std::printf("  idle CPU (utime+stime)        : %8.2f %% of one core over %.0f s of polling every 200 ms\n",
                    last.idleCpuPercent, last.idleSeconds);
    return 0;
}
