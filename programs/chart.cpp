/*
 * Draws a firing program's temperature curve with QtCharts and fills in the part already fired.
 * CreateChart builds the curve from the segment matrix (or a four-point outline), replaces the x
 * axis, rebuilds the y axis and resets the hold bookkeeping. UpdateChart then places a progress
 * front on that curve and redraws an area series between a progress border series and the curve.
 * The front's x comes from FrontPosition, which times holds with a stopwatch restarted when a
 * later hold segment is reported; its y comes from CalculateLatestY. UpdateChart reads the curve,
 * the axes and the drawn-as flags that CreateChart sets, so CreateChart must run first.
 */
#include "chart.h"

#include "chartview.h"
#include "ui_chart.h"

#include <QFont>
#include <QLinearGradient>
#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <algorithm>
#include <cmath>

namespace fenra {
namespace GlobalElements {

using namespace QtCharts;

// Phase names compared against the phase string UpdateChart receives; FrontPosition puts the front
// at x = 0 for any other phase.
const QString Chart::phaseHeat = QStringLiteral("heat");
const QString Chart::phaseHold = QStringLiteral("hold");
const QString Chart::phaseDone = QStringLiteral("done");

namespace {

// Also the top colour of the fill gradient in UpdateChart, which fades to alpha 50 at the bottom.
const QColor curveColour(255, 166, 0);
const QColor axisColour(83, 88, 91);

// Temperature axis in degrees Celsius: range and labelled values.
constexpr quint32 yMaxCelsius = 2100;
// Celsius values that get a y label; SetupYAxis converts each one when the chart is in Fahrenheit.
const quint32 yLabelValues[] = {0, 350, 700, 1050, 1400, 1750};

QFont AxisFont() { return QFont(QStringLiteral("Source Sans Pro"), 12); }

QPen AxisPen()
{
    QPen pen(axisColour);
    pen.setWidth(2);
    return pen;
}

// Walks a copy of the labels, so each remove acts on the axis and not on the list being iterated.
void RemoveAllCategories(QCategoryAxis* axis)
{
    const QStringList labels = axis->categoriesLabels();
    for (const QString& label : labels)
        axis->remove(label);
}

} // namespace

// Every chart piece is created once here. The area series gets the curve as its upper border and
// the progress series as its lower one. The hold stopwatch's clock starts here, so StopwatchNowMs
// counts from construction.
Chart::Chart(QWidget* parent) : QWidget(parent), ui(new Ui::Chart)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("Chart"));
    resize(444, 359);
    setMinimumSize(444, 359);
    setStyleSheet(QStringLiteral("background-color: rgba(255,255,255, 0);\n"
                                 "border-color: rgb(42, 37, 42);\n"
                                 "border: 1px;"));

    yAxis = new QCategoryAxis();
    xAxis = new QCategoryAxis();
    chart = new QChart();
    progressSeries = new QLineSeries();
    curveSeries = new QLineSeries();
    areaSeries = new QAreaSeries(curveSeries, progressSeries);
    // The view owns the chart from here on.
    view = new ChartView(chart, this);
    holdClock.start();
}

Chart::~Chart()
{
    // The chart deletes only what it holds at the end; the progress series is
    // never on it and the other pieces may have been taken off. Take everything
    // off and delete it here, the area before the two series it borders on.
    if (areaSeries->chart())
        chart->removeSeries(areaSeries);
    if (curveSeries->chart())
        chart->removeSeries(curveSeries);
    const QList<QAbstractAxis*> axes = chart->axes();
    if (axes.contains(xAxis))
        chart->removeAxis(xAxis);
    if (axes.contains(yAxis))
        chart->removeAxis(yAxis);
    delete areaSeries;
    delete progressSeries;
    delete curveSeries;
    delete xAxis;
    delete yAxis;
    delete ui;
}

