// End to end: after start-up the panel holds exactly the furnace's programs.
// The panel confirms every received program with its favourite state, and asks
// for a resend only while it holds fewer programs than the furnace announced.
#include "ovcsimprocess.h"

#include <QtTest>

class TestE2ePrograms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storeMatchesFurnace();
};

void TestE2ePrograms::storeMatchesFurnace()
{
    OvcSimProcess sim;
    if (!sim.start({"--poll-ms", "40"}))
        QSKIP(qPrintable("simulator not available: " + sim.errorText()));
    QVERIFY2(sim.startPanel(), qPrintable(sim.errorText()));

    // The furnace announces its count after the last program.
    const int announced = sim.waitForLine("hfcount==\\d+", 20000);
    QVERIFY2(announced >= 0, qPrintable(sim.lines().join('\n').right(2000)));
    const QRegularExpression countRe("hfcount==(\\d+)");
    const int count = countRe.match(sim.lines().at(announced)).captured(1).toInt();
    QVERIFY(count > 0);
    sim.pump(1500);

    // Every program sent as "heatfile" was confirmed once by name.
    QStringList sent;
    const QRegularExpression nameRe("heatfile==\\[metainfo\\];name=([^;.]*)");
    for (const QString& line : sim.lines()) {
        if (!line.startsWith("SEND"))
            continue;
        auto it = nameRe.globalMatch(line);
        while (it.hasNext())
            sent << it.next().captured(1);
    }
    QStringList confirmed;
    for (const QString& r : sim.requests())
        if (r.startsWith("tofavorite=="))
            confirmed << r.mid(12).section(',', 0, -2);
    QCOMPARE(sent.size(), count);
    QCOMPARE(confirmed.size(), count);
    // (names with umlauts are logged escaped by the simulator; compare the ASCII ones)
    for (const QString& name : sent)
        if (!name.contains('\\'))
            QVERIFY2(confirmed.contains(name), qPrintable(name));
    QVERIFY2(!sim.requests().contains("hfresend"), "the panel holds fewer programs than announced");
    QVERIFY(sim.panelRunning());
}

QTEST_GUILESS_MAIN(TestE2ePrograms)
#include "tst_e2e_programs.moc"
