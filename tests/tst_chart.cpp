/*
 * Tests how Chart turns a segment matrix into a curve, builds its axes in Celsius or Fahrenheit,
 * and draws the outline form that shows only the peak. They also cover the progress border and
 * filled area that follow the furnace's reports, the hold stopwatch, and taps. Most cases rebuild
 * a chart that already showed another program and check that nothing of the earlier one remains.
 * ClockedChart replaces the stopwatch clock, so hold progress can be driven in exact minutes.
 */
#include "chart.h"
#include "chartview.h"

#include <QSignalSpy>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

using namespace fenra::GlobalElements;
using QtCharts::QCategoryAxis;

namespace {

// A chart whose hold stopwatch runs on a clock the test sets.
class ClockedChart : public Chart
{
public:
    using Chart::Chart;
    // Starts nonzero. Tests advance it by hand between two UpdateChart calls to stand for elapsed
    // hold time.
    qint64 now = 1000;

protected:
    // Every hold time the chart measures comes from this value, so elapsed times are exact.
    qint64 StopwatchNowMs() const override { return now; }
};

// Rows of {target °C, hold min}; the heating rate does not shape the curve.
SegmentMatrix Rows(std::initializer_list<std::pair<quint32, quint32>> rows)
{
    // The rate column is fixed at 20. Only the target and hold minutes reach the checks.
    SegmentMatrix matrix;
    for (const auto& row : rows)
        matrix.append({20, row.first, row.second});
    return matrix;
}

QVector<QPointF> Points(std::initializer_list<QPointF> points) { return QVector<QPointF>(points); }

// One minute in milliseconds, for advancing ClockedChart::now.
constexpr qint64 minute = 60 * 1000;

} // namespace

// Each slot is a test. A slot ending in _data supplies the rows for the test of the same name.
class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void curvePoints_data();
    void curvePoints();
    void axes_data();
    void axes();
    void outlineAfterSegmentChartDrawsNoSegments();
    void front_data();
    void front();
    void progressBorder();
    void holdStopwatchRestartsOnlyForHigherSegment();
    void calculateLatestY_data();
    void calculateLatestY();
    void areaStaysOnCurveWhenChartIsReused();
    void clicks();
};

void TestChart::construction()
{
    Chart chart;
    QCOMPARE(chart.objectName(), QStringLiteral("Chart"));
    QCOMPARE(chart.minimumSize(), QSize(444, 359));
    QCOMPARE(chart.styleSheet(), QStringLiteral("background-color: rgba(255,255,255, 0);\n"
                                                "border-color: rgb(42, 37, 42);\n"
                                                "border: 1px;"));
    // GetInitChart stays false until the first CreateChart.
    QVERIFY(!chart.GetInitChart());
    // F = C·9/5 + 32, rounded down: 350 gives 662, 2100 gives 3812, and 1 gives 33.8, which
    // becomes 33.
    QCOMPARE(chart.ToFahrenheit(350), 662u);
    QCOMPARE(chart.ToFahrenheit(2100), 3812u);
    QCOMPARE(chart.ToFahrenheit(1), 33u);

    const SegmentMatrix matrix = Rows({{1000, 10}});
    chart.CreateChart(&matrix, false, false);
    QVERIFY(chart.GetInitChart());
    QVERIFY(!chart.GetChart()->isBackgroundVisible());
    QCOMPARE(chart.GetCurveSeries()->pen().color(), QColor(255, 166, 0));
    // After DeleteChart the chart counts as initialised, and the curve still holds the three
    // points of the one-row matrix.
    chart.DeleteChart();
    QCOMPARE(chart.GetCurveSeries()->count(), 3);
    QVERIFY(chart.GetInitChart());
}

