// The small pictures: icons of image buttons (58 x 44), of the display
// elements (124 x 44), of the editor's table head (58 x 40), result marks and
// severity symbols.
#include "artwork.h"

namespace art {
namespace {

using Glyph = std::function<void(QPainter&)>;

// Every size here has a height of at most 48, so the contact sheet in main.cpp puts all of these
// pictures on the small sheets.
constexpr QSize kButton(58, 44);    // image buttons draw their image at this size
constexpr QSize kDisplay(124, 44);  // image of a display element
constexpr QSize kHead(58, 40);      // icons of the editor's table head
// Side of the design square on a 44 px button: centredSquare leaves (44 - 30) / 2 = 7 px above and
// below.
constexpr qreal kGlyph = 30;        // height of a glyph on a button

// A glyph centred on a transparent canvas.
Picture glyphIcon(const QString& path, QSize size, qreal side, Context context, Glyph glyph,
                  qreal dx = 0, qreal dy = 0) {
  // The lambda captures by value because it runs later, when main renders the picture, after these
  // parameters are gone; dx and dy move the centred square, for example 2 px to the right for the
  // thermometers.
  return Picture{path, size, context,
                 [=](QPainter& p, const QSizeF& s) { inBox(p, centredSquare(s, side, dx, dy), glyph); }};
}

// A pre-drying face: steam on the left, the minutes on the right.
Picture preDryFace(const QString& path, const QString& minutes) {
  // Every pre-drying face shares one layout, and only the minutes text changes.
  return Picture{path, kButton, Context::IconFace, [=](QPainter& p, const QSizeF& s) {
                   // Two-digit minutes need more room, so both the steam and the text shift: "15"
                   // puts the steam at x 4 and the text centre at x 38, while "0" uses x 11 and x
                   // 35.
                   const bool wide = minutes.size() > 1;
                   const qreal steamX = wide ? 4 : 11;
                   // The 19 x 24 box is not square, so inBox stretches the design square more in
                   // height than in width.
                   inBox(p, QRectF(steamX, 10, 19, 24),
                         [](QPainter& q) { glyph::steam(q, kAccent, 13, 2, true); });
                   // Only the fill of the text outline is painted, so the letters keep the size
                   // textPath gives them.
                   p.setPen(Qt::NoPen);
                   p.setBrush(kText);
                   const qreal textX = wide ? 38 : 35;
                   p.drawPath(textPath(minutes, 16, QPointF(textX, s.height() / 2)));
                 }};
}

}  // namespace

// The order of this list is the order in which main renders and writes the files and fills the
// contact sheets; main appends the large pictures after these.
std::vector<Picture> iconPictures() {
  std::vector<Picture> list;
  auto add = [&](Picture pic) { list.push_back(std::move(pic)); };

  // Buttons of popups, pages and keyboards.
  add(glyphIcon("Icons/check.png", kButton, kGlyph, Context::IconFace,
                [](QPainter& p) { glyph::check(p, kAccent, 12); }));
  add(glyphIcon("Icons/abbrechen.png", kButton, 28, Context::IconFace,
                [](QPainter& p) { glyph::cross(p, kText, 12); }));
  add(glyphIcon("Icons/back.png", kButton, kGlyph, Context::IconFace,
                [](QPainter& p) { glyph::arrowLeft(p, kText, 10.5); }));
  add(glyphIcon("Icons/next.png", kButton, kGlyph, Context::IconFace,
                [](QPainter& p) { glyph::arrowRight(p, kText, 10.5); }));
  add(glyphIcon("Icons/Return.png", kButton, kGlyph, Context::IconFace,
                [](QPainter& p) { glyph::returnKey(p, kText, 10); }));
  add(glyphIcon("Icons/Shift.png", kButton, kGlyph, Context::IconFace,
                [](QPainter& p) { glyph::shiftKey(p, kText, 9); }));

  // Self-test results.
  add(glyphIcon("Icons/processMark.png", kButton, 28, Context::Transparent, [](QPainter& p) {
    // Ring of radius 44 with a 9 px pen reaches 50 + 44 + 4.5 = 98.5, just inside the design
    // square.
    p.setPen(roundPen(kSoftGrey, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(roundPen(kSoftGrey, 11));
    p.drawLine(QPointF(34, 50), QPointF(66, 50));
  }));
  add(glyphIcon("Icons/processCheck.png", kButton, 30, Context::Transparent, [](QPainter& p) {
    // After translate(20, 21) and scale 0.6, the check's 0..100 square covers 20..80 by 21..81 of
    // the badge, and its 20 pen draws 12 units wide.
    glyph::badgeCircle(p, kGreen);
    p.translate(20, 21);
    p.scale(0.6, 0.6);
    glyph::check(p, Qt::white, 20);
  }));
  add(glyphIcon("Icons/processFail.png", kButton, 30, Context::Transparent, [](QPainter& p) {
    // Here scale 0.56 from (22, 22) puts the cross in 22..78, and the 21 pen comes out about 11.8
    // units wide.
    glyph::badgeCircle(p, kRed);
    p.translate(22, 22);
    p.scale(0.56, 0.56);
    glyph::cross(p, Qt::white, 21);
  }));

  // Column heads of the program editor: heating rate, temperature, hold time.
  add(glyphIcon("Icons/heat_inv.png", kHead, 35, Context::Transparent,
                [](QPainter& p) { glyph::heatRamp(p, kText, kAccent, 11); }));
  add(glyphIcon("Icons/Temp_inv.png", kHead, 30, Context::Transparent,
                [](QPainter& p) { glyph::thermometer(p, kText, kAccent, 8.5); }, 2));
  add(glyphIcon("Icons/Autostart_inv.png", kHead, 28, Context::Transparent,
                [](QPainter& p) { glyph::hourglass(p, kText, kAccent, 9); }));

  // Main menu (exit buttons); also the default face of the image button form.
  for (const char* path : {"Hintergrund/Hauptmenu.PNG", "Hauptmenu/released.png"})
    add(glyphIcon(path, kButton, kGlyph, Context::IconFace,
                  [](QPainter& p) { glyph::home(p, kText, kAccent, 9.5); }));

  // Program start and process.
  add(glyphIcon("Play/Play.png", kButton, 26, Context::IconFace,
                [](QPainter& p) { glyph::play(p, kAccent); }, 1.5));
  add(glyphIcon("Stop/Stop.png", kButton, 26, Context::IconFace,
                [](QPainter& p) { glyph::stop(p, kRed); }));
  add(glyphIcon("Door/Door_Up.png", kButton, 32, Context::IconFace,
                [](QPainter& p) { glyph::furnaceDoor(p, kText, kAccent, true); }));
  add(glyphIcon("Door/Door_Down.png", kButton, 32, Context::IconFace,
                [](QPainter& p) { glyph::furnaceDoor(p, kText, kAccent, false); }));
  add(glyphIcon("Timer/timer.png", kButton, 31, Context::IconFace,
                [](QPainter& p) { glyph::alarmClock(p, kText, kAccent, 8.5); }));
  // White glyph: the contact sheet shows it on the red gradient face of Context::RedFace.
  add(glyphIcon("Info/released.png", kButton, 28, Context::RedFace,
                [](QPainter& p) { glyph::info(p, Qt::white, 8.5); }));

  // Display elements.
  add(glyphIcon("Play/time.png", kDisplay, 30, Context::Transparent,
                [](QPainter& p) { glyph::clock(p, kText, kAccent, 9); }));
  add(glyphIcon("Play/temp.png", kDisplay, 30, Context::Transparent,
                [](QPainter& p) { glyph::thermometer(p, kText, kAccent, 8.5); }, 2));
  add(glyphIcon("Play/Gas.png", kDisplay, 34, Context::Transparent,
                [](QPainter& p) { glyph::gasBottle(p, kText, kAccent); }));

  // Pre-drying.
  add(glyphIcon("Vortrocknen/Dry_Up_Timer.png", kButton, 30, Context::IconFace,
                [](QPainter& p) { glyph::dryingTray(p, kText, kAccent, 8); }));
  // Paths with one-digit and two-digit minutes take the two layouts of preDryFace.
  add(preDryFace("Vortrocknen/released0.png", "0"));
  add(preDryFace("Vortrocknen/released15_1.png", "15"));
  add(preDryFace("Vortrocknen/released30_1.png", "30"));
  add(preDryFace("Vortrocknen/released45_1.png", "45"));
  add(preDryFace("Vortrocknen/released60_1.png", "60"));

  // Result of a firing.
  add(glyphIcon("Prozess/success.png", kButton, 36, Context::Transparent, [](QPainter& p) {
    glyph::badgeCircle(p, kGreen);
    p.translate(20, 21);
    p.scale(0.6, 0.6);
    glyph::check(p, Qt::white, 19);
  }));
  add(glyphIcon("Prozess/abort.png", kButton, 36, Context::Transparent, [](QPainter& p) {
    // White bar from 28 to 72 across the octagon, drawn with a 12 pen.
    glyph::badgeOctagon(p, kRed);
    p.setPen(roundPen(Qt::white, 12));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
  }));

  // Error severities.
  add(glyphIcon("Failure/info.png", kButton, 34, Context::Transparent, [](QPainter& p) {
    glyph::badgeCircle(p, kText);
    glyph::letterI(p, Qt::white, 12);
  }));
  add(glyphIcon("Failure/mittel.png", kButton, 36, Context::Transparent, [](QPainter& p) {
    glyph::badgeTriangle(p, kAccent);
    // Together the three steps map (x, y) to (50 + 0.85 (x - 50), 0.85 (y + 10)), which shrinks
    // the mark about the centre line and lowers it: y 0 goes to 8.5 and y 100 to 93.5, into the
    // wider lower part of the triangle.
    p.translate(50, 0);
    p.scale(0.85, 0.85);
    p.translate(-50, 10);
    glyph::exclamation(p, kCharcoalDeep, 13, 6);
  }));
  add(glyphIcon("Failure/schwer.png", kButton, 34, Context::Transparent, [](QPainter& p) {
    glyph::badgeCircle(p, kRed);
    glyph::exclamation(p, Qt::white, 12);
  }));

  // Favourite star of the program rows.
  add(glyphIcon("Favoriten/fav_active.png", kButton, 30, Context::Transparent,
                [](QPainter& p) { glyph::star(p, kAccent, kAccent, 7); }));
  add(glyphIcon("Favoriten/fav_inactive.png", kButton, 30, Context::Transparent,
                [](QPainter& p) { glyph::star(p, Qt::transparent, QColor(160, 166, 170), 7); }));

  // Over-temperature warning, shown blinking in a 168 x 146 view.
  add(Picture{"tempWarning.png", QSize(168, 146), Context::Transparent,
              [](QPainter& p, const QSizeF& s) {
                // With a 168 x 146 canvas, side is 160, and the flattened height 160 x 0.86 =
                // 137.6 sits at y (146 - 137.6) / 2 = 4.2.
                const qreal side = s.width() - 8;
                inBox(p, QRectF(4, (s.height() - side * 0.86) / 2, side, side), [](QPainter& q) {
                  QLinearGradient g(0, 0, 0, 100);
                  g.setColorAt(0, kRedLight);
                  g.setColorAt(1, QColor(207, 35, 0));
                  q.setPen(Qt::NoPen);
                  q.setBrush(g);
                  // Flattening only the triangle fits it into the canvas height, and the inverse
                  // scale that follows keeps the thermometer and the waves unflattened.
                  q.scale(1, 0.86);
                  q.drawPath(roundTriangle({50, 4}, {98, 94}, {2, 94}, 9));
                  q.scale(1, 1 / 0.86);
                  // The thermometer fills 34..66 by 26..76 of the design square, between the two
                  // waves.
                  inBox(q, QRectF(34, 26, 32, 50), [](QPainter& r) {
                    r.scale(1, 1);
                    glyph::thermometer(r, Qt::white, kRed, 9);
                  });
                  // Heat waves beside the thermometer.
                  q.setPen(roundPen(Qt::white, 3.2));
                  q.setBrush(Qt::NoBrush);
                  // One wave on each side of the thermometer box, each rising from y 68 to y 30 in
                  // two S-shaped curves.
                  for (qreal x : {28.0, 72.0}) {
                    QPainterPath w;
                    w.moveTo(x, 68);
                    w.cubicTo(x - 5, 60, x + 5, 52, x, 44);
                    w.cubicTo(x - 5, 38, x + 3, 34, x, 30);
                    q.drawPath(w);
                  }
                });
              }});
  // Each entry holds its own draw function, and nothing is drawn until main renders it.
  return list;
}

}  // namespace art
