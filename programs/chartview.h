#pragma once

#include <QtCharts/QChartView>

namespace fenra {
namespace GlobalElements {

// The view that shows a firing curve. Its only addition to QChartView is the
// click: releasing the left mouse button (a finger lifted from the touch screen)
// over the view emits SignalChartClicked.
class ChartView : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);
    explicit ChartView(QtCharts::QChart* chart, QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalChartClicked();

protected:
    // The release never reaches QChartView; other buttons are ignored.
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace GlobalElements
} // namespace fenra
