// End to end over a pseudo-terminal: the furnace simulator polls the real
// panel program and checks that every message is answered with a correct
// frame, also when the line cuts, packs or garbles the messages.

#include "ovcsimprocess.h"
#include "testenv.h"

#include <QtTest>

class TstE2eLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void linkFaults_data();
    void linkFaults();
    void silenceAndResume();
    void panelRestart();

private:
    // Runs the commands, lets `ms` pass and returns the statistics of that stretch.
    QMap<QString, qint64> observe(const QStringList& commands, int ms);
    QString describe(const QMap<QString, qint64>& s) const;

    OvcSimProcess m_sim;
    static constexpr int pollMs = 40;
};

void TstE2eLink::initTestCase()
{
    if (testenv::builtProgram(QStringLiteral("ovcsim")).isEmpty())
        QSKIP("the simulator is not built (FURNACE_BUILD_TOOLS=OFF)");
    QVERIFY2(m_sim.start({QStringLiteral("--poll-ms"), QString::number(pollMs), QStringLiteral("--answer-ms"),
                          QStringLiteral("5000"), QStringLiteral("--quiet"), QStringLiteral("ANSWER ack")}),
             qPrintable(m_sim.errorText()));
    QVERIFY2(m_sim.startPanel(), qPrintable(m_sim.errorText()));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^CONNECTED$"), 20000) >= 0, qPrintable(m_sim.tail()));
    // The start-up data (device data, every program, the program count) is through
    // once the message with the count has been answered.
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*hfcount==\\d+"), 20000) >= 0, qPrintable(m_sim.tail()));
    // The operating hours take the panel off its start-up screen: it reports a page.
    QVERIFY2(m_sim.waitForRequest(QStringLiteral("^guistate==\\d+$"), 10000) >= 0, qPrintable(m_sim.tail()));
    const QMap<QString, qint64> s = m_sim.stats();
    QVERIFY2(!s.isEmpty(), qPrintable(m_sim.tail()));
    QCOMPARE(s.value(QStringLiteral("badcrc")), 0);
    QCOMPARE(s.value(QStringLiteral("badframe")), 0);
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QCOMPARE(s.value(QStringLiteral("unanswered")), 0);
}

void TstE2eLink::cleanupTestCase()
{
    if (m_sim.ptyPath().isEmpty())
        return; // skipped or never started
    // The panel survived everything the line did to it.
    QVERIFY2(m_sim.panelRunning(), m_sim.panelOutput().right(2000).constData());
    QCOMPARE(m_sim.stop(), 0);
}

QMap<QString, qint64> TstE2eLink::observe(const QStringList& commands, int ms)
{
    m_sim.command(QStringLiteral("resetstats"));
    for (const QString& c : commands)
        m_sim.command(c);
    m_sim.pump(ms);
    return m_sim.stats();
}

