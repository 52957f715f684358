#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QWidget>

#include "program.h"

namespace QtCharts {
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QLineSeries;
} // namespace QtCharts

namespace Ui {
class Chart;
}

namespace fenra {
namespace GlobalElements {

class ChartView;

// The temperature curve of a firing program, with the part already fired
// filled in while the program runs.
//
// The x axis is not time: every segment takes two units, one for its heating
// ramp and one for its hold, so segment k ramps from x = 2k - 2 to 2k - 1 and
// holds from 2k - 1 to 2k. The operator's own programs are drawn segment by
// segment; fixed and service programs only as an outline (0, 1, 2, 3): up to the
// highest target temperature, held there, and down again.
//
// Temperatures on the curve are in the chart's unit: degrees Celsius, or
// degrees Fahrenheit when the chart was built for Fahrenheit.
class Chart : public QWidget
{
    Q_OBJECT

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Rebuilds the curve and the axes for a segment matrix and clears the
    // progress. A null matrix draws an empty program.
    void CreateChart(const SegmentMatrix* matrix, bool outline, bool fahrenheit);

    // Moves the progress front. segment counts from 1 (0 = not started, 99 with
    // "done" = finished); phase is "heat", "hold" or "done"; temperature is the
    // furnace temperature in the chart's unit.
    void UpdateChart(quint32 segment, const QString& phase, quint32 temperature);
    // The same, for a hold of which the furnace's report tells how long it has
    // already lasted (a firing that was running before the panel started, say):
    // the fill starts there instead of at the start of the hold.
    void UpdateChart(quint32 segment, const QString& phase, quint32 temperature, qint64 holdElapsedSeconds);

    // y of the progress front at x: the temperature, except during a hold, where
    // the front runs along the held target temperature.
    double CalculateLatestY(double x, const QtCharts::QLineSeries* curve, const QString& phase,
                            quint32 temperature) const;

    quint32 ToFahrenheit(quint32 celsius) const;

    void SetInitialized() { initialized = true; }
    bool GetInitChart() const { return initialized; }

    // Keeps the content: the chart shows it until the next CreateChart.
    void DeleteChart() {}

    // Read access to the chart's pieces.
    ChartView* GetView() const { return view; }
    QtCharts::QChart* GetChart() const { return chart; }
    QtCharts::QLineSeries* GetCurveSeries() const { return curveSeries; }
    QtCharts::QLineSeries* GetProgressSeries() const { return progressSeries; }
    QtCharts::QAreaSeries* GetAreaSeries() const { return areaSeries; }
    QtCharts::QCategoryAxis* GetXAxis() const { return xAxis; }
    QtCharts::QCategoryAxis* GetYAxis() const { return yAxis; }
    bool IsOutline() const { return drawnAsOutline; }
    bool IsFahrenheit() const { return drawnInFahrenheit; }
    quint32 GetOutlinePeakSegment() const { return outlinePeakSegment; }
    quint32 GetOutlineHoldTime() const { return outlineHoldTime; }
    quint32 GetLastHoldSegment() const { return lastHoldSegment; }
    const QList<quint32>& GetHoldTimes() const { return holdTimes; }

    static const QString phaseHeat;
    static const QString phaseHold;
    static const QString phaseDone;

Q_SIGNALS:
    // The operator tapped a segment-by-segment curve.
    void SignalChartClicked();

public Q_SLOTS:
    void SlotChartClicked();

protected:
    // Monotonic clock of the hold stopwatch in milliseconds.
    virtual qint64 StopwatchNowMs() const;

private:
    void RestartHoldStopwatch();
    qint64 HoldElapsedMs() const;
    double FrontPosition(quint32 segment, const QString& phase, quint32 temperature) const;
    double LastCurveX() const;
    void SetupYAxis();

    Ui::Chart* ui;
    ChartView* view = nullptr;
    QtCharts::QLineSeries* curveSeries = nullptr;
    bool drawnAsOutline = false;
    bool drawnInFahrenheit = false;
    quint32 lastHoldSegment = 0;
    quint32 outlineHoldTime = 0;
    quint32 outlinePeakSegment = 0;
    bool initialized = false;
    // Start of the current hold phase on StopwatchNowMs(); -1 while no hold has
    // started yet.
    qint64 holdStartMs = 0;
    bool holdStarted = false;
    qint64 pendingHoldElapsedSeconds = -1; // from the furnace's report, while UpdateChart runs
    QElapsedTimer holdClock;
    QList<quint32> holdTimes;
    QtCharts::QCategoryAxis* yAxis = nullptr;
    QtCharts::QCategoryAxis* xAxis = nullptr;
    QtCharts::QChart* chart = nullptr;
    QtCharts::QLineSeries* progressSeries = nullptr;
    QtCharts::QAreaSeries* areaSeries = nullptr;
};

} // namespace GlobalElements
} // namespace fenra
