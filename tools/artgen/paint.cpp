// Drawing helpers and the glyphs the pictures are built from. Every glyph is
// drawn in a design square of 0..100 units; inBox() maps it onto the pixels.
#include "artwork.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtMath>
#include <cstdio>
#include <vector>

namespace art {

// Round caps and joins make stroke ends and the corners of a polyline rounded. Every stroked glyph
// below takes its pen from here.
QPen roundPen(const QColor& colour, qreal width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Maps the 0..100 design square onto box. A box of 40 x 84 at (67, 8) sends design point (100,
// 100) to (107, 92). The scale can differ per axis, and pen widths scale with it. save/restore
// also undoes any pen, brush or clip that draw sets.
void inBox(QPainter& p, const QRectF& box, const std::function<void(QPainter&)>& draw) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  draw(p);
  p.restore();
}

// Square of the given side centred in size, then shifted by dx, dy. Size 800 x 480 with side 200
// and no shift gives (300, 140, 200, 200).
QRectF centredSquare(const QSizeF& size, qreal side, qreal dx, qreal dy) {
  return QRectF((size.width() - side) / 2 + dx, (size.height() - side) / 2 + dy, side, side);
}

// The result is cached in a static, so the font database is scanned only on the first call, and
// the warning below prints at most once per process. Candidates are tried in the listed order; if
// neither is installed, the generic "Sans Serif" is used.
QString letterFamily() {
  static QString family;
  if (family.isEmpty()) {
    const QStringList families = QFontDatabase().families();
    for (const char* candidate : {"Montserrat", "DejaVu Sans"}) {
      if (families.contains(QLatin1String(candidate))) {
        family = QLatin1String(candidate);
        break;
      }
    }
    if (family.isEmpty())
      family = QStringLiteral("Sans Serif");
    if (family != QLatin1String("Montserrat"))
      std::fprintf(stderr, "artgen: Montserrat not installed, letters drawn in %s\n",
                   qPrintable(family));
  }
  return family;
}

// The text is laid out at 200 px and then scaled so its cap height equals capHeight, whatever font
// was found. If the font reports a cap height of 140, a capHeight of 44 gives a scale of about
// 0.314. Capitals then span centre.y ± capHeight/2.
QPainterPath textPath(const QString& text, qreal capHeight, const QPointF& centre, int weight) {
  QFont font(letterFamily());
  font.setWeight(weight);
  font.setPixelSize(200);
  font.setKerning(true);
  const qreal fontCap = QFontMetricsF(font).capHeight();
  QPainterPath path;
  // Winding fill keeps overlapping glyph contours solid instead of cutting holes where they cross.
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, text);
  const qreal scale = capHeight / fontCap;
  QTransform t;
  t.scale(scale, scale);
  path = t.map(path);
  const QRectF bounds = path.boundingRect();
  // Centre horizontally on the ink, vertically on the cap height (baseline at 0).
  return path.translated(centre.x() - bounds.center().x(), centre.y() + capHeight / 2);
}

QPainterPath roundRect(const QRectF& r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// Each corner becomes a quadratic curve. It starts radius units along the edge toward the previous
// vertex and ends radius units toward the next, with the corner itself as control point. For the
// play triangle, edge (24,10)->(90,50) is about 77.2 long, so radius 9 starts the curve near
// (31.7, 14.7). The points must be distinct, and radius at most half the shortest edge, or the cut
// points cross.
QPainterPath roundTriangle(const QPointF& a, const QPointF& b, const QPointF& c, qreal radius) {
  const QPointF pts[3] = {a, b, c};
  QPainterPath path;
  for (int i = 0; i < 3; ++i) {
    const QPointF cur = pts[i];
    const QPointF prev = pts[(i + 2) % 3];
    const QPointF next = pts[(i + 1) % 3];
    auto towards = [&](const QPointF& to) {
      const QPointF d = to - cur;
      const qreal len = std::hypot(d.x(), d.y());
      return cur + d * (radius / len);
    };
    const QPointF in = towards(prev);
    const QPointF out = towards(next);
    if (i == 0)
      path.moveTo(in);
    else
      path.lineTo(in);
    path.quadTo(cur, out);
  }
  path.closeSubpath();
  return path;
}

namespace glyph {

// One path instead of separate lines, so the pen's round join applies at every inner point. An
// empty list draws an empty path.
static void polyline(QPainter& p, std::initializer_list<QPointF> pts) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : pts) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  p.drawPath(path);
}

void check(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  polyline(p, {{16, 53}, {39, 75}, {84, 28}});
}

void cross(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.drawLine(QPointF(24, 24), QPointF(76, 76));
  p.drawLine(QPointF(76, 24), QPointF(24, 76));
}

void arrowLeft(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(20, 50), QPointF(84, 50));
  polyline(p, {{46, 22}, {18, 50}, {46, 78}});
}

