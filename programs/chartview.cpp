/*
 * Gives QChartView a click signal: a left-button release is accepted and emitted as
 * SignalChartClicked, and both constructors simply forward to QChartView.
 */
#include "chartview.h"

#include <QMouseEvent>

namespace fenra {
namespace GlobalElements {

ChartView::ChartView(QWidget* parent) : QtCharts::QChartView(parent) {}

ChartView::ChartView(QtCharts::QChart* chart, QWidget* parent) : QtCharts::QChartView(chart, parent) {}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT SignalChartClicked();
    }
}

} // namespace GlobalElements
} // namespace fenra
