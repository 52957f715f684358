#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace fenra {
namespace GlobalElements {

// Paints a window at most a given number of times a second. The furnace may
// send its readings far faster than anybody can read them; every reading that
// changes a text costs a paint of the window. A change after a quiet spell is
// painted at once (a tap shows its pressed face without delay); changes that
// follow within the interval are gathered and painted together when it ends,
// so the screen always ends up showing the latest state.
class FrameLimiter : public QObject
{
public:
    FrameLimiter(QWidget* window, int framesPerSecond);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintNow();

    QPointer<QWidget> window;
    QTimer* deferred;
    QElapsedTimer sinceLastPaint;
    int intervalMs;
    bool passing = false;
};

} // namespace GlobalElements
} // namespace fenra