void TestChart::curvePoints_data()
{
    QTest::addColumn<SegmentMatrix>("matrix");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QList<quint32>>("holdTimes");
    QTest::addColumn<quint32>("peakSegment");
    QTest::addColumn<quint32>("peakHold");

    // A segment curve starts at (0, 0), and row k adds a rise to (2k−1, target) and a hold to (2k,
    // target). Hold minutes go to GetHoldTimes and do not stretch x.
    QTest::newRow("one row") << Rows({{1000, 10}}) << false << false
                             << Points({{0, 0}, {1, 1000}, {2, 1000}}) << QList<quint32>{10} << 0u << 0u;
    QTest::newRow("three rows") << Rows({{600, 5}, {1100, 0}, {800, 30}}) << false << false
                                << Points({{0, 0}, {1, 600}, {2, 600}, {3, 1100}, {4, 1100}, {5, 800}, {6, 800}})
                                << QList<quint32>{5, 0, 30} << 0u << 0u;
    // In Fahrenheit, the 0 °C floor becomes 32 and the 1000 °C target becomes 1832.
    QTest::newRow("fahrenheit") << Rows({{1000, 10}}) << false << true
                                << Points({{0, 32}, {1, 1832}, {2, 1832}}) << QList<quint32>{10} << 0u << 0u;
    // An outline reduces the program to one trapezoid at its highest target. With rows 2 and 3
    // both at 1500, the earlier one is reported: segment 2 with hold 2.
    QTest::newRow("outline, first maximum wins")
        << Rows({{900, 1}, {1500, 2}, {1500, 3}, {800, 4}}) << true << false
        << Points({{0, 0}, {1, 1500}, {2, 1500}, {3, 0}}) << QList<quint32>{} << 2u << 2u;
    // 1500 °C gives 2732 °F. The outline drops back to the floor, 32 °F, at x 3.
    QTest::newRow("outline fahrenheit") << Rows({{900, 1}, {1500, 120}}) << true << true
                                        << Points({{0, 32}, {1, 2732}, {2, 2732}, {3, 32}}) << QList<quint32>{}
                                        << 2u << 120u;
    // An empty program gives only the origin as a segment curve, and four points on 0 as an
    // outline.
    QTest::newRow("empty") << SegmentMatrix() << false << false << Points({{0, 0}}) << QList<quint32>{} << 0u
                           << 0u;
    QTest::newRow("empty outline") << SegmentMatrix() << true << false
                                   << Points({{0, 0}, {1, 0}, {2, 0}, {3, 0}}) << QList<quint32>{} << 0u << 0u;
    // A received program may carry short rows; missing values read as 0.
    QTest::newRow("short rows") << SegmentMatrix{{20, 700}, {20}} << false << false
                                << Points({{0, 0}, {1, 700}, {2, 700}, {3, 0}, {4, 0}}) << QList<quint32>{0, 0}
                                << 0u << 0u;
}

void TestChart::curvePoints()
{
    QFETCH(SegmentMatrix, matrix);
    QFETCH(bool, outline);
    QFETCH(bool, fahrenheit);
    QFETCH(QVector<QPointF>, points);
    QFETCH(QList<quint32>, holdTimes);
    QFETCH(quint32, peakSegment);
    QFETCH(quint32, peakHold);

    // The chart is first built from five rows with the opposite flags and advanced into segment 2.
    // Anything kept from that run would show as extra points, a nonzero last hold segment or
    // progress points.
    Chart chart;
    // Built over a different chart first: nothing of it may remain.
    const SegmentMatrix other = Rows({{300, 1}, {400, 2}, {500, 3}, {600, 4}, {700, 5}});
    chart.CreateChart(&other, !outline, !fahrenheit);
    chart.UpdateChart(2, Chart::phaseHeat, 350);

    chart.CreateChart(&matrix, outline, fahrenheit);
    QCOMPARE(chart.GetCurveSeries()->pointsVector(), points);
    QCOMPARE(chart.GetHoldTimes(), holdTimes);
    if (outline) {
        QCOMPARE(chart.GetOutlinePeakSegment(), peakSegment);
        QCOMPARE(chart.GetOutlineHoldTime(), peakHold);
    }
    QCOMPARE(chart.IsOutline(), outline);
    QCOMPARE(chart.IsFahrenheit(), fahrenheit);
    // Every rebuild sets the last hold segment back to 0.
    QCOMPARE(chart.GetLastHoldSegment(), 0u);
    QCOMPARE(chart.GetProgressSeries()->count(), 0);
    // A freshly built chart has no area series in it until a report arrives.
    QVERIFY(!chart.GetChart()->series().contains(chart.GetAreaSeries()));
    QVERIFY(chart.GetChart()->series().contains(chart.GetCurveSeries()));

    // A null matrix is an empty program.
    chart.CreateChart(nullptr, outline, fahrenheit);
    // Null gives the empty-program shape: one point, or four for an outline.
    QCOMPARE(chart.GetCurveSeries()->count(), outline ? 4 : 1);
}