// Used for every value drawn in Fahrenheit: the curve points, the y range and the y labels.
quint32 Chart::ToFahrenheit(quint32 celsius) const { return Units::DisplayToFahrenheit(celsius); }

void Chart::CreateChart(const SegmentMatrix* matrix, bool outline, bool fahrenheit)
{
    // A null matrix is read as this static empty one, so the loops below run zero times and only
    // the start point is drawn.
    static const SegmentMatrix noRows;
    const SegmentMatrix& rows = matrix ? *matrix : noRows;
    // Bottom of the curve: 0 °C or its Fahrenheit value. The curve starts here and the outline
    // ends here.
    const quint32 y0 = fahrenheit ? ToFahrenheit(0) : 0;

    // Clearing both series and taking the area off hides the previous program's fill until the
    // next UpdateChart adds it back.
    curveSeries->clear();
    progressSeries->clear();
    if (areaSeries->chart())
        chart->removeSeries(areaSeries);
    // With lastHoldSegment at 0, the first hold that UpdateChart sees restarts the stopwatch.
    holdTimes.clear();
    lastHoldSegment = 0;

    // Exactly one click connection; an outline chart drops it again below.
    disconnect(view, &ChartView::SignalChartClicked, this, &Chart::SlotChartClicked);
    connect(view, &ChartView::SignalChartClicked, this, &Chart::SlotChartClicked);

    QVector<QPointF> points;
    points.reserve(2 * rows.size() + 4);
    points.append(QPointF(0, y0));
    if (!outline) {
        // Segment k adds (2k - 1, target) and (2k, target); e.g. targets 600 and 1000 give (0,0),
        // (1,600), (2,600), (3,1000), (4,1000). Column 1 is the target, and column 2 goes to
        // holdTimes.
        int k = 1;
        for (const SegmentRow& row : rows) {
            const quint32 target = fahrenheit ? ToFahrenheit(row.value(1)) : row.value(1);
            points.append(QPointF(2 * k - 1, target));
            points.append(QPointF(2 * k, target));
            holdTimes.append(row.value(2));
            ++k;
        }
    } else {
        // Outline charts do not pass clicks on.
        disconnect(view, &ChartView::SignalChartClicked, this, &Chart::SlotChartClicked);
        // The first of several equal maxima is the peak.
        quint32 peak = 0;
        outlinePeakSegment = 0;
        outlineHoldTime = 0;
        // A strict > keeps the first of equal peaks, and the segment is stored 1-based; e.g.
        // targets 600, 1000, 1000 give outlinePeakSegment 2. With no rows, peak and
        // outlinePeakSegment stay 0.
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).value(1) > peak) {
                peak = rows.at(i).value(1);
                outlinePeakSegment = static_cast<quint32>(i + 1);
                outlineHoldTime = rows.at(i).value(2);
            }
        }
        const quint32 top = fahrenheit ? ToFahrenheit(peak) : peak;
        // Outline points (0, y0), (1, peak), (2, peak), (3, y0): rise, hold at the peak, fall.
        points.append(QPointF(1, top));
        points.append(QPointF(2, top));
        points.append(QPointF(3, y0));
    }
    curveSeries->replace(points);

    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->hide();
    // Taken off before it is added, so the series is never on the chart twice.
    if (curveSeries->chart())
        chart->removeSeries(curveSeries);
    chart->addSeries(curveSeries);

    // Segment axis. An axis whose categories were all removed still draws the
    // labels and grid lines of the previous program, so every chart gets a new one.
    if (chart->axes().contains(xAxis))
        chart->removeAxis(xAxis);
    delete xAxis;
    xAxis = new QCategoryAxis();
    xAxis->setShadesColor(axisColour);
    if (!outline) {
        // Labels S1 to Sn sit at x = 2k, the end of each segment's hold. An outline x axis gets no
        // categories and no explicit range.
        for (int k = 1; k <= rows.size(); ++k)
            xAxis->append(QStringLiteral("S%1").arg(k), 2 * k);
        // An empty program still gets a usable range.
        xAxis->setRange(0, 2 * std::max(1, rows.size()));
    }
    xAxis->setLabelsFont(AxisFont());
    if (chart->axes().contains(xAxis))
        chart->removeAxis(xAxis);
    chart->addAxis(xAxis, Qt::AlignBottom);
    xAxis->setLinePen(AxisPen());

    // Temperature axis.
    drawnInFahrenheit = fahrenheit;
    // Must follow the assignment of drawnInFahrenheit, which SetupYAxis reads for its unit, range
    // and labels.
    SetupYAxis();
    if (chart->axes().contains(yAxis))
        chart->removeAxis(yAxis);
    chart->removeSeries(curveSeries);
    chart->addSeries(curveSeries);
    chart->addAxis(yAxis, Qt::AlignLeft);
    curveSeries->attachAxis(yAxis);
    // 0 to 2100 °C, or both ends converted for Fahrenheit; this is the same range that SetupYAxis
    // set.
    yAxis->setRange(y0, fahrenheit ? ToFahrenheit(yMaxCelsius) : yMaxCelsius);

    QPen curvePen(curveColour);
    curvePen.setWidth(2);
    curveSeries->setPen(curvePen);
    chart->setBackgroundVisible(false);
    view->setRenderHint(QPainter::Antialiasing);
    ui->verticalLayout_chart->setContentsMargins(0, 0, 0, 0);
    // CreateChart runs once per program, but the view is added to the layout only once.
    if (ui->verticalLayout_chart->indexOf(view) < 0)
        ui->verticalLayout_chart->addWidget(view);

    // Read by UpdateChart and FrontPosition to choose between outline and segment-by-segment
    // geometry.
    drawnAsOutline = outline;
    SetInitialized();
}

