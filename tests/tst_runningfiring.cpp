// The running firing as the furnace reports it: the step, the hold, the end
// time and how the firing ends, from reports alone, also when the panel saw
// the firing only from its middle.
#include "runningfiring.h"

#include <QSignalSpy>
#include <QtTest>

using fenra::GlobalElements::SegmentMatrix;
using fenra::Mainwindow::RunningFiring;
using Step = RunningFiring::Step;
using Result = RunningFiring::Result;

Q_DECLARE_METATYPE(Step)

class TestRunningFiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepFromReports_data();
    void stepFromReports();
    void holdFillFromTheTimeLeft();
    void programArrivingLater();
    void endings();
    void startUpWithoutFurtherReportEndsTheFiring();
    void endTimeDoesNotFlicker();

private:
    // "Test": 10 °C/min to 900 °C, 5 min; 20 °C/min to 1500 °C, 120 min.
    static RunningFiring::ProgramLookup store(bool holdsTest = true)
    {
        return [holdsTest](const QString& name) -> std::optional<SegmentMatrix> {
            if (holdsTest && name == "Test")
                return SegmentMatrix{{10, 900, 5}, {20, 1500, 120}};
            return std::nullopt;
        };
    }
};

void TestRunningFiring::stepFromReports_data()
{
    QTest::addColumn<QStringList>("reports"); // "temp:N" feeds a temperature
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("segment");
    QTest::newRow("pre-drying") << QStringList{"Test;250;pre;heat"} << Step::PreDrying << 0;
    QTest::newRow("heating") << QStringList{"Test;200;1;heat"} << Step::HeatingTo << 1;
    QTest::newRow("a middle hold") << QStringList{"Test;150;1;hold"} << Step::Holding << 1;
    // Seen from the start of the last hold, the time tells the cooling.
    QTest::newRow("last hold seen from its start, hold time left")
        << QStringList{"temp:1500", "Test;150;2;heat", "Test;140;2;hold", "Test;30;2;hold"} << Step::Holding << 2;
    QTest::newRow("last hold seen from its start, hold time over")
        << QStringList{"temp:1500", "Test;150;2;heat", "Test;140;2;hold", "Test;19;2;hold"} << Step::Cooling << 0;
    // Seen only from the middle of the last hold (the panel started then), the
    // temperature tells it.
    QTest::newRow("started during the last hold") << QStringList{"temp:1498", "Test;60;2;hold"} << Step::Holding << 2;
    QTest::newRow("started during the final cooling") << QStringList{"temp:1420", "Test;15;2;hold"} << Step::Cooling << 0;
    QTest::newRow("started during the final cooling, temperature later")
        << QStringList{"Test;15;2;hold", "temp:1420"} << Step::Cooling << 0;
    QTest::newRow("started in the last hold, no temperature yet") << QStringList{"Test;15;2;hold"} << Step::None << 0;
    QTest::newRow("beyond the program") << QStringList{"Test;5;3;heat"} << Step::Cooling << 0;
    QTest::newRow("unknown program: as reported") << QStringList{"Fremd;60;2;hold"} << Step::Holding << 2;
    QTest::newRow("a name-less report is no firing") << QStringList{";60;2;hold"} << Step::None << 0;
}

void TestRunningFiring::stepFromReports()
{
    QFETCH(QStringList, reports);
    QFETCH(Step, step);
    QFETCH(int, segment);
    RunningFiring firing(store());
    for (const QString& r : reports) {
        if (r.startsWith("temp:"))
            firing.Temperature(r.mid(5).toInt());
        else
            firing.Report(r, QTime(10, 0));
    }
    QCOMPARE(firing.GetStep(), step);
    QCOMPARE(firing.GetSegment(), segment);
}

void TestRunningFiring::holdFillFromTheTimeLeft()
{
    // The first hold (5 min) followed by 30 min of ramp and 120 min of hold:
    // 153 min left means 2 of its 5 minutes are done, whenever the panel started.
    RunningFiring firing(store());
    firing.Report("Test;153;1;hold", QTime(10, 0));
    QCOMPARE(firing.GetHoldElapsedSeconds(), 2 * 60);
    firing.Report("Test;300;1;hold", QTime(10, 0));
    QCOMPARE(firing.GetHoldElapsedSeconds(), 0); // never below the start
    // The final cooling learned from the start of the last hold (25 minutes on
    // top of its 120): at 100 minutes left, 45 of them are done.
    firing.Report("Test;145;2;hold", QTime(10, 0));
    QCOMPARE(firing.GetHoldElapsedSeconds(), 0);
    firing.Report("Test;100;2;hold", QTime(10, 0));
    QCOMPARE(firing.GetHoldElapsedSeconds(), 45 * 60);
    QCOMPARE(firing.GetCoolingMinutes("Test").value_or(-1), 25);
}