void TestChart::axes_data()
{
    QTest::addColumn<SegmentMatrix>("matrix");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QStringList>("xLabels");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QStringList>("yLabels");
    QTest::addColumn<QList<double>>("yValues");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");

    // Both units use the same six Celsius steps of 350, converted for Fahrenheit (700 °C gives
    // 1292 °F). The axis ends at 2100 °C or 3812 °F, above the last label.
    const QStringList celsius{"0°C  ", "350°C  ", "700°C  ", "1050°C  ", "1400°C  ", "1750°C  "};
    const QList<double> celsiusValues{0, 350, 700, 1050, 1400, 1750};
    const QStringList fahrenheit{"32°F  ", "662°F  ", "1292°F  ", "1922°F  ", "2552°F  ", "3182°F  "};
    const QList<double> fahrenheitValues{32, 662, 1292, 1922, 2552, 3182};
    // Each label Sk ends at x = 2k, the end of segment k's hold, so ten rows span x 0 to 20.
    QStringList ten;
    for (int k = 1; k <= 10; ++k)
        ten << QStringLiteral("S%1").arg(k);

    QTest::newRow("one row") << Rows({{1000, 10}}) << false << false << QStringList{"S1"} << 2.0 << celsius
                             << celsiusValues << 0.0 << 2100.0;
    QTest::newRow("ten rows fahrenheit")
        << Rows({{100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}, {600, 1}, {700, 1}, {800, 1}, {900, 1}, {1000, 1}})
        << false << true << ten << 20.0 << fahrenheit << fahrenheitValues << 32.0 << 3812.0;
    // An xMax of −1 skips the range check. An outline has no segment labels.
    QTest::newRow("outline") << Rows({{1000, 10}}) << true << false << QStringList{} << -1.0 << celsius
                             << celsiusValues << 0.0 << 2100.0;
}