// Rebuilds the labels on the existing y axis from yLabelValues. With labels on their values, each
// label sits at its temperature rather than between two.
void Chart::SetupYAxis()
{
    yAxis->setShadesColor(axisColour);
    RemoveAllCategories(yAxis);
    const QString unit = drawnInFahrenheit ? QStringLiteral("°F  ") : QStringLiteral("°C  ");
    const quint32 low = drawnInFahrenheit ? ToFahrenheit(0) : 0;
    const quint32 high = drawnInFahrenheit ? ToFahrenheit(yMaxCelsius) : yMaxCelsius;
    yAxis->setRange(low, high);
    yAxis->setStartValue(low);
    for (quint32 celsius : yLabelValues) {
        const quint32 value = drawnInFahrenheit ? ToFahrenheit(celsius) : celsius;
        yAxis->append(QString::number(value) + unit, value);
    }
    yAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    yAxis->setLabelsFont(AxisFont());
    yAxis->setLinePen(AxisPen());
}

// 2n for n segments, 3 for an outline, and 0 while the curve is still empty.
double Chart::LastCurveX() const
{
    const int count = curveSeries->count();
    return count > 0 ? curveSeries->at(count - 1).x() : 0.0;
}

// Marks now as the start of a hold; HoldElapsedMs measures from here.
void Chart::RestartHoldStopwatch()
{
    holdStartMs = StopwatchNowMs();
    holdStarted = true;
}

// 0 before any hold, and clamped so it is never negative.
qint64 Chart::HoldElapsedMs() const
{
    if (!holdStarted)
        return 0;
    return std::max<qint64>(0, StopwatchNowMs() - holdStartMs);
}

// Virtual so that a subclass can supply its own clock; here it is milliseconds since construction.
qint64 Chart::StopwatchNowMs() const { return holdClock.elapsed(); }

