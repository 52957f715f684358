#pragma once

class QDialog;
class QWidget;

namespace fenra {
namespace Popups {

// Standard shadow of the panel: black with alpha 64, blur radius 15, offset (0, 0).
void ApplyShadow(QWidget* widget);

// Makes a confirmation-style popup a frameless child of its owner that covers
// the owner's whole area whenever it is shown. Without an owner the popup is a
// frameless 800 x 480 window. The popup starts hidden.
void SetupOverlayPopup(QDialog* popup);
// The first half of SetupOverlayPopup: the popup becomes a frameless child of
// its owner. Called before the popup's form is built, the change of parent is
// cheap: made afterwards, every widget of the form is set up again for its new
// place.
void MakeOverlay(QDialog* popup);

} // namespace Popups
} // namespace fenra
