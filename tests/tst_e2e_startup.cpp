// End to end over a pseudo-terminal: the real panel program starts against the
// furnace simulator, shows the device data, runs the self-test and reaches the
// main menu; a failing self-test keeps it on the self-test page.

#include "ovcsimprocess.h"

#include <QtTest>

class TstE2eStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startUpThroughSelftest();
    void failingSelftestStaysOnItsPage();
    void argonFailureStopsOnce();

private:
    // Index of the first request (REQ line) from `from` on that matches, or -1.
    int firstRequest(const QString& regex, int from = 0) { return m_sim.waitForRequest(regex, 0, from); }

    OvcSimProcess m_sim;
};

void TstE2eStartup::initTestCase()
{
    QVERIFY2(m_sim.start({QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--answer-ms"),
                          QStringLiteral("5000"), QStringLiteral("--set"), QStringLiteral("selftest-ms=300"),
                          QStringLiteral("--quiet"), QStringLiteral("ANSWER ack")}),
             qPrintable(m_sim.errorText()));
    QVERIFY2(m_sim.startPanel(), qPrintable(m_sim.errorText()));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^CONNECTED$"), 20000) >= 0, qPrintable(m_sim.tail()));
}

void TstE2eStartup::cleanupTestCase()
{
    QVERIFY2(m_sim.panelRunning(), m_sim.panelOutput().right(2000).constData());
    const QMap<QString, qint64> s = m_sim.stats();
    QCOMPARE(s.value(QStringLiteral("wrongstatus")), 0);
    QCOMPARE(s.value(QStringLiteral("problems")), 0);
    m_sim.stop();
}

void TstE2eStartup::startUpThroughSelftest()
{
    // The device data page comes with the operating hours; the self-test follows
    // seven seconds later and asks the furnace to run it.
    const int deviceData = m_sim.waitForRequest(QStringLiteral("^guistate==1$"), 20000);
    QVERIFY2(deviceData >= 0, qPrintable(m_sim.tail()));
    const int selftest = m_sim.waitForRequest(QStringLiteral("^guistate==2$"), 20000);
    QVERIFY2(selftest > deviceData, qPrintable(m_sim.tail()));
    const int redost = firstRequest(QStringLiteral("^redost$"));
    QVERIFY2(redost > selftest, qPrintable(m_sim.tail()));

    // Three passing lines and the overall result, then the main menu.
    const int mainMenu = m_sim.waitForRequest(QStringLiteral("^guistate==3$"), 10000);
    QVERIFY2(mainMenu > redost, qPrintable(m_sim.tail()));
    int previous = redost;
    for (const QString& item : {QStringLiteral("stdoor==pass"), QStringLiteral("stheater==pass"),
                                QStringLiteral("stcooling==pass"), QStringLiteral("st==pass")}) {
        const int sent = m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*\\b") + item, 0, redost);
        QVERIFY2(sent > previous && sent < mainMenu, qPrintable(item + QLatin1Char('\n') + m_sim.tail(60)));
        previous = sent;
    }

    // The page reports, repeats left out, are exactly device data, self-test, main menu.
    QStringList pages;
    for (const QString& r : m_sim.requests()) {
        if (r.startsWith(QLatin1String("guistate==")) && (pages.isEmpty() || pages.last() != r.mid(10)))
            pages << r.mid(10);
    }
    QCOMPARE(pages, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(m_sim.requests().count(QStringLiteral("redost")), 1);
}

void TstE2eStartup::failingSelftestStaysOnItsPage()
{
    // The furnace puts the panel on the self-test page and runs a self-test in
    // which the heating system fails.
    const int before = m_sim.mark();
    m_sim.command(QStringLiteral("set selftest.heater fail"));
    m_sim.command(QStringLiteral("send guistate==2"));
    QVERIFY2(m_sim.waitForRequest(QStringLiteral("^guistate==2$"), 5000, before) >= 0, qPrintable(m_sim.tail()));
    m_sim.command(QStringLiteral("selftest"));
    const int failed = m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*\\bst==fail"), 10000, before);
    QVERIFY2(failed >= 0, qPrintable(m_sim.tail()));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*\\bstheater==fail"), 0, before) >= 0,
             qPrintable(m_sim.tail()));

    // The panel offers to repeat or leave and keeps reporting the self-test page.
    m_sim.pump(2500);
    const QStringList after = m_sim.requests(failed);
    QVERIFY2(after.contains(QStringLiteral("guistate==2")), qPrintable(m_sim.tail(60)));
    for (const QString& r : after)
        QVERIFY2(!r.startsWith(QLatin1String("guistate==")) || r == QLatin1String("guistate==2"), qPrintable(r));
    QVERIFY2(!after.contains(QStringLiteral("redost")), qPrintable(m_sim.tail(60)));
}

void TstE2eStartup::argonFailureStopsOnce()
{
    // The furnace announces its argon set-up twice (as after a reconnection),
    // then reports a failed argon supply check: the panel stops once.
    const int before = m_sim.mark();
    m_sim.command(QStringLiteral("argon on"));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*\\bargon==True"), 5000, before) >= 0,
             qPrintable(m_sim.tail()));
    const int second = m_sim.mark();
    m_sim.command(QStringLiteral("argon on"));
    QVERIFY2(m_sim.waitForLine(QStringLiteral("^SEND #\\d+ .*\\bargon==True"), 5000, second) >= 0,
             qPrintable(m_sim.tail()));
    const int failure = m_sim.mark();
    m_sim.command(QStringLiteral("stargon fail"));
    QVERIFY2(m_sim.waitForRequest(QStringLiteral("^hpstop$"), 5000, failure) >= 0, qPrintable(m_sim.tail()));
    m_sim.pump(1000);
    QCOMPARE(m_sim.requests(failure).count(QStringLiteral("hpstop")), 1);
}

QTEST_GUILESS_MAIN(TstE2eStartup)
#include "tst_e2e_startup.moc"