// x of the progress front. A segment that is not on the curve leaves the front
// at the end of the curve, a heating ramp without a rise and a hold of no time
// are over at once, and the front never runs past the end of its ramp.
double Chart::FrontPosition(quint32 segment, const QString& phase, quint32 temperature) const
{
    // Segment 0 (not started) keeps the front at the curve's start.
    if (segment == 0)
        return 0.0;
    const qint64 count = curveSeries->count();
    if (phase == phaseHeat) {
        // The heat of segment k runs from point 2k - 2 to point 2k - 1; e.g. segment 2 reads
        // points 2 and 3, at x = 2 and 3.
        const qint64 i = 2 * (qint64(segment) - 1);
        if (i + 1 >= count)
            return LastCurveX();
        const QPointF start = curveSeries->at(int(i));
        const QPointF end = curveSeries->at(int(i + 1));
        const double rise = std::fabs(end.y() - start.y());
        if (!(rise > 0.0))
            return end.x();
        // The fraction of the rise already covered; e.g. from 600 to 1000 at 800 gives 0.5, so x =
        // 2.5. A temperature past the target stops the front at the ramp's end.
        const double done = std::fabs(double(temperature) - start.y()) / rise;
        return start.x() + std::min(1.0, done);
    }
    if (phase == phaseHold) {
        double begin;
        qint64 holdSeconds;
        if (drawnAsOutline) {
            // An outline holds from x = 1 to 2 for the peak segment's hold time. A segment's hold
            // starts at its point 2k - 1.
            begin = 1.0;
            holdSeconds = qint64(outlineHoldTime) * 60;
        } else {
            if (segment > quint32(holdTimes.size()) || 2 * qint64(segment) - 1 >= count)
                return LastCurveX();
            begin = curveSeries->at(int(2 * segment - 1)).x();
            // Hold times in the matrix are multiplied by 60 here to give seconds.
            holdSeconds = qint64(holdTimes.at(int(segment - 1))) * 60;
        }
        if (holdSeconds == 0)
            return begin + 1.0;
        // Counted in whole seconds; e.g. 300 s into a hold of 10 (600 s) gives begin + 0.5.
        const qint64 elapsed = HoldElapsedMs() / 1000;
        if (elapsed == 0)
            return begin;
        if (elapsed > holdSeconds)
            return begin + 1.0;
        return begin + double(elapsed) / double(holdSeconds);
    }
    if (phase == phaseDone)
        return LastCurveX();
    return 0.0;
}

void Chart::UpdateChart(quint32 segment, const QString& phase, quint32 temperature, qint64 holdElapsedSeconds)
{
    // The inner UpdateChart sees the reported elapsed time only through this member. Resetting it
    // to -1 afterwards returns later calls to the local stopwatch.
    pendingHoldElapsedSeconds = holdElapsedSeconds;
    UpdateChart(segment, phase, temperature);
    pendingHoldElapsedSeconds = -1;
}