// Translating by 100 and mirroring x maps x to 100 - x. The left tip at (18, 50) lands at (82,
// 50).
void arrowRight(QPainter& p, const QColor& c, qreal w) {
  p.save();
  p.translate(100, 0);
  p.scale(-1, 1);
  arrowLeft(p, c, w);
  p.restore();
}

// Rotating -90 and shifting down maps (x, y) to (y, 100 - x), so the right arrow's tip (82, 50)
// ends at (50, 18).
void arrowUp(QPainter& p, const QColor& c, qreal w) {
  p.save();
  p.translate(0, 100);
  p.rotate(-90);
  arrowRight(p, c, w);
  p.restore();
}

// Here the mapping is (x, y) to (100 - y, x), sending the tip (82, 50) to (50, 82).
void arrowDown(QPainter& p, const QColor& c, qreal w) {
  p.save();
  p.translate(100, 0);
  p.rotate(90);
  arrowRight(p, c, w);
  p.restore();
}

void returnKey(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  polyline(p, {{82, 16}, {82, 60}, {22, 60}});
  polyline(p, {{42, 40}, {20, 60}, {42, 80}});
}

void shiftKey(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(50, 12);
  path.lineTo(88, 52);
  path.lineTo(67, 52);
  path.lineTo(67, 88);
  path.lineTo(33, 88);
  path.lineTo(33, 52);
  path.lineTo(12, 52);
  path.closeSubpath();
  p.drawPath(path);
}

// The door is filled first, so the stroked walls and roof are drawn over its edges.
void home(QPainter& p, const QColor& c, const QColor& door, qreal w) {
  p.setPen(Qt::NoPen);
  p.setBrush(door);
  p.drawPath(roundRect(QRectF(41, 60, 18, 30), 3));
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(c, w));
  polyline(p, {{8, 50}, {50, 13}, {92, 50}});
  polyline(p, {{21, 40}, {21, 89}, {79, 89}, {79, 40}});
}

void play(QPainter& p, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(roundTriangle({24, 10}, {90, 50}, {24, 90}, 9));
}

void stop(QPainter& p, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(roundRect(QRectF(17, 17, 66, 66), 12));
}

// Ten points 36° apart, starting straight up, alternate between the outer radius 46 and the inner
// radius 20. The centre sits at y 54, so the first tip is at (50, 8).
void star(QPainter& p, const QColor& fill, const QColor& line, qreal w) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
    const qreal r = (i % 2 == 0) ? 46.0 : 20.0;
    const QPointF pt(50 + r * std::cos(a), 54 + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  // A fully transparent fill colour selects no brush, leaving only the outline.
  p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
  p.setPen(roundPen(line, w));
  p.drawPath(path);
}

void clock(QPainter& p, const QColor& c, const QColor& hands, qreal w) {
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(c, w));
  p.drawEllipse(QPointF(50, 50), 40, 40);
  p.setPen(roundPen(hands, w));
  polyline(p, {{50, 25}, {50, 50}, {67, 61}});
}

// drawPie takes angles in sixteenths of a degree. The bells and legs come before the white face,
// which then covers the bells' inner halves.
void alarmClock(QPainter& p, const QColor& c, const QColor& hands, qreal w) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // The two bells.
  p.drawPie(QRectF(6, 6, 32, 32), 45 * 16, 180 * 16);
  p.drawPie(QRectF(62, 6, 32, 32), -45 * 16, 180 * 16);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(c, w));
  p.drawLine(QPointF(30, 83), QPointF(22, 93));
  p.drawLine(QPointF(70, 83), QPointF(78, 93));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(50, 56), 34, 34);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(hands, w));
  polyline(p, {{50, 37}, {50, 57}, {64, 65}});
}

