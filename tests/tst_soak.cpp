// Short soak: the real panel against the furnace simulator for about 20 seconds
// of random but valid furnace traffic (temperatures, page commands, errors,
// door and material events, USB results, self-tests, programs, firings that
// run, stop and fail) and line faults. The panel must stay up and answer every
// message with a valid frame and the status it deserves. The long form, with
// the memory figures, is scripts/soak.

#include "ovcsimprocess.h"
#include "panelfixture.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {
qint64 residentKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The program the process runs: the panel itself, or the emulator that runs it
// (scripts/test-device --full), whose own memory then counts in its figures.
QString programOf(qint64 pid)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
}
} // namespace

class TstSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomTrafficAndFaults();
};

void TstSoak::randomTrafficAndFaults()
{
    OvcSimProcess sim;
    QVERIFY2(sim.start({QStringLiteral("--poll-ms"), QStringLiteral("40"), QStringLiteral("--answer-ms"),
                        QString::number(testenv::scaled(1500)), QStringLiteral("--speed"), QStringLiteral("120"), QStringLiteral("--usb"),
                        QStringLiteral("--set"), QStringLiteral("usb-ms=200"), QStringLiteral("--set"),
                        QStringLiteral("selftest-ms=100"), QStringLiteral("--set"), QStringLiteral("door-ms=300"),
                        QStringLiteral("--quiet"), QStringLiteral("ANSWER ack,REQ guistate")}),
             qPrintable(sim.errorText()));
    QVERIFY2(sim.startPanel({QStringLiteral("--button-port"), QString::number(testenv::freeLoopbackPort())}),
             qPrintable(sim.errorText()));
    QVERIFY2(sim.waitForLine(QStringLiteral("^CONNECTED$"), 20000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForLine(QStringLiteral("^SEND #\\d+ .*hfcount==\\d+"), 20000) >= 0, qPrintable(sim.tail()));

    // The programs the furnace holds, for firings started from its side.
    const int listed = sim.mark();
    sim.command(QStringLiteral("list"));
    QVERIFY(sim.waitForLine(QStringLiteral("^PROGRAMS "), 5000, listed) >= 0);
    QStringList names;
    const QRegularExpression nameRe(QStringLiteral("^PROGRAM \\[metainfo\\];name=([^;]*);"));
    for (int i = listed; i < sim.lines().size(); ++i) {
        const QRegularExpressionMatch m = nameRe.match(sim.lines().at(i));
        if (m.hasMatch())
            names << m.captured(1);
    }
    QVERIFY(!names.isEmpty());

    // SOAK_SEED repeats a run.
    bool fixed = false;
    const quint32 seedEnv = qEnvironmentVariable("SOAK_SEED").toUInt(&fixed);
    const quint32 seed = fixed ? seedEnv : QRandomGenerator::global()->generate() % 1000000;
    qInfo("seed %u", seed);
    QRandomGenerator rng(seed);
    auto pick = [&rng](const QStringList& from) { return from.at(int(rng.bounded(from.size()))); };
    auto num = [&rng](int lo, int hi) { return QString::number(lo + int(rng.bounded(hi - lo + 1))); };
    const QStringList codes{QStringLiteral("101"), QStringLiteral("1202"), QStringLiteral("30303"), QStringLiteral("12")};
    const QList<QPair<int, std::function<QString()>>> actions{
        {10, [&] { return QStringLiteral("send temp==") + num(293, 1873); }},
        {8, [&] { return QStringLiteral("send guistate==") + num(0, 26); }},
        {4, [&] { return QStringLiteral("error ") + pick(codes); }},
        {2, [&] { return QStringLiteral("reseterror ") + pick(codes); }},
        // A new firing from the furnace's side replaces the running one.
        {3, [&] { return QStringLiteral("stop\nstart ") + pick(names) + QStringLiteral(",") + pick({"0", "0", "15"}); }},
        {2, [&] { return QStringLiteral("stop"); }},
        {1, [&] { return QStringLiteral("fail 101"); }},
        {3, [&] { return QStringLiteral("door ") + pick({"open", "close"}); }},
        {1, [&] { return QStringLiteral("request movedoor"); }},
        {1, [&] { return QStringLiteral("matchanged ") + pick({"argon", "zirkon"}); }},
        {1, [&] { return QStringLiteral("insulationmissing"); }},
        {1, [&] { return QStringLiteral("userinteraction"); }},
        {2, [&] { return QStringLiteral("usb ") + pick({"plugged", "done", "failed"}); }},
        {1, [&] { return QStringLiteral("request ") + pick({"save", "load", "backup"}); }},
        {1, [&] { return QStringLiteral("selftest"); }},
        {1, [&] { return QStringLiteral("programs"); }},
        {1, [&] { return QStringLiteral("send unit==") + pick({"c", "f"}); }},
        {1, [&] { return QStringLiteral("send hfcount==") + num(0, 30); }},
        {2, [&] { return QStringLiteral("send hpinfo==") + pick(names) + QStringLiteral(";") + num(0, 200)
                         + QStringLiteral(";") + num(1, 3) + QStringLiteral(";") + pick({"heat", "hold"}); }},
        {1, [&] { return QStringLiteral("fault bytewise ") + num(1, 4); }},
        {1, [&] { return QStringLiteral("fault split ") + num(1, 9) + QStringLiteral(" ") + num(1, 4); }},
        {1, [&] { return QStringLiteral("fault pack ") + num(2, 4); }},
        {1, [&] { return QStringLiteral("fault garbage ") + num(1, 4); }},
        {1, [&] { return QStringLiteral("fault strayst ") + num(1, 2); }},
        {1, [&] { return QStringLiteral("fault truncate ") + num(1, 2); }},
        {1, [&] { return QStringLiteral("fault badcrc ") + num(1, 2); }},
        {1, [&] { return QStringLiteral("fault silence 0.") + num(3, 9); }},
    };
    int total = 0;
    for (const auto& a : actions)
        total += a.first;

    sim.command(QStringLiteral("resetstats"));
    const qint64 pid = sim.panelProcess()->processId();
    const qint64 rssStart = residentKb(pid);
    QElapsedTimer clock;
    clock.start();
    QStringList sent;
    while (clock.elapsed() < 18000 && sim.panelRunning()) {
        int r = int(rng.bounded(total));
        for (const auto& a : actions) {
            if (r < a.first) {
                sent << a.second();
                sim.command(sent.last());
                break;
            }
            r -= a.first;
        }
        sim.pump(50 + int(rng.bounded(250)));
    }
    sim.pump(2000); // the last faults and pauses pass
    QVERIFY2(sim.panelRunning(), qPrintable(QStringLiteral("the panel ended; last commands: %1\n%2")
                                                 .arg(sent.mid(sent.size() - 10).join(QStringLiteral(" | ")),
                                                      QString::fromLocal8Bit(sim.panelOutput().right(2000)))));
    const qint64 rssEnd = residentKb(pid);
    const QMap<QString, qint64> s = sim.stats();
    QStringList figures;
    for (auto it = s.cbegin(); it != s.cend(); ++it)
        figures << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    qInfo("%d commands; %s; VmRSS %lld kB -> %lld kB", int(sent.size()), qPrintable(figures.join(QLatin1Char(' '))),
          rssStart, rssEnd);

    const QStringList trouble = sim.lines().filter(QRegularExpression(QStringLiteral("^(PROBLEM|NOANSWER|BADFRAME|BADCRC|LATE)")));
    const QString info = QStringLiteral("seed %1: ").arg(seed) + figures.join(QLatin1Char(' ')) + QStringLiteral("\n")
                         + trouble.mid(0, 20).join(QLatin1Char('\n')) + QStringLiteral("\n") + sim.tail(20);
    QVERIFY2(s.value(QStringLiteral("polls")) > 100, qPrintable(info));
    // Answers still on their way when the counters are read: three polls' worth,
    // more under emulation.
    const int inFlight = qMax(3, testenv::scaled(3 * 40) / 40);
    QVERIFY2(s.value(QStringLiteral("answered")) >= s.value(QStringLiteral("polls")) - inFlight, qPrintable(info));
    for (const char* counter : {"unanswered", "late", "badframe", "badcrc", "wrongstatus"})
        QVERIFY2(s.value(QLatin1String(counter)) == 0, qPrintable(QStringLiteral("%1: ").arg(QLatin1String(counter)) + info));
    for (const QString& line : trouble)
        qInfo("%s", qPrintable(line));
    // Every protocol problem counts but one: the panel runs its start-up
    // self-test 7 s after the device data unless a firing is on screen, so a
    // firing the furnace starts in those seconds while its page commands keep
    // the panel elsewhere draws a self-test request, as intended.
    const QStringList problems = trouble.filter(QRegularExpression(QStringLiteral("^PROBLEM (?!self-test requested during a firing)")));
    QVERIFY2(problems.isEmpty(), qPrintable(info));
    // Memory: the long run (scripts/soak) holds the panel below 60 MiB and flat
    // over its second half; these seconds have seen every page, image and
    // popup the traffic brings, so the ceiling already applies here. Whether
    // it stays flat needs the long run. A sanitizer build keeps its own shadow
    // memory and is not held to it, nor is a panel under emulation: the
    // emulator's translated code and its own heap count in the same figure.
    const QString program = programOf(pid);
    if (program.startsWith(QLatin1String("qemu-")))
        qInfo("memory ceiling not checked: the panel runs under %s", qPrintable(program));
    else if (!qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        QVERIFY2(rssEnd > 0 && rssEnd < 60 * 1024,
                 qPrintable(QStringLiteral("VmRSS at the end %1 kB, not below 61440 kB").arg(rssEnd)));
    sim.stop();
}

QTEST_GUILESS_MAIN(TstSoak)
#include "tst_soak.moc"