void Chart::UpdateChart(quint32 segment, const QString& phaseIn, quint32 temperature)
{
    QString phase = phaseIn;
    double x = 0.0;
    bool frontKnown = false;

    if (drawnAsOutline) {
        // Map the program's segment onto the outline: everything before the peak
        // is the rising edge, everything after it the falling edge.
        if (segment < 90) {
            // Below 90 the segment is a program segment. Before the peak it becomes a heat on the
            // rise (outline segment 1). After the peak it becomes a heat on the fall, outline
            // segment 2 from x = 2 to 3. At the peak it keeps the reported phase on segment 1.
            // E.g. with peak 3, segment 2 gives heat 1 and segment 4 gives heat 2.
            if (segment < outlinePeakSegment) {
                phase = phaseHeat;
                segment = 1;
            } else if (segment > outlinePeakSegment) {
                phase = phaseHeat;
                segment = 2;
            } else {
                segment = 1;
            }
        } else if (segment == outlinePeakSegment) {
            // A number of 90 or more becomes segment 1 only when it equals the peak segment;
            // otherwise it passes on unchanged.
            segment = 1;
        }
        if (phase == phaseDone) {
            // A finished outline puts the front at its end, x = 3, and CalculateLatestY is skipped
            // below, so y is 0.
            x = 3.0;
            frontKnown = true;
        }
    }

    if (!frontKnown) {
        // A hold of a later segment than the last one timed restarts the stopwatch. Repeated
        // reports of the same hold leave it running.
        if (segment > lastHoldSegment && phase == phaseHold) {
            RestartHoldStopwatch();
            lastHoldSegment = segment;
        }
        if (phase == phaseHold && pendingHoldElapsedSeconds >= 0) {
            // The hold start is set back by the furnace's elapsed time, so the fill resumes
            // partway through the hold.
            holdStartMs = StopwatchNowMs() - pendingHoldElapsedSeconds * 1000;
            holdStarted = true;
        }
        x = FrontPosition(segment, phase, temperature);
    }
    // Clamped to 0 .. end of the curve.
    x = std::max(0.0, std::min(x, LastCurveX()));

    const bool done = phase == phaseDone;
    const double y = (done && drawnAsOutline) ? 0.0 : CalculateLatestY(x, curveSeries, phase, temperature);
    // Lower border of the fill: along the bottom from 0 to the front, up to the front's y, then
    // along the rest of the curve. Only the fired part therefore lies between it and the curve;
    // when done, the border stops at the front, which is at the curve's end.
    QVector<QPointF> border;
    border.reserve(curveSeries->count() + 3);
    border.append(QPointF(0, 0));
    border.append(QPointF(x, 0));
    border.append(QPointF(x, y));
    if (!done) {
        const QVector<QPointF> curve = curveSeries->pointsVector();
        // int(x + 0.5) rounds to the nearest point, whose index equals its x because point i sits
        // at x = i; e.g. x = 2.5 continues from point 3.
        for (int i = int(x + 0.5); i < curve.size(); ++i)
            border.append(curve.at(i));
    }
    progressSeries->replace(border);

    areaSeries->setLowerSeries(progressSeries);
    areaSeries->setUpperSeries(curveSeries);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, 1));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, curveColour);
    QColor faint(curveColour);
    faint.setAlpha(50);
    gradient.setColorAt(1.0, faint);
    areaSeries->setBrush(gradient);
    QPen areaPen(QBrush(gradient), 1);
    areaSeries->setPen(areaPen);
    chart->setMargins(QMargins(0, 0, 0, 0));
    xAxis->setLinePen(AxisPen());

    // The y axis and the area are taken off and added back in this order, so the area can be
    // attached to the y axis; the range is set again afterwards.
    if (chart->axes().contains(yAxis))
        chart->removeAxis(yAxis);
    if (areaSeries->chart())
        chart->removeSeries(areaSeries);
    chart->addSeries(areaSeries);
    chart->addAxis(yAxis, Qt::AlignLeft);
    areaSeries->attachAxis(yAxis);
    if (drawnInFahrenheit)
        yAxis->setRange(ToFahrenheit(0), ToFahrenheit(yMaxCelsius));
    else
        yAxis->setRange(0, yMaxCelsius);
    view->setChart(chart);
}

double Chart::CalculateLatestY(double x, const QLineSeries* curve, const QString& phase,
                               quint32 temperature) const
{
    // Outside a hold, and for a null or empty curve, this is the furnace temperature itself.
    if (phase != phaseHold || !curve || curve->count() == 0)
        return temperature;
    // The point that closes the hold the front is in: the hold of segment k runs
    // from point 2k - 1 to point 2k, both at its target temperature.
    int index = x > 0.0 ? int(std::ceil(x)) : 0;
    // ceil, clamped to the last point; e.g. x = 1.4 in the hold of segment 1 reads point 2 at that
    // segment's target.
    if (index >= curve->count())
        index = curve->count() - 1;
    return curve->at(index).y();
}

// Passes the view's click on as the chart's own signal.
void Chart::SlotChartClicked() { Q_EMIT SignalChartClicked(); }

} // namespace GlobalElements
} // namespace fenra