void TestChart::axes()
{
    QFETCH(SegmentMatrix, matrix);
    QFETCH(bool, outline);
    QFETCH(bool, fahrenheit);
    QFETCH(QStringList, xLabels);
    QFETCH(double, xMax);
    QFETCH(QStringList, yLabels);
    QFETCH(QList<double>, yValues);
    QFETCH(double, yMin);
    QFETCH(double, yMax);

    Chart chart;
    const SegmentMatrix three = Rows({{300, 1}, {400, 2}, {500, 3}});
    // The first build uses three rows and the other unit, so leftover labels or ranges would
    // surface in the second.
    chart.CreateChart(&three, false, !fahrenheit);
    chart.CreateChart(&matrix, outline, fahrenheit);

    QCategoryAxis* x = chart.GetXAxis();
    QCOMPARE(x->categoriesLabels(), xLabels);
    for (int k = 1; k <= xLabels.size(); ++k)
        QCOMPARE(x->endValue(QStringLiteral("S%1").arg(k)), 2.0 * k);
    if (xMax >= 0) {
        QCOMPARE(x->min(), 0.0);
        QCOMPARE(x->max(), xMax);
    }
    // Exactly one horizontal axis: a rebuild replaces the old axis rather than adding another.
    QCOMPARE(chart.GetChart()->axes(Qt::Horizontal), QList<QtCharts::QAbstractAxis*>{x});

    QCategoryAxis* y = chart.GetYAxis();
    QCOMPARE(y->categoriesLabels(), yLabels);
    for (int i = 0; i < yLabels.size(); ++i)
        QCOMPARE(y->endValue(yLabels.at(i)), yValues.at(i));
    QCOMPARE(y->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    QCOMPARE(y->min(), yMin);
    QCOMPARE(y->max(), yMax);
    QCOMPARE(chart.GetChart()->axes(Qt::Vertical), QList<QtCharts::QAbstractAxis*>{y});
    // The curve is attached to the temperature axis only.
    QCOMPARE(chart.GetCurveSeries()->attachedAxes(), QList<QtCharts::QAbstractAxis*>{y});
}

// What is drawn, not only the axis model: an outline chart drawn where a segment
// chart was shows no S1…Sn labels or grid lines of the previous program.
void TestChart::outlineAfterSegmentChartDrawsNoSegments()
{
    const SegmentMatrix outline = Rows({{900, 1}, {1500, 120}, {800, 0}});
    const SegmentMatrix segments = Rows({{300, 1}, {600, 2}, {900, 3}, {1200, 4}, {1500, 5}});
    // Builds a separate window each time. grab() on the earlier chart forces it to be painted
    // before the outline replaces it.
    auto draw = [&](const SegmentMatrix* before) {
        Chart chart;
        chart.resize(444, 359);
        chart.show();
        // An empty image is returned when no window can be exposed. The checks below then fail.
        if (!QTest::qWaitForWindowExposed(&chart))
            return QImage();
        if (before) {
            chart.CreateChart(before, false, false);
            QTest::qWait(50);
            chart.grab();
        }
        chart.CreateChart(&outline, true, false);
        QTest::qWait(50);
        return chart.grab().toImage();
    };
    const QImage fresh = draw(nullptr);
    const QImage reused = draw(&segments);
    QVERIFY(!fresh.isNull());
    QCOMPARE(reused.size(), fresh.size());
    // Pixels are compared exactly, so any S label or grid line left from the segment chart makes
    // the images differ.
    QVERIFY2(reused == fresh, "the outline chart shows what the segment chart drew before it");
}

void TestChart::front_data()
{
    QTest::addColumn<SegmentMatrix>("matrix");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<quint32>("segment");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<quint32>("temperature");
    QTest::addColumn<qint64>("elapsed"); // ms between the first and the second report
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    const SegmentMatrix one = Rows({{1000, 10}});
    const SegmentMatrix two = Rows({{600, 10}, {1100, 20}});
    const SegmentMatrix fixed = Rows({{900, 0}, {1500, 10}, {1500, 5}, {800, 0}});
    const QString heat = Chart::phaseHeat, hold = Chart::phaseHold, done = Chart::phaseDone;

    // While heating, x is interpolated along the ramp by temperature. Segment 1 rises from 0 to
    // 1000 over x 0 to 1, so 500 °C gives 0.5.
    QTest::newRow("heat half way") << one << false << false << 1u << heat << 500u << 0ll << 0.5 << 500.0;
    // Segment 2 rises from 600 at x 2 to 1100 at x 3, so 850 gives 2 + 250/500 = 2.5.
    QTest::newRow("heat second ramp") << two << false << false << 2u << heat << 850u << 0ll << 2.5 << 850.0;
    // 932 °F is 500 °C, so x is 0.5, while y stays at the reported 932.
    QTest::newRow("heat fahrenheit") << one << false << true << 1u << heat << 932u << 0ll << 0.5 << 932.0;
    // During a hold, y is the segment's target, 1000, not the reported 990. Here 999 ms of a
    // 10-minute hold leaves x exactly at 1.0.
    QTest::newRow("hold just begun") << one << false << false << 1u << hold << 990u << 999ll << 1.0 << 1000.0;
    QTest::newRow("hold half") << one << false << false << 1u << hold << 990u << 5 * minute << 1.5 << 1000.0;
    // The hold runs from x 3 to x 4 over 20 minutes, so 5 minutes gives 3 + 5/20 = 3.25.
    QTest::newRow("hold second segment") << two << false << false << 2u << hold << 1090u << 5 * minute << 3.25
                                         << 1100.0;
    // The front ends on the held target, not on the next segment's.
    QTest::newRow("hold over") << two << false << false << 1u << hold << 600u << 10 * minute + 1000 << 2.0 << 600.0;
    // Done puts the front at the curve's end, x 4, with the reported temperature as y.
    QTest::newRow("done") << two << false << false << 99u << done << 25u << 0ll << 4.0 << 25.0;
    // Segment 0 and an unknown phase both leave x at 0 and show the reported temperature.
    QTest::newRow("not started") << two << false << false << 0u << heat << 25u << 0ll << 0.0 << 25.0;
    QTest::newRow("other phase") << two << false << false << 2u << "cool" << 700u << 0ll << 0.0 << 700.0;

    // The outline's rising edge spans 0 to 1500 over x 0 to 1, so 600 gives 0.4 and 1200 gives
    // 0.8. Segments before the peak segment use this edge.
    QTest::newRow("outline before peak") << fixed << true << false << 1u << hold << 600u << 0ll << 0.4 << 600.0;
    QTest::newRow("outline peak heating") << fixed << true << false << 2u << heat << 1200u << 0ll << 0.8 << 1200.0;
    // The peak's 10-minute hold spans x 1 to 2, so 5 minutes gives 1.5.
    QTest::newRow("outline peak hold") << fixed << true << false << 2u << hold << 1500u << 5 * minute << 1.5
                                       << 1500.0;
    // Segments after the peak use the falling edge from 1500 at x 2 to 0 at x 3, so 750 gives 2.5,
    // even for segment 3, whose own target is also 1500.
    QTest::newRow("outline falling edge") << fixed << true << false << 3u << hold << 750u << 0ll << 2.5 << 750.0;
    // 1382 °F is 750 °C, so the falling edge again gives 2.5.
    QTest::newRow("outline falling fahrenheit") << fixed << true << true << 4u << heat << 1382u << 0ll << 2.5
                                                << 1382.0;
    // A finished outline ends at (3, 0), not at the reported temperature.
    QTest::newRow("outline done") << fixed << true << false << 99u << done << 30u << 0ll << 3.0 << 0.0;

    // Cases where the front must not leave its segment or the curve.
    QTest::newRow("flat ramp") << Rows({{1000, 10}, {1000, 10}}) << false << false << 2u << heat << 1000u << 0ll
                               << 3.0 << 1000.0;
    // The ramp runs from 1000 to 1010, so the reported 1100 is capped at the ramp's end, x 3.0. A
    // zero-span ramp (1000 to 1000) lands there too.
    QTest::newRow("overshoot") << Rows({{1000, 10}, {1010, 10}}) << false << false << 2u << heat << 1100u << 0ll
                               << 3.0 << 1100.0;
    // A segment past the last one puts the front at the curve's end, x 4. Heating keeps the
    // reported y, while a hold takes the last target, 1100.
    QTest::newRow("heat beyond last segment") << two << false << false << 3u << heat << 900u << 0ll << 4.0 << 900.0;
    QTest::newRow("hold beyond last segment") << two << false << false << 7u << hold << 900u << minute << 4.0
                                              << 1100.0;
    // A hold of 0 minutes puts the front at the hold's end at once.
    QTest::newRow("hold of no time") << Rows({{600, 0}, {1100, 20}}) << false << false << 1u << hold << 600u << 0ll
                                     << 2.0 << 600.0;
    QTest::newRow("outline hold of no time") << Rows({{1500, 0}}) << true << false << 1u << hold << 1500u << 0ll
                                             << 2.0 << 1500.0;
    // The empty outline's four points end at x 3, so the front goes there. An empty segment curve
    // keeps it at (0, 0).
    QTest::newRow("outline of empty program") << SegmentMatrix() << true << false << 1u << heat << 500u << 0ll
                                              << 3.0 << 500.0;
    QTest::newRow("empty program") << SegmentMatrix() << false << false << 1u << hold << 500u << minute << 0.0
                                   << 0.0;
}

void TestChart::front()
{
    QFETCH(SegmentMatrix, matrix);
    QFETCH(bool, outline);
    QFETCH(bool, fahrenheit);
    QFETCH(quint32, segment);
    QFETCH(QString, phase);
    QFETCH(quint32, temperature);
    QFETCH(qint64, elapsed);
    QFETCH(double, x);
    QFETCH(double, y);

    ClockedChart chart;
    chart.CreateChart(&matrix, outline, fahrenheit);
    // The first report starts the hold stopwatch. The second, after the clock moves on, measures
    // from it.
    chart.UpdateChart(segment, phase, temperature);
    chart.now += elapsed;
    chart.UpdateChart(segment, phase, temperature);

    const QVector<QPointF> border = chart.GetProgressSeries()->pointsVector();
    QVERIFY(border.size() >= 3);
    QCOMPARE(border.at(0), QPointF(0, 0));
    QCOMPARE(border.at(1).x(), x);
    QCOMPARE(border.at(2), QPointF(x, y));
    // Whatever the report, the front stays within the curve's x range.
    QVERIFY(x >= 0 && x <= chart.GetCurveSeries()->pointsVector().last().x());
}

void TestChart::progressBorder()
{
    ClockedChart chart;
    const SegmentMatrix matrix = Rows({{600, 10}, {1100, 20}});
    chart.CreateChart(&matrix, false, false);

    // Behind the front the border runs along the floor, after it along the curve.
    chart.UpdateChart(1, Chart::phaseHeat, 420);
    // 420/600 of the first ramp gives x 0.7, and the border then follows the curve from (1, 600).
    QCOMPARE(chart.GetProgressSeries()->pointsVector(),
             Points({{0, 0}, {0.7, 0}, {0.7, 420}, {1, 600}, {2, 600}, {3, 1100}, {4, 1100}}));
    chart.UpdateChart(2, Chart::phaseHeat, 700);
    // In segment 2 the front sits at 2 + 100/500 = 2.2, and the border then resumes at the curve
    // point (2, 600).
    QCOMPARE(chart.GetProgressSeries()->pointsVector(),
             Points({{0, 0}, {2.2, 0}, {2.2, 700}, {2, 600}, {3, 1100}, {4, 1100}}));
    QtCharts::QAreaSeries* area = chart.GetAreaSeries();
    // The area is filled between the border (lower) and the curve (upper). Behind the front the
    // border lies on the floor, so the curve is filled down to 0, and after it the border runs
    // along the curve.
    QCOMPARE(area->lowerSeries(), chart.GetProgressSeries());
    QCOMPARE(area->upperSeries(), chart.GetCurveSeries());
    QVERIFY(chart.GetChart()->series().contains(area));
    QCOMPARE(area->attachedAxes(), QList<QtCharts::QAbstractAxis*>{chart.GetYAxis()});
    // The fill fades from opaque orange to the same orange at alpha 50.
    QCOMPARE(area->brush().gradient()->stops().first().second, QColor(255, 166, 0));
    QCOMPARE(area->brush().gradient()->stops().last().second, QColor(255, 166, 0, 50));

    // Finished: the whole curve is filled and nothing follows the front.
    chart.UpdateChart(99, Chart::phaseDone, 200);
    // Done: the border runs along the floor to the curve's end, x 4, and rises to the reported
    // 200.
    QCOMPARE(chart.GetProgressSeries()->pointsVector(), Points({{0, 0}, {4, 0}, {4, 200}}));
    // Repeated updates attach the area series only once.
    QCOMPARE(chart.GetChart()->series().count(chart.GetAreaSeries()), 1);
}

void TestChart::holdStopwatchRestartsOnlyForHigherSegment()
{
    ClockedChart chart;
    const SegmentMatrix matrix = Rows({{600, 10}, {1100, 10}});
    chart.CreateChart(&matrix, false, false);
    // Point 2 of the border is the front itself.
    auto frontX = [&] { return chart.GetProgressSeries()->at(2).x(); };

    chart.UpdateChart(1, Chart::phaseHold, 600);
    chart.now += 5 * minute;
    chart.UpdateChart(1, Chart::phaseHold, 600);
    // 5 of 10 minutes on the first hold, which spans x 1 to 2, gives 1.5.
    QCOMPARE(frontX(), 1.5);
    QCOMPARE(chart.GetLastHoldSegment(), 1u);

    // Heating and reports of a lower segment do not touch the stopwatch.
    chart.UpdateChart(2, Chart::phaseHeat, 900);
    chart.now += minute;
    chart.UpdateChart(1, Chart::phaseHold, 600);
    // The stopwatch has kept running from the first hold's start, so 6 of 10 minutes gives 1.6.
    QCOMPARE(frontX(), 1.6);

    chart.UpdateChart(2, Chart::phaseHold, 1100);
    // Segment 2 is higher, so its hold restarts the stopwatch at the hold's start, x 3.
    QCOMPARE(frontX(), 3.0);
    QCOMPARE(chart.GetLastHoldSegment(), 2u);
    chart.now += 2 * minute;
    chart.UpdateChart(2, Chart::phaseHold, 1100);
    // 2 of 10 minutes on the second hold gives 3.2.
    QCOMPARE(frontX(), 3.2);

    // A new chart starts counting segments again; the first hold restarts.
    chart.CreateChart(&matrix, false, false);
    QCOMPARE(chart.GetLastHoldSegment(), 0u);
    chart.UpdateChart(1, Chart::phaseHold, 600);
    // After the rebuild, segment 1 counts as higher than 0, so its hold restarts from x 1.0
    // despite the earlier minutes.
    QCOMPARE(frontX(), 1.0);
}

void TestChart::calculateLatestY_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<double>("y");

    // Heat and done return the passed temperature, 777, wherever x lies. Hold reads the curve at
    // x: 0 at x 0, 600 across x 1 to 2, 1100 at 3.5, and the last point's 1100 beyond the end.
    QTest::newRow("heat") << 0.5 << Chart::phaseHeat << 777.0;
    QTest::newRow("done") << 4.0 << Chart::phaseDone << 777.0;
    QTest::newRow("hold at 0") << 0.0 << Chart::phaseHold << 0.0;
    QTest::newRow("hold start") << 1.0 << Chart::phaseHold << 600.0;
    QTest::newRow("hold inside") << 1.4 << Chart::phaseHold << 600.0;
    QTest::newRow("hold end") << 2.0 << Chart::phaseHold << 600.0;
    QTest::newRow("second hold") << 3.5 << Chart::phaseHold << 1100.0;
    QTest::newRow("beyond the curve") << 9.0 << Chart::phaseHold << 1100.0;
}