QString TstE2eLink::describe(const QMap<QString, qint64>& s) const
{
    QStringList parts;
    for (auto it = s.cbegin(); it != s.cend(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return parts.join(QLatin1Char(' ')) + QStringLiteral("\n") + m_sim.tail(40) + QStringLiteral("\npanel log:\n")
           + m_sim.panelLog().right(3000);
}

void TstE2eLink::linkFaults_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("nacks");

    QTest::newRow("clean line") << QStringList() << 0;
    QTest::newRow("byte by byte") << QStringList{QStringLiteral("fault bytewise 8")} << 0;
    QTest::newRow("chunks of three") << QStringList{QStringLiteral("fault split 3 8")} << 0;
    QTest::newRow("several frames in one chunk") << QStringList{QStringLiteral("fault pack 5")} << 0;
    QTest::newRow("garbage between frames") << QStringList{QStringLiteral("fault garbage 8")} << 0;
    QTest::newRow("stray frame start") << QStringList{QStringLiteral("fault strayst 4")} << 0;
    QTest::newRow("frame without end") << QStringList{QStringLiteral("fault truncate 4")} << 0;
    QTest::newRow("wrong checksum") << QStringList{QStringLiteral("fault badcrc 3")} << 3;
    QTest::newRow("everything at once")
        << QStringList{QStringLiteral("send temp==1273"), QStringLiteral("fault bytewise 6"),
                       QStringLiteral("fault garbage 6"), QStringLiteral("fault badcrc 2"), QStringLiteral("fault pack 3")}
        << 2;
}

void TstE2eLink::linkFaults()
{
    QFETCH(QStringList, commands);
    QFETCH(int, nacks);

    const QMap<QString, qint64> s = observe(commands, 20 * pollMs + 500);
    const QString info = describe(s);
    QVERIFY2(!s.isEmpty(), qPrintable(info));
    // Every message got exactly the status it deserved, in a correct frame.
    QVERIFY2(s.value(QStringLiteral("polls")) >= 10, qPrintable(info));
    // The answers still on their way when the counters are read: two polls' worth
    // natively, more under emulation, where the panel answers several times slower.
    const int inFlight = qMax(2, testenv::scaled(2 * pollMs) / pollMs);
    QVERIFY2(s.value(QStringLiteral("answered")) >= s.value(QStringLiteral("polls")) - inFlight, qPrintable(info));
    QCOMPARE(s.value(QStringLiteral("unanswered")), 0);
    QCOMPARE(s.value(QStringLiteral("late")), 0);
    QCOMPARE(s.value(QStringLiteral("badframe")), 0);
    QCOMPARE(s.value(QStringLiteral("badcrc")), 0);
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QCOMPARE(s.value(QStringLiteral("nack")), qint64(nacks));
    QCOMPARE(s.value(QStringLiteral("ack")), s.value(QStringLiteral("answered")) - nacks);
}

void TstE2eLink::silenceAndResume()
{
    // A pause of the furnace (well below the panel's 20 s watchdog) loses nothing:
    // polling resumes and is answered at once.
    const int before = m_sim.mark();
    const QMap<QString, qint64> s = observe({QStringLiteral("fault silence 1.5")}, 2500);
    const QString info = describe(s);
    QVERIFY2(s.value(QStringLiteral("polls")) < 2500 / pollMs - 20, qPrintable(info));
    QVERIFY2(s.value(QStringLiteral("polls")) >= 5, qPrintable(info));
    QCOMPARE(s.value(QStringLiteral("unanswered")), 0);
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^DISCONNECTED"), 0, before) < 0, qPrintable(info));
}

void TstE2eLink::panelRestart()
{
    // The furnace notices a panel that stopped answering and gives a new one
    // everything from the start, and the new panel answers it all correctly.
    m_sim.stopPanel();
    const int gone = m_sim.waitForLine(QStringLiteral("^DISCONNECTED"), 10000, m_sim.mark());
    QVERIFY2(gone >= 0, qPrintable(m_sim.tail()));
    m_sim.command(QStringLiteral("resetstats"));
    QVERIFY2(m_sim.startPanel(), qPrintable(m_sim.errorText()));
    // What the panels said about their line, should the new one never answer
    // (a failure message is cut after about a thousand characters).
    const auto why = [this] {
        const QStringList said = m_sim.panelLog().split(QLatin1Char('\n')).filter(
            QRegularExpression(QStringLiteral("serial (port|communication)")));
        return m_sim.tail(8) + QStringLiteral("\npanel: ") + said.mid(qMax(0, said.size() - 6)).join(QStringLiteral(" | "));
    };
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^CONNECTED$"), 20000, gone) >= 0, qPrintable(why()));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*ophours==\\d+"), 10000, gone) >= 0, qPrintable(why()));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*hfcount==\\d+"), 20000, gone) >= 0, qPrintable(why()));
    QVERIFY2(m_sim.waitForRequest(QStringLiteral("^guistate==\\d+$"), 10000, gone) >= 0, qPrintable(why()));
    const QMap<QString, qint64> s = m_sim.stats();
    const QString info = describe(s);
    QCOMPARE(s.value(QStringLiteral("unanswered")), 0);
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QCOMPARE(s.value(QStringLiteral("badframe")), 0);
    QCOMPARE(s.value(QStringLiteral("badcrc")), 0);
    QVERIFY2(s.value(QStringLiteral("ack")) >= 10, qPrintable(info));
}

QTEST_GUILESS_MAIN(TstE2eLink)
#include "tst_e2e_link.moc"