// Sand is painted before the glass, so the outline stays on top. The falling stream uses half the
// stroke width.
void hourglass(QPainter& p, const QColor& c, const QColor& sand, qreal w) {
  p.setPen(Qt::NoPen);
  p.setBrush(sand);
  QPainterPath pile;
  pile.moveTo(32, 84);
  pile.lineTo(68, 84);
  pile.quadTo(60, 68, 50, 66);
  pile.quadTo(40, 68, 32, 84);
  p.drawPath(pile);
  QPainterPath top;
  top.moveTo(38, 32);
  top.lineTo(62, 32);
  top.lineTo(50, 46);
  top.closeSubpath();
  p.drawPath(top);
  p.setPen(roundPen(sand, w * 0.5));
  p.drawLine(QPointF(50, 48), QPointF(50, 66));

  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(20, 10), QPointF(80, 10));
  p.drawLine(QPointF(20, 90), QPointF(80, 90));
  QPainterPath glass;
  glass.moveTo(28, 10);
  glass.cubicTo(28, 34, 46, 40, 46, 50);
  glass.cubicTo(46, 60, 28, 66, 28, 90);
  glass.moveTo(72, 10);
  glass.cubicTo(72, 34, 54, 40, 54, 50);
  glass.cubicTo(54, 60, 72, 66, 72, 90);
  p.drawPath(glass);
}

// The union makes tube and bulb one contour, so the stroked outline has no seam where they meet.
// White, then the coloured column, then the outline are painted in that order, each over the last.
void thermometer(QPainter& p, const QColor& c, const QColor& fill, qreal w) {
  QPainterPath tube = roundRect(QRectF(38, 6, 24, 66), 12);
  QPainterPath bulb;
  bulb.addEllipse(QPointF(50, 76), 18, 18);
  QPainterPath outline = tube.united(bulb);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(outline);
  p.setBrush(fill);
  p.drawEllipse(QPointF(50, 76), 10.5, 10.5);
  p.drawPath(roundRect(QRectF(45, 30, 10, 48), 5));
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(c, w));
  p.drawPath(outline);
  p.setPen(roundPen(c, w * 0.75));
  // Scale ticks to the right of the tube, at a thinner 0.75 of the stroke width.
  for (qreal y : {20.0, 34.0, 48.0})
    p.drawLine(QPointF(72, y), QPointF(84, y));
}

// Filled shapes only, with no stroke width parameter. The valve parts come before the body, which
// overlaps their lower edge.
void gasBottle(QPainter& p, const QColor& c, const QColor& accent) {
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  p.drawPath(roundRect(QRectF(34, 3, 32, 9), 4.5));       // valve handle
  p.drawRect(QRectF(46, 10, 8, 8));                       // spindle
  p.setBrush(c.darker(125));
  p.drawPath(roundRect(QRectF(40, 16, 20, 14), 3));      // valve body
  p.setBrush(c);
  QPainterPath body;
  body.moveTo(27, 48);
  body.cubicTo(27, 34, 37, 28, 50, 28);
  body.cubicTo(63, 28, 73, 34, 73, 48);
  body.lineTo(73, 90);
  body.quadTo(73, 97, 66, 97);
  body.lineTo(34, 97);
  body.quadTo(27, 97, 27, 90);
  body.closeSubpath();
  p.drawPath(body);
  // Shoulder band and a highlight.
  p.save();
  // Clipping to the body keeps the band inside the bottle's curved shoulder. restore() removes the
  // clip before the highlight.
  p.setClipPath(body);
  p.setBrush(accent);
  p.drawRect(QRectF(20, 20, 60, 24));
  p.restore();
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPath(roundRect(QRectF(34, 50, 6, 38), 3));
}

// The arrow head points along the ramp's sloped segment. u is the unit direction and n is its
// normal. Direction (40, -54) has length about 67.2, so the head's base centre sits 32 units back
// from the tip, near (59.0, 44.7), and spreads 18 units each way.
void heatRamp(QPainter& p, const QColor& c, const QColor& accent, qreal w) {
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(c, w));
  polyline(p, {{8, 84}, {30, 84}, {70, 30}});
  // Arrow head along the ramp.
  const QPointF tip(78, 19);
  const QPointF dir = QPointF(70, 30) - QPointF(30, 84);
  const qreal len = std::hypot(dir.x(), dir.y());
  const QPointF u = dir / len;
  const QPointF n(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - u * 32 + n * 18);
  head.lineTo(tip - u * 32 - n * 18);
  head.closeSubpath();
  // A 5-wide round pen on the filled head softens its three corners.
  p.setPen(roundPen(accent, 5));
  p.setBrush(accent);
  p.drawPath(head);
}

// lines == 2 gives two strands at x 30 and 70; any other value gives three. calm draws each strand
// as one S-curve; otherwise two shorter waves are stacked, meeting at y 48.
void steam(QPainter& p, const QColor& c, qreal w, int lines, bool calm) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  const std::vector<qreal> xs = lines == 2 ? std::vector<qreal>{30, 70} : std::vector<qreal>{24, 50, 76};
  for (qreal x : xs) {
    QPainterPath s;
    s.moveTo(x, 92);
    if (calm) {
      // Small sizes: one S-curve per line.
      s.cubicTo(x - 26, 66, x + 26, 34, x, 8);
    } else {
      s.cubicTo(x - 14, 78, x + 14, 62, x, 48);
      s.cubicTo(x - 14, 34, x + 14, 20, x, 8);
    }
    p.drawPath(s);
  }
}

