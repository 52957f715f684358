#include "framelimiter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace fenra {
namespace GlobalElements {

FrameLimiter::FrameLimiter(QWidget* window, int framesPerSecond)
    : QObject(window)
    , window(window)
    , deferred(new QTimer(this))
    , intervalMs(qMax(1, 1000 / qMax(1, framesPerSecond)))
{
    deferred->setSingleShot(true);
    connect(deferred, &QTimer::timeout, this, &FrameLimiter::paintNow);
    if (window)
        window->installEventFilter(this);
}

// The framework asks a window to paint what has changed with an update
// request; until that request is handled it gathers further changes and asks
// no more. A request inside the interval is held back and handed on when the
// interval ends, with everything that changed meanwhile.
bool FrameLimiter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window || event->type() != QEvent::UpdateRequest || passing)
        return false;
    if (sinceLastPaint.isValid() && sinceLastPaint.elapsed() < intervalMs) {
        if (!deferred->isActive())
            deferred->start(int(intervalMs - sinceLastPaint.elapsed()));
        return true;
    }
    sinceLastPaint.start();
    return false;
}

void FrameLimiter::paintNow()
{
    if (!window)
        return;
    sinceLastPaint.start();
    passing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
    passing = false;
}

} // namespace GlobalElements
} // namespace fenra