void TestChart::calculateLatestY()
{
    Chart chart;
    const SegmentMatrix matrix = Rows({{600, 10}, {1100, 20}});
    chart.CreateChart(&matrix, false, false);
    QFETCH(double, x);
    QFETCH(QString, phase);
    QFETCH(double, y);
    QCOMPARE(chart.CalculateLatestY(x, chart.GetCurveSeries(), phase, 777), y);

    QtCharts::QLineSeries empty;
    // An empty or null series falls back to the passed temperature.
    QCOMPARE(chart.CalculateLatestY(x, &empty, phase, 777), 777.0);
    QCOMPARE(chart.CalculateLatestY(x, nullptr, phase, 777), 777.0);
}

void TestChart::areaStaysOnCurveWhenChartIsReused()
{
    // The process page shows one program after the other on the same chart.
    ClockedChart chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Ten rows, then a Fahrenheit outline, then one row, all on one chart. The changes in segment
    // count, form and unit each resize both axes.
    const SegmentMatrix ten = Rows({{300, 1}, {500, 1}, {700, 1}, {900, 1}, {1100, 1},
                                    {1300, 1}, {1450, 1}, {1600, 1}, {1200, 1}, {700, 1}});
    const SegmentMatrix fixed = Rows({{900, 0}, {1500, 10}, {800, 0}});
    const SegmentMatrix one = Rows({{1000, 10}});
    struct Step
    {
        const SegmentMatrix* matrix;
        bool outline;
        bool fahrenheit;
    };
    for (const Step& step : {Step{&ten, false, false}, Step{&fixed, true, true}, Step{&one, false, false}}) {
        chart.CreateChart(step.matrix, step.outline, step.fahrenheit);
        // The report attaches the area series, whose mapping is checked along with the curve's.
        chart.UpdateChart(1, Chart::phaseHeat, step.fahrenheit ? 700 : 200);
        // Lets the pending layout run, so plotArea reflects the new axes.
        QApplication::processEvents();
        QtCharts::QChart* c = chart.GetChart();
        QVERIFY(c->plotArea().width() > 100);
        // Both series sit where the axes' labels say: the curve spans the plot
        // area's width and the temperature axis' range its height.
        const QRectF plot = c->plotArea();
        const QVector<QPointF> curve = chart.GetCurveSeries()->pointsVector();
        const double xMax = curve.last().x();
        const double yMin = chart.GetYAxis()->min(), yMax = chart.GetYAxis()->max();
        for (const QPointF& p : curve) {
            // The expected position is linear in both directions: x from 0 to the curve's last x
            // across the width, and y from the axis minimum at the bottom to its maximum at the
            // top.
            const QPointF expected(plot.left() + p.x() / xMax * plot.width(),
                                   plot.bottom() - (p.y() - yMin) / (yMax - yMin) * plot.height());
            const QString where = QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
            for (QtCharts::QAbstractSeries* series : {static_cast<QtCharts::QAbstractSeries*>(chart.GetCurveSeries()),
                                                      static_cast<QtCharts::QAbstractSeries*>(chart.GetAreaSeries())}) {
                const QPointF drawn = c->mapToPosition(p, series);
                // A tolerance of half a pixel allows for rounding while still catching an area
                // series mapped to another axis range.
                QVERIFY2(qAbs(drawn.x() - expected.x()) < 0.5 && qAbs(drawn.y() - expected.y()) < 0.5,
                         qPrintable(where));
            }
        }
    }
}