void TestRunningFiring::programArrivingLater()
{
    bool holds = false;
    RunningFiring firing([&holds](const QString& name) -> std::optional<SegmentMatrix> {
        if (holds && name == "Test")
            return SegmentMatrix{{10, 900, 5}, {20, 1500, 120}};
        return std::nullopt;
    });
    firing.Temperature(1420);
    firing.Report("Test;15;2;hold", QTime(10, 0));
    QVERIFY(!firing.KnowsProgram());
    QCOMPARE(firing.GetStep(), Step::Holding);
    holds = true;
    firing.Report("Test;14;2;hold", QTime(10, 0));
    QVERIFY(firing.KnowsProgram());
    QCOMPARE(firing.GetStep(), Step::Cooling);
}

void TestRunningFiring::endings()
{
    RunningFiring firing(store());
    QSignalSpy ended(&firing, &RunningFiring::SignalEnded);
    QSignalSpy started(&firing, &RunningFiring::SignalStarted);
    firing.Report("Test;100;1;heat", QTime(10, 0));
    QCOMPARE(started.count(), 1);
    firing.Finished("hpsuccess");
    firing.Report("", QTime(10, 0)); // the furnace's empty report after the result
    QCOMPARE(firing.GetResult(), Result::Success);
    QCOMPARE(ended.count(), 1);

    firing.Report("Test;100;1;heat", QTime(10, 0));
    QCOMPARE(started.count(), 2);
    firing.Report("", QTime(10, 0));
    QCOMPARE(firing.GetResult(), Result::EndedWithoutResult);
    firing.Finished("hpfailed"); // a late result replaces an unknown ending
    QCOMPARE(firing.GetResult(), Result::Failed);

    firing.Report("Test;100;1;heat", QTime(10, 0));
    firing.Stopped();
    firing.Finished("hpsuccess"); // ... but never a known one
    QCOMPARE(firing.GetResult(), Result::Stopped);
    QVERIFY(!firing.IsRunning());

    // Another program reported while one runs is a new firing.
    firing.Report("Test;100;1;heat", QTime(10, 0));
    firing.Report("Fremd;50;1;heat", QTime(10, 0));
    QCOMPARE(started.count(), 5);
    QCOMPARE(firing.GetName(), QString("Fremd"));
}

void TestRunningFiring::startUpWithoutFurtherReportEndsTheFiring()
{
    RunningFiring firing(store());
    firing.Report("Test;100;1;heat", QTime(10, 0));
    // Reported again after the start-up: the firing goes on.
    firing.FurnaceStartedUp();
    firing.Report("Test;99;1;heat", QTime(10, 0));
    QTest::qWait(100);
    QVERIFY(firing.IsRunning());
    // Not reported again: it has ended, without a result.
    firing.FurnaceStartedUp();
    QTRY_VERIFY_WITH_TIMEOUT(!firing.IsRunning(), RunningFiring::kStartUpGraceMs + 5000);
    QCOMPARE(firing.GetResult(), Result::EndedWithoutResult);
}

void TestRunningFiring::endTimeDoesNotFlicker()
{
    RunningFiring firing(store());
    // From the clock and the time left.
    firing.Report("Test;100;1;heat", QTime(10, 0));
    QCOMPARE(firing.GetEndTime(), QTime(11, 40));
    firing.Report("Test;100;1;heat", QTime(10, 1)); // the clock ticked before the time left
    QCOMPARE(firing.GetEndTime(), QTime(11, 40));
    firing.Report("Test;90;1;heat", QTime(10, 1)); // the firing went faster
    QCOMPARE(firing.GetEndTime(), QTime(11, 31));
    // The furnace's own estimate takes over; its rounding does not move it.
    firing.EstimatedEnd("11:35");
    QCOMPARE(firing.GetEndTime(), QTime(11, 35));
    firing.EstimatedEnd("11:36");
    firing.Report("Test;89;1;heat", QTime(10, 1));
    QCOMPARE(firing.GetEndTime(), QTime(11, 35));
    firing.EstimatedEnd("11:45");
    QCOMPARE(firing.GetEndTime(), QTime(11, 45));
    firing.EstimatedEnd("soon");
    QCOMPARE(firing.GetEndTime(), QTime(11, 45));
    // After the end nothing is shown, and a late estimate changes nothing.
    firing.Finished("hpsuccess");
    firing.EstimatedEnd("12:00");
    QVERIFY(!firing.GetEndTime().isValid());
}

QTEST_MAIN(TestRunningFiring)
#include "tst_runningfiring.moc"
