// The delayed start the operator set, watched on the furnace's own clock and
// start-up until the furnace fires it.
#include "delayedstart.h"
#include "furnacestate.h"

#include <QSignalSpy>
#include <QtTest>

using fenra::Mainwindow::DelayedStart;
namespace Furnace = fenra::Furnace;
namespace GlobalElements = fenra::GlobalElements;

class TestDelayedStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lostOrKept_data();
    void lostOrKept();
};

void TestDelayedStart::lostOrKept_data()
{
    // What the furnace reports after the start 10:02 on 14.12.2026 was sent
    // (the furnace's clock stood at 14.12.2026 10:00): "D dd.MM.yyyy" a date,
    // "T HH:mm" a time, "up" its start-up, "fire" a firing report, "cancel" the
    // operator's cancel.
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("lost");
    QTest::newRow("the time comes, the firing with it") << QStringList{"T 10:01", "T 10:02", "fire", "T 10:03"} << false;
    QTest::newRow("the time comes, no firing") << QStringList{"T 10:01", "T 10:02"} << false;
    QTest::newRow("a minute past, no firing") << QStringList{"T 10:02", "T 10:03"} << true;
    QTest::newRow("the furnace starts up") << QStringList{"up"} << true;
    QTest::newRow("start-up after the firing came") << QStringList{"T 10:02", "fire", "up"} << false;
    QTest::newRow("cancelled, then past") << QStringList{"cancel", "T 10:05"} << false;
    QTest::newRow("the day before") << QStringList{"D 13.12.2026", "T 23:59"} << false;
    QTest::newRow("a new day, date before time") << QStringList{"D 15.12.2026", "T 00:00"} << true;
    QTest::newRow("garbled clock") << QStringList{"D 99.99.2026", "T 25:61", "T 1x:03"} << false;
}

void TestDelayedStart::lostOrKept()
{
    QFETCH(QStringList, reports);
    QFETCH(bool, lost);
    DelayedStart start;
    // The furnace's date and time items reach it through the furnace state.
    Furnace::FurnaceState state([](const QString&) -> std::optional<GlobalElements::SegmentMatrix> { return {}; });
    QObject::connect(&state, &Furnace::FurnaceState::SignalDateChanged, &start, &DelayedStart::FurnaceDate);
    QObject::connect(&state, &Furnace::FurnaceState::SignalTimeChanged, &start, &DelayedStart::FurnaceTime);
    QSignalSpy told(&start, &DelayedStart::SignalLost);
    state.SetDateText("14.12.2026");
    state.SetTimeText("10:00");
    start.Sent("timer==20261214,1002", QDateTime(QDate(2026, 12, 14), QTime(10, 2), Qt::UTC), "Kurz", 15);
    QVERIFY(start.IsPending());
    QCOMPARE(start.GetStartAt(), QDateTime(QDate(2026, 12, 14), QTime(10, 2), Qt::UTC));
    for (const QString& r : reports) {
        if (r.startsWith("D "))
            state.SetDateText(r.mid(2));
        else if (r.startsWith("T "))
            state.SetTimeText(r.mid(2));
        else if (r == "up")
            start.FurnaceStartedUp();
        else if (r == "fire")
            start.FiringReported();
        else if (r == "cancel")
            start.Cancelled();
    }
    QCOMPARE(told.count(), lost ? 1 : 0);
    if (lost) {
        QVERIFY(!start.IsPending());
        // What the notice and a new start read.
        QCOMPARE(start.GetProgram(), QString("Kurz"));
        QCOMPARE(start.GetPreDryMinutes(), 15);
        // Told once: later reports tell nothing more.
        start.FurnaceStartedUp();
        state.SetTimeText("10:30");
        QCOMPARE(told.count(), 1);
    }
}

QTEST_GUILESS_MAIN(TestDelayedStart)
#include "tst_delayedstart.moc"
