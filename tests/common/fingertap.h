#pragma once

// A finger on the touch screen: a touch press and release (QTouchEvent) at the
// middle of a widget, as the panel's touch controller delivers them. Qt turns
// touches that no widget takes into mouse events, as on the device.

class QTouchDevice;
class QWidget;

namespace testenv {

// The touch screen of the panel (created once).
QTouchDevice* touchScreen();

// Touch press and release at the middle of the widget (or at `x`,`y` inside it
// when given); the events are handled before it returns.
void fingerTap(QWidget* widget, int x = -1, int y = -1);
// Only the press, or only the release (for what a widget shows in between).
void fingerDown(QWidget* widget);
void fingerUp(QWidget* widget);

} // namespace testenv
