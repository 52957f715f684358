#include "fingertap.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace testenv {

namespace {
// Where the finger is down, so that the release lifts the same finger at the
// same place even when the widget has gone by then.
QPointer<QWidget> downWindow;
QPoint downAt;
int fingerId = 0;
} // namespace

QTouchDevice* touchScreen()
{
    static QTouchDevice* device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    return device;
}

static void down(QWidget* widget, QPoint at)
{
    downWindow = widget->window();
    downAt = widget->mapTo(downWindow, at);
    ++fingerId;
    QTest::touchEvent(downWindow, touchScreen()).press(fingerId, downAt, downWindow.data());
    QCoreApplication::processEvents();
}

void fingerDown(QWidget* widget) { down(widget, widget->rect().center()); }

void fingerUp(QWidget* widget)
{
    if (!downWindow) {
        // Nothing is down (or its window is gone): lift at the widget's middle.
        downWindow = widget->window();
        downAt = widget->mapTo(downWindow, widget->rect().center());
    }
    QTest::touchEvent(downWindow, touchScreen()).release(fingerId, downAt, downWindow.data());
    downWindow = nullptr;
    QCoreApplication::processEvents();
}

void fingerTap(QWidget* widget, int x, int y)
{
    const QPoint at = (x >= 0 && y >= 0) ? QPoint(x, y) : widget->rect().center();
    down(widget, at);
    if (downWindow)
        fingerUp(downWindow);
}

} // namespace testenv
