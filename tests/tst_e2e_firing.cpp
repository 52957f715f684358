// End to end: a fixed program started with 15 minutes of pre-drying runs on the
// furnace simulator (much faster than real time) to its successful end, while
// the real panel program follows it on the process page.
//
// The panel runs as a separate program without touch input, so the start is
// handed to the simulator as the request the panel's start button sends; every
// other request comes from the panel itself.
#include "ovcsimprocess.h"
#include "testenv.h"

#include <QtTest>

class TestE2eFiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedProgramWithPreDryingToSuccess();
};

void TestE2eFiring::fixedProgramWithPreDryingToSuccess()
{
    const QString program = QStringLiteral("Speed 1550"); // a fixed program of the simulator's set, about 70 minutes
    OvcSimProcess sim;
    // Every poll and every answer is logged, so that each request can be put to
    // the message it answers.
    // An answer counts as missing after a second (longer under emulation).
    if (!sim.start({"--poll-ms", "40", "--speed", "1200", "--verbose", "--answer-ms",
                    QString::number(testenv::scaled(1000))}))
        QSKIP(qPrintable("simulator not available: " + sim.errorText()));
    QVERIFY2(sim.startPanel(), qPrintable(sim.errorText()));
    const int count = sim.waitForLine("^SEND #\\d+ .*hfcount==\\d+", 20000);
    QVERIFY2(count >= 0, qPrintable(sim.tail()));
    // The start-up data is through once the count has been answered: the answers
    // to the programs before it carry the favourites' "tofavorite" requests. (The
    // furnace does not wait for an answer before its next message, and the first
    // page report already answered the operating hours, before the programs.)
    QVERIFY2(sim.waitForAnswerTo(count, 20000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForRequest("^guistate==1$", 10000) >= 0, qPrintable(sim.tail()));
    sim.command("resetstats");

    const int start = sim.mark();
    sim.command("request hpstart==" + program + ",15");
    QVERIFY2(sim.waitForLine("^EVENT firing '" + program + "' started, pre-drying 15 min", 5000, start) >= 0,
             qPrintable(sim.tail()));
    // On its first progress report the panel opens the process page.
    const int shown = sim.waitForRequest("^guistate==18$", 5000, start);
    QVERIFY2(shown >= 0, qPrintable(sim.tail()));
    const int done = sim.waitForLine("^EVENT firing '" + program + "' succeeded", 30000, start);
    QVERIFY2(done >= 0, qPrintable(sim.tail(60)));
    sim.pump(testenv::scaled(1500)); // the result, the empty report and a few page reports

    // The page report answers the first progress report, which is in the
    // pre-drying stage.
    const QRegularExpression report("hpinfo==([^$]+)");
    int firstReport = -1;
    for (int i = start; i < shown && firstReport < 0; ++i)
        if (sim.lines().at(i).startsWith("SEND ") && report.match(sim.lines().at(i)).hasMatch())
            firstReport = i;
    QVERIFY2(firstReport >= 0, qPrintable(sim.tail(60)));
    QVERIFY2(report.match(sim.lines().at(firstReport)).captured(1).startsWith(program + ";"),
             qPrintable(sim.lines().at(firstReport)));
    QVERIFY2(report.match(sim.lines().at(firstReport)).captured(1).contains(";pre;"),
             qPrintable(sim.lines().at(firstReport)));
    // The switch follows the first report itself, not a later one: the page
    // report is among the requests of the answer to that very message. (The
    // furnace does not wait for an answer before its next message, so further
    // messages, even reports, may be sent before that answer comes back.)
    const int answered = sim.waitForAnswerTo(firstReport, 5000);
    QVERIFY2(answered >= 0, qPrintable(sim.tail(60)));
    QStringList answerRequests;
    for (int i = answered + 1; i < sim.lines().size(); ++i) {
        const QString& l = sim.lines().at(i);
        if (l.startsWith("ANSWER ") || l.startsWith("SEND ") || l.startsWith("NOANSWER ") || l.startsWith("LATE "))
            break;
        if (l.startsWith("REQ "))
            answerRequests << l.mid(4);
    }
    QVERIFY2(answerRequests.contains("guistate==18"),
             qPrintable(sim.lines().mid(firstReport, answered - firstReport + 5).join('\n')));

    // The furnace reported the segments and the result in order.
    QStringList sent;
    for (int i = start; i < sim.lines().size(); ++i)
        if (sim.lines().at(i).startsWith("SEND "))
            sent << sim.lines().at(i);
    auto firstSent = [&sent](const QString& pattern) {
        const QRegularExpression re(pattern);
        for (int i = 0; i < sent.size(); ++i)
            if (re.match(sent.at(i)).hasMatch())
                return i;
        return -1;
    };
    const int preDrying = firstSent("hpinfo==[^$]*;pre;");
    const int segment = firstSent("hpinfo==[^$]*;[1-9];(heat|hold)");
    const int success = firstSent("\\bhpsuccess\\b");
    const int idle = firstSent("hpinfo==(\\$\\$|$)");
    QVERIFY2(preDrying >= 0 && segment > preDrying && success > segment && idle >= success,
             qPrintable(sent.join('\n').right(3000)));

    // Requests of the panel from the start on, in order: the page reports of the
    // device data page, then only those of the process page, which stays up after
    // the success. Nothing stops, restarts or moves the door.
    const QStringList requests = sim.requests(start);
    QStringList pages;
    for (const QString& r : requests) {
        QVERIFY2(r.startsWith("guistate=="), qPrintable(requests.join(", ")));
        if (pages.isEmpty() || pages.last() != r)
            pages << r;
    }
    if (!pages.isEmpty() && pages.first() == "guistate==1")
        pages.removeFirst();
    QCOMPARE(pages, QStringList{"guistate==18"});
    QVERIFY2(requests.count("guistate==18") >= 3, qPrintable(requests.join(", ")));

    // Every message of the firing was answered with a correct "ack".
    const QMap<QString, qint64> stats = sim.stats();
    QVERIFY2(!stats.isEmpty(), qPrintable(sim.tail()));
    for (const char* counter : {"nack", "wrongstatus", "unanswered", "badframe", "badcrc", "problems"})
        QVERIFY2(stats.value(counter) == 0, qPrintable(QString("%1 = %2\n%3").arg(counter).arg(stats.value(counter)).arg(sim.tail(60))));
    QVERIFY2(sim.panelRunning(), sim.panelOutput().right(2000).constData());
}

QTEST_GUILESS_MAIN(TestE2eFiring)
#include "tst_e2e_firing.moc"