void TestChart::clicks()
{
    Chart chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QWidget* viewport = chart.GetView()->viewport();
    QSignalSpy viewClicks(chart.GetView(), &ChartView::SignalChartClicked);
    QSignalSpy chartClicks(&chart, &Chart::SignalChartClicked);
    const QPoint middle = viewport->rect().center();

    const SegmentMatrix matrix = Rows({{1000, 10}});
    chart.CreateChart(&matrix, false, false);
    // Building twice checks that a rebuild does not connect the click signal a second time.
    chart.CreateChart(&matrix, false, false);

    // Releases of the right and middle buttons raise neither signal.
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, middle);
    QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, middle);
    QCOMPARE(viewClicks.count(), 0);
    QCOMPARE(chartClicks.count(), 0);

    // Exactly one chart signal per tap, however often the chart was rebuilt.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(viewClicks.count(), 1);
    QCOMPARE(chartClicks.count(), 1);

    // An outline chart takes no taps.
    chart.CreateChart(&matrix, true, false);
    // The view still reports the tap, but an outline chart does not pass it on.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(viewClicks.count(), 2);
    QCOMPARE(chartClicks.count(), 1);

    chart.CreateChart(&matrix, false, false);
    // Rebuilt as a segment chart, it passes taps on again, once each.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(chartClicks.count(), 2);
}

// QTEST_MAIN starts a full application, which the widget-based charts need.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
