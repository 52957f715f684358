#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QGraphicsDropShadowEffect;
class QIcon;

namespace fenra {
namespace GlobalElements {

// The panel's house style: colours, faces, corner radii, the standard shadow and
// the fonts shared by the touch widgets, the keyboards and the popups. Widgets
// take their style sheets from here so that every face looks the same.
namespace HouseStyle {

// Colours as style-sheet texts.
extern const char* const kTextColour;          // rgb(83, 88, 91)
extern const char* const kAccentColour;        // rgb(248, 167, 0)
extern const char* const kCheckedBorderColour; // rgba(254, 166, 0, 255), checked border of a text button
extern const char* const kFaceColour;          // white
extern const char* const kPressedTextFace;     // rgb(160, 170, 175), text buttons and keyboard keys
extern const char* const kPressedImageFace;    // rgb(202, 202, 202), image buttons and PIN keys
extern const char* const kPressedPopupFace;    // rgb(207, 207, 207), popup buttons

// The same colours for painting.
QColor textQColor();
QColor accentQColor();

constexpr int kCornerRadius = 8;      // px
constexpr int kPopupCornerRadius = 5; // px

// Standard shadow: black with alpha 64, blur radius 15, no offset.
constexpr int kShadowAlpha = 64;
constexpr qreal kShadowBlurRadius = 15.0;

// Touch targets.
constexpr int kMinKeyWidth = 58;
constexpr int kMinKeyHeight = 44;

// Font families, requested by name.
extern const char* const kFontMontserrat;         // labels of text buttons
extern const char* const kFontMontserratMedium;   // keys of keyboard and PIN pad
extern const char* const kFontRobotoCondensed;    // base font of the widgets
extern const char* const kFontSourceSans;         // self-test names
extern const char* const kFontSourceSansSemibold; // display lines
extern const char* const kFontSourceSansLight;    // program list rows

QFont buttonFont();      // Montserrat 14 normal
QFont keyFont();         // Montserrat Medium 16 normal
QFont baseFont();        // Roboto Condensed 18 bold
QFont displayFont();     // Source Sans Pro Semibold 14 bold
QFont listRowFont();     // Source Sans Pro Light 16 normal
QFont testNameFont();    // Source Sans Pro 16 normal

// The fonts above have no Chinese, Japanese or Korean letters; those are drawn
// with `family`, the font of the panel's language (one Han character has other
// forms in Simplified and Traditional Chinese, Japanese and Korean), instead of
// whatever font the system's locale prefers. An empty family leaves the choice
// to the system again. Texts already on screen take the new font at once.
void useScriptFont(const QString& family);
QString scriptFont(); // the family last given, empty at start

// A new standard shadow effect for the widget, owned by it until it is installed
// (on that widget: the effect paints the widget it was made for).
QGraphicsDropShadowEffect* makeStandardShadow(QWidget* widget);
// Gives the widget the standard shadow; an existing effect of the widget is replaced.
void applyStandardShadow(QWidget* widget);
// The icon of a picture of the built-in artwork (a ":/" path), decoded once, when
// it is first drawn or measured, and
// shared by every widget that shows it; another path gives a plain icon, an
// empty path the empty icon.
QIcon artworkIcon(const QString& path);
// Gives the widget the touch look: blank cursor and no keyboard focus.
void applyTouchBehaviour(QWidget* widget);

// Style sheets of the inner push buttons.
// Text button: text colour on the face, 8 px corners, pressed face rgb(160, 170, 175),
// 2 px checked border in rgba(254, 166, 0, 255).
QString textButtonStyle();
// Image button: face, 8 px corners, pressed face rgb(202, 202, 202), 2 px accent border when checked.
QString imageButtonStyle();
// Keyboard key: as a text button, without a checked border.
QString keyboardKeyStyle();
// Shift key of the keyboard: a key whose face is the accent colour while checked.
QString keyboardShiftStyle();
// PIN key: text colour on the face, pressed face rgb(202, 202, 202); only the named
// corners are rounded (8 px), the others are square.
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
QString pinKeyStyle(int roundedCorners);
// Popup button: text colour on the face, 5 px corners, pressed face rgb(207, 207, 207).
QString popupButtonStyle();
// Image shown on a transparent face without border (result marks, display icons).
QString flatImageStyle();

} // namespace HouseStyle
} // namespace GlobalElements
} // namespace fenra
