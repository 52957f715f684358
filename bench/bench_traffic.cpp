// Resident memory of the real panel program before and after an hour's worth
// of furnace traffic, compressed in time, run headless against the simulator.
//
//   bench_traffic [messages] [poll ms]        (default 18000 messages, 5 ms)
//
// An hour of operation is 18,000 messages (the furnace polls every 200 ms) and
// one hour on the furnace clock. Here the messages come every 5 ms and the
// simulator runs firings and its clock fast enough (--speed) that the furnace
// clock also advances by one hour: firings run one after the other (with
// progress reports, end time and temperature), the furnace switches pages now
// and then, reports and withdraws errors and moves its door.
// Printed: VmRSS after start-up, VmRSS after the traffic, the change, and the
// simulator's answer counters (every message must have been answered).

#include "benchcommon.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#ifndef FURNACE_BINARY_DIR
#define FURNACE_BINARY_DIR "."
#endif

using bench::findProgram;
using bench::residentKb;
using bench::Sim;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int messages = argc > 1 ? qMax(100, atoi(argv[1])) : 18000;
    const int pollMs = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    if (findProgram(QStringLiteral("furnacepanel")).isEmpty() || findProgram(QStringLiteral("ovcsim")).isEmpty()) {
        std::printf("bench_traffic: furnacepanel or ovcsim not found below %s\n", FURNACE_BINARY_DIR);
        return 1;
    }
    const double seconds = messages * pollMs / 1000.0;
    const double speed = 3600.0 * messages / 18000.0 / seconds; // the furnace clock runs the same hour

    QTemporaryDir root;
    Sim sim;
    sim.setLineLimit(20000); // only the recent lines matter here
    if (!sim.start({QStringLiteral("--poll-ms"), QString::number(pollMs), QStringLiteral("--answer-ms"),
                    QStringLiteral("1500"), QStringLiteral("--speed"), QString::number(speed, 'f', 1),
                    QStringLiteral("--quiet"), QStringLiteral("ANSWER,SEND,REQ guistate,REQ tofavorite,EVENT temp")})) {
        std::printf("bench_traffic: the simulator did not start\n");
        return 1;
    }
    QProcess panel;
    bench::startPanel(panel, sim.pty(), root.path());
    if (!panel.waitForStarted(10000) || sim.waitFor(QStringLiteral("^REQ hfresend$|^CONNECTED$"), 30000) < 0) {
        std::printf("bench_traffic: the panel did not come up\n");
        return 1;
    }
    sim.waitFor(QStringLiteral("^NEVER$"), 12000); // start-up data and self-test
    const qint64 pid = panel.processId();
    const qint64 rssStart = residentKb(pid);
    sim.command("resetstats");

    // The furnace's side of the hour: firings back to back, page switches,
    // errors and the door, spread over the run.
    const QList<QByteArray> program{"start Speed 1500,0", "send guistate==3", "error 1202", "send guistate==18",
                                    "reseterror 1202", "door open", "door close", "send guistate==4",
                                    "error 30303", "reseterror 30303", "send guistate==9", "send guistate==17"};
    QElapsedTimer t;
    t.start();
    int step = 0;
    int firings = 0;
    int from = sim.mark();
    while (t.elapsed() < seconds * 1000.0 && panel.state() == QProcess::Running) {
        const QByteArray& c = program.at(step++ % program.size());
        if (c.startsWith("start")) {
            // A new firing once the last one has ended.
            if (firings > 0 && sim.waitFor(QStringLiteral("^EVENT firing .*(succeeded|stopped|failed)"), 0, from) < 0) {
                sim.waitFor(QStringLiteral("^NEVER$"), 500);
                continue;
            }
            from = sim.mark();
            ++firings;
        }
        sim.command(c);
        sim.waitFor(QStringLiteral("^NEVER$"), 500);
    }
    sim.waitFor(QStringLiteral("^NEVER$"), 3000);
    const bool running = panel.state() == QProcess::Running;
    const qint64 rssEnd = running ? residentKb(pid) : -1;
    const QMap<QString, qint64> s = sim.stats();
    panel.terminate();
    if (!panel.waitForFinished(3000))
        panel.kill();

    std::printf("panel memory over an hour of furnace traffic (%d messages every %d ms, furnace clock x%.1f, %d firings)\n",
                messages, pollMs, speed, firings);
    std::printf("  VmRSS after start-up          : %8lld kB\n", rssStart);
    std::printf("  VmRSS after the hour          : %8lld kB\n", rssEnd);
    std::printf("  change                        : %+8lld kB (%+.1f %%)\n", rssEnd - rssStart,
                rssStart > 0 ? 100.0 * double(rssEnd - rssStart) / double(rssStart) : 0.0);
    std::printf("  messages %lld, answered %lld, unanswered %lld, wrong status %lld, bad frames %lld\n",
                s.value(QStringLiteral("polls")), s.value(QStringLiteral("answered")),
                s.value(QStringLiteral("unanswered")), s.value(QStringLiteral("wrongstatus")),
                s.value(QStringLiteral("badframe")) + s.value(QStringLiteral("badcrc")));
    return running ? 0 : 1;
}
