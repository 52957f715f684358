// Shared colours, drawing helpers and the list of pictures of the artwork
// generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace art {

// House colours of the panel.
inline const QColor kText(83, 88, 91);          // text and line colour
inline const QColor kAccent(248, 167, 0);       // accent (orange)
inline const QColor kAccentDeep(226, 128, 0);   // darker orange for shading
inline const QColor kFace(255, 255, 255);       // face of buttons
inline const QColor kPressedText(160, 170, 175);  // pressed text buttons
inline const QColor kPressedIcon(202, 202, 202);  // pressed image buttons
inline const QColor kCharcoal(48, 52, 55);
inline const QColor kCharcoalDeep(27, 30, 32);
inline const QColor kSoftGrey(190, 195, 198);
inline const QColor kPaleGrey(232, 235, 238);
inline const QColor kPageTop(225, 229, 237);    // top of the light page gradient
inline const QColor kGreen(58, 158, 84);
inline const QColor kRed(214, 48, 12);
inline const QColor kRedLight(245, 69, 2);
inline const QColor kIvory(250, 246, 236);

// A round-capped, round-joined pen.
QPen roundPen(const QColor& colour, qreal width);

// Runs `draw` with the painter mapped so that the design square 0..100 x 0..100
// covers `box`.
void inBox(QPainter& p, const QRectF& box, const std::function<void(QPainter&)>& draw);

// The square of side `side` centred in a canvas of `size`, moved by (dx, dy).
QRectF centredSquare(const QSizeF& size, qreal side, qreal dx = 0, qreal dy = 0);

// Outline of `text` in the panel's bold face, `height` design units for the
// cap height, centred on `centre`.
QPainterPath textPath(const QString& text, qreal capHeight, const QPointF& centre,
                      int weight = QFont::Bold);

// Path of a rectangle with rounded corners.
QPainterPath roundRect(const QRectF& r, qreal radius);

// Path of a triangle with rounded corners (corners given clockwise).
QPainterPath roundTriangle(const QPointF& a, const QPointF& b, const QPointF& c, qreal radius);

// Name of the font family used for digits and letters in the pictures.
QString letterFamily();

// Glyphs, drawn in the design square 0..100.
namespace glyph {
void check(QPainter& p, const QColor& c, qreal w = 11);
void cross(QPainter& p, const QColor& c, qreal w = 11);
void arrowLeft(QPainter& p, const QColor& c, qreal w = 10);
void arrowRight(QPainter& p, const QColor& c, qreal w = 10);
void arrowUp(QPainter& p, const QColor& c, qreal w = 10);
void arrowDown(QPainter& p, const QColor& c, qreal w = 10);
void returnKey(QPainter& p, const QColor& c, qreal w = 9);
void shiftKey(QPainter& p, const QColor& c, qreal w = 8);
void home(QPainter& p, const QColor& c, const QColor& door, qreal w = 9);
void play(QPainter& p, const QColor& c);
void stop(QPainter& p, const QColor& c);
void star(QPainter& p, const QColor& fill, const QColor& line, qreal w = 7);
void clock(QPainter& p, const QColor& c, const QColor& hands, qreal w = 8);
void alarmClock(QPainter& p, const QColor& c, const QColor& hands, qreal w = 8);
void hourglass(QPainter& p, const QColor& c, const QColor& sand, qreal w = 7);
void thermometer(QPainter& p, const QColor& c, const QColor& fill, qreal w = 7);
void gasBottle(QPainter& p, const QColor& c, const QColor& accent);
void heatRamp(QPainter& p, const QColor& c, const QColor& accent, qreal w = 9);
void steam(QPainter& p, const QColor& c, qreal w = 7, int lines = 3, bool calm = false);
void dryingTray(QPainter& p, const QColor& c, const QColor& steamColour, qreal w = 7);
void furnaceDoor(QPainter& p, const QColor& c, const QColor& accent, bool up);
void info(QPainter& p, const QColor& c, qreal w = 8);
void badgeCircle(QPainter& p, const QColor& fill);
void badgeTriangle(QPainter& p, const QColor& fill);
void badgeOctagon(QPainter& p, const QColor& fill);
void exclamation(QPainter& p, const QColor& c, qreal w = 11, qreal dy = 0);
void letterI(QPainter& p, const QColor& c, qreal w = 11);
void crown(QPainter& p, const QColor& fill, const QColor& line, qreal w = 4);
}  // namespace glyph

// How a picture is shown on the contact sheet.
enum class Context {
  IconFace,     // image button: white face with 8 px corners
  RedFace,      // the failure-info button with its red gradient
  Transparent,  // shown without a face (display elements, result marks)
  Face,         // a button face itself
  Full          // a whole-page picture
};

struct Picture {
  QString path;  // relative to the resources folder, e.g. "Icons/check.png"
  QSize size;
  Context context;
  std::function<void(QPainter&, const QSizeF&)> draw;
  bool opaque = false;  // drawn on an opaque canvas (backgrounds, photos)
};

std::vector<Picture> iconPictures();
std::vector<Picture> largePictures();

}  // namespace art