void dryingTray(QPainter& p, const QColor& c, const QColor& steamColour, qreal w) {
  // inBox scales x by 0.64 here, so w * 100 / 64 brings the steam stroke back to about w in the
  // tray's units.
  inBox(p, QRectF(18, 4, 64, 62), [&](QPainter& q) { steam(q, steamColour, w * 100 / 64, 3, true); });
  p.setPen(roundPen(c, w * 1.2));
  p.setBrush(Qt::NoBrush);
  polyline(p, {{8, 76}, {18, 92}, {82, 92}, {92, 76}});
}

// The chamber cut-out reaches y 82, below the body's bottom at 62, so the subtraction leaves the
// body open underneath.
void furnaceDoor(QPainter& p, const QColor& c, const QColor& accent, bool up) {
  // Body with the chamber open at the bottom, the heating glowing inside.
  QPainterPath body = roundRect(QRectF(2, 4, 64, 58), 11);
  body = body.subtracted(roundRect(QRectF(16, 22, 36, 60), 7));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(body);
  p.setBrush(accent);
  p.drawPath(roundRect(QRectF(22, 28, 24, 7), 3.5));
  // Lift plate with its rod: close under the body when it goes up, lower
  // when it goes down.
  const qreal plate = up ? 68 : 82;
  p.setBrush(c);
  p.drawPath(roundRect(QRectF(6, plate, 56, 10), 5));
  p.drawRect(QRectF(29, plate + 8, 10, 100 - plate - 8));
  inBox(p, QRectF(67, 8, 40, 84), [&](QPainter& q) {
    if (up)
      arrowUp(q, accent, 22);
    else
      arrowDown(q, accent, 22);
  });
}

void info(QPainter& p, const QColor& c, qreal w) {
  p.setPen(roundPen(c, w));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 50), 42, 42);
  // The letter's stroke is drawn 1.3 times wider than the ring.
  letterI(p, c, w * 1.3);
}

void badgeCircle(QPainter& p, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(QPointF(50, 50), 47, 47);
}

void badgeTriangle(QPainter& p, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(roundTriangle({50, 5}, {97, 90}, {3, 90}, 12));
}

// Starting at 22.5° puts flat edges at top, bottom and sides. The 6-wide round pen in the fill
// colour rounds the corners and grows the shape slightly.
void badgeOctagon(QPainter& p, const QColor& fill) {
  QPainterPath path;
  for (int i = 0; i < 8; ++i) {
    const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
    const QPointF pt(50 + 46 * std::cos(a), 50 + 46 * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  p.setPen(roundPen(fill, 6));
  p.setBrush(fill);
  p.drawPath(path);
}

// dy moves stem and dot together, letting the mark sit lower inside a shape such as the triangle
// badge. The dot's radius is 0.65 × w.
void exclamation(QPainter& p, const QColor& c, qreal w, qreal dy) {
  p.setPen(roundPen(c, w));
  p.drawLine(QPointF(50, 24 + dy), QPointF(50, 55 + dy));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(50, 73 + dy), w * 0.65, w * 0.65);
}

void letterI(QPainter& p, const QColor& c, qreal w) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // The dot's radius follows w, so it stays in proportion to the stem's thickness.
  p.drawEllipse(QPointF(50, 28), w * 0.65, w * 0.65);
  p.setPen(roundPen(c, w));
  p.drawLine(QPointF(50, 46), QPointF(50, 74));
}

void crown(QPainter& p, const QColor& fill, const QColor& line, qreal w) {
  QPainterPath path;
  path.moveTo(16, 36);
  path.cubicTo(13, 14, 36, 8, 42, 22);
  path.cubicTo(46, 29, 54, 29, 58, 22);
  path.cubicTo(64, 8, 87, 14, 84, 36);
  path.cubicTo(83, 54, 79, 70, 75, 84);
  path.cubicTo(64, 91, 36, 91, 25, 84);
  path.cubicTo(21, 70, 17, 54, 16, 36);
  path.closeSubpath();
  p.setPen(roundPen(line, w));
  p.setBrush(fill);
  p.drawPath(path);
  // A soft shine on the left cusp.
  p.setPen(roundPen(QColor(255, 255, 255, 200), w * 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(24, 38);
  shine.cubicTo(23, 28, 28, 22, 33, 22);
  p.drawPath(shine);
}

}  // namespace glyph
}  // namespace art
