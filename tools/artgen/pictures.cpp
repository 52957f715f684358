// The large pictures: start-up screen, button faces for style sheets, and the
// whole-page pictures of the material change and the door insulation.
#include "artwork.h"

#include <QRadialGradient>
#include <QLinearGradient>

namespace art {
namespace {

constexpr QSize kScreen(800, 480);

// Light page background, as the notice popups use it.
void lightPage(QPainter& p, const QSizeF& s) {
  QLinearGradient g(0, 0, 0, s.height());
  g.setColorAt(0, kPageTop);
  g.setColorAt(1, Qt::white);
  p.fillRect(QRectF(QPointF(0, 0), s), g);
}

// A white card with a soft shadow.
void card(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  for (int i = 8; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 5));
    p.drawPath(roundRect(r.adjusted(-i, -i + 2, i, i + 2), 8 + i));
  }
  p.setBrush(Qt::white);
  p.drawPath(roundRect(r, 8));
}

// Front view of the furnace in a 200 x 300 design box: head with display,
// recess with the chamber mouth, lift plate and base. `plateLowered` moves the
// plate down; `onPlate` draws what stands on it in a 108 x 56 box whose
// bottom edge is the plate.
void furnace(QPainter& p, const QRectF& box, bool plateLowered,
             const std::function<void(QPainter&, const QRectF&)>& onPlate) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 200.0, box.height() / 300.0);

  // Shadow on the floor.
  QRadialGradient shadow(QPointF(100, 300), 110);
  shadow.setColorAt(0, QColor(0, 0, 0, 60));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(100, 300), 120, 12);

  // Body.
  QLinearGradient body(0, 0, 200, 0);
  body.setColorAt(0, kCharcoal.lighter(118));
  body.setColorAt(0.5, kCharcoal);
  body.setColorAt(1, kCharcoalDeep);
  p.setBrush(body);
  p.drawPath(roundRect(QRectF(0, 0, 200, 296), 22));

  // Display with a small firing curve.
  p.setBrush(QColor(236, 239, 241));
  p.drawPath(roundRect(QRectF(112, 26, 66, 44), 6));
  p.setPen(roundPen(kAccent, 3));
  p.setBrush(Qt::NoBrush);
  QPainterPath curve;
  curve.moveTo(120, 62);
  curve.lineTo(134, 62);
  curve.lineTo(148, 38);
  curve.lineTo(160, 38);
  curve.lineTo(170, 58);
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawPath(roundRect(QRectF(22, 30, 50, 6), 3));
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawPath(roundRect(QRectF(22, 44, 34, 5), 2.5));

  // Recess in which the plate travels.
  const QRectF recess(22, 100, 156, 172);
  QLinearGradient rg(0, recess.top(), 0, recess.bottom());
  rg.setColorAt(0, QColor(196, 201, 205));
  rg.setColorAt(1, QColor(226, 229, 232));
  p.setBrush(rg);
  p.drawPath(roundRect(recess, 12));

  // Chamber mouth with the glow of the heating.
  p.setBrush(kCharcoalDeep);
  p.drawPath(roundRect(QRectF(46, 100, 108, 16), 5));
  QRadialGradient glow(QPointF(100, 112), 70);
  glow.setColorAt(0, QColor(248, 167, 0, 150));
  glow.setColorAt(1, QColor(248, 167, 0, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(100, 118), 70, 26);
  p.setBrush(kAccent);
  p.drawPath(roundRect(QRectF(58, 108, 84, 5), 2.5));

  // Lift plate with its rod.
  const qreal plate = plateLowered ? 228 : 178;
  p.setBrush(QColor(120, 126, 130));
  p.drawRect(QRectF(92, plate + 10, 16, 272 - plate - 10));
  p.setBrush(kCharcoal);
  p.drawPath(roundRect(QRectF(40, plate, 120, 12), 4));
  if (onPlate)
    onPlate(p, QRectF(46, plate - 56, 108, 56));
  p.restore();
}

// Three crowns on a sintering tray, in a 108 x 56 box.
void crownsOnTray(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 226, 206));
  p.drawPath(roundRect(QRectF(r.left() + 4, r.bottom() - 10, r.width() - 8, 10), 3));
  const qreal size = 30;
  for (int i = 0; i < 3; ++i) {
    const QRectF c(r.left() + 8 + i * 32, r.bottom() - 10 - size + 2, size, size);
    inBox(p, c, [](QPainter& q) { glyph::crown(q, kIvory, kText, 5); });
  }
}

// The bell of the argon set-up over its base plate, in a 108 x 56 box.
void argonBell(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 156, 160));
  p.drawPath(roundRect(QRectF(r.left() + 6, r.bottom() - 8, r.width() - 12, 8), 3));
  QLinearGradient g(r.left() + 18, 0, r.right() - 18, 0);
  g.setColorAt(0, QColor(232, 234, 236));
  g.setColorAt(0.35, Qt::white);
  g.setColorAt(1, QColor(176, 182, 186));
  p.setBrush(g);
  QPainterPath bell;
  bell.moveTo(r.left() + 18, r.bottom() - 8);
  bell.lineTo(r.left() + 18, r.top() + 22);
  bell.cubicTo(r.left() + 18, r.top() + 2, r.right() - 18, r.top() + 2, r.right() - 18, r.top() + 22);
  bell.lineTo(r.right() - 18, r.bottom() - 8);
  bell.closeSubpath();
  p.drawPath(bell);
  p.setPen(roundPen(kText, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bell);
  // Gas inlet.
  p.setPen(roundPen(kAccent, 4));
  p.drawLine(QPointF(r.right() - 18, r.bottom() - 16), QPointF(r.right() - 4, r.bottom() - 16));
}

// A cylinder (insulation piece) in pseudo 3-D; `hole` gives it a bore.
void insulation(QPainter& p, const QRectF& r, bool hole) {
  const qreal eh = r.height() * 0.32;  // height of the top ellipse
  QLinearGradient side(r.left(), 0, r.right(), 0);
  side.setColorAt(0, QColor(226, 214, 190));
  side.setColorAt(0.4, QColor(246, 238, 222));
  side.setColorAt(1, QColor(204, 190, 164));
  QPainterPath wall;
  wall.moveTo(r.left(), r.top() + eh / 2);
  wall.lineTo(r.left(), r.bottom() - eh / 2);
  wall.arcTo(QRectF(r.left(), r.bottom() - eh, r.width(), eh), 180, 180);
  wall.lineTo(r.right(), r.top() + eh / 2);
  wall.closeSubpath();
  p.setPen(roundPen(kText, 2.5));
  p.setBrush(side);
  p.drawPath(wall);
  p.setBrush(QColor(250, 245, 234));
  p.drawEllipse(QRectF(r.left(), r.top(), r.width(), eh));
  if (hole) {
    const QRectF bore(r.center().x() - r.width() * 0.2, r.top() + eh * 0.3, r.width() * 0.4, eh * 0.4);
    p.setBrush(QColor(120, 112, 98));
    p.drawEllipse(bore);
  }
  // Fibre texture.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 165, 140, 110));
  for (int i = 0; i < 14; ++i) {
    const qreal x = r.left() + 8 + ((i * 37) % 100) / 100.0 * (r.width() - 16);
    const qreal y = r.top() + eh + 4 + ((i * 53) % 100) / 100.0 * (r.height() - eh * 1.5 - 8);
    p.drawEllipse(QPointF(x, y), 1.6, 1.6);
  }
}

// Emblem of the start-up screen in a 200 x 200 box: ring, crown, heat.
void emblem(QPainter& p, const QRectF& box) {
  inBox(p, box, [](QPainter& q) {
    QRadialGradient glow(QPointF(50, 52), 46);
    glow.setColorAt(0, QColor(248, 167, 0, 70));
    glow.setColorAt(1, QColor(248, 167, 0, 0));
    q.setPen(Qt::NoPen);
    q.setBrush(glow);
    q.drawEllipse(QPointF(50, 52), 46, 46);
    QLinearGradient ring(0, 0, 0, 100);
    ring.setColorAt(0, QColor(255, 190, 60));
    ring.setColorAt(1, kAccentDeep);
    q.setPen(QPen(QBrush(ring), 4.5));
    q.setBrush(Qt::NoBrush);
    q.drawEllipse(QPointF(50, 50), 45, 45);
    inBox(q, QRectF(31, 16, 38, 26), [](QPainter& r) { glyph::steam(r, kAccent, 9); });
    inBox(q, QRectF(27, 42, 46, 46), [](QPainter& r) { glyph::crown(r, kIvory, kText, 3.5); });
  });
}

void buttonFace(QPainter& p, const QSizeF& s, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(roundRect(QRectF(QPointF(0, 0), s), 8));
}

// The mode pictures on the right of the material and insulation pages.
void zirconiaMark(QPainter& p, const QRectF& r) {
  inBox(p, r, [](QPainter& q) {
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(236, 226, 206));
    q.drawPath(roundRect(QRectF(2, 70, 96, 12), 4));
    inBox(q, QRectF(2, 36, 34, 36), [](QPainter& c) { glyph::crown(c, kIvory, kText, 4); });
    inBox(q, QRectF(33, 30, 34, 42), [](QPainter& c) { glyph::crown(c, kIvory, kText, 4); });
    inBox(q, QRectF(64, 36, 34, 36), [](QPainter& c) { glyph::crown(c, kIvory, kText, 4); });
  });
}

void argonMark(QPainter& p, const QRectF& r) {
  inBox(p, r, [](QPainter& q) { glyph::gasBottle(q, kText, kAccent); });
}

// Chemical label, e.g. "ZrO2" with the 2 set as a subscript.
void formula(QPainter& p, const QString& main, const QString& sub, const QPointF& centre, qreal cap) {
  QPainterPath a = textPath(main, cap, QPointF(0, 0));
  QPainterPath b = sub.isEmpty() ? QPainterPath() : textPath(sub, cap * 0.6, QPointF(0, 0));
  const qreal gap = sub.isEmpty() ? 0 : cap * 0.08;
  const qreal width = a.boundingRect().width() + gap + b.boundingRect().width();
  const qreal left = centre.x() - width / 2;
  a.translate(left - a.boundingRect().left(), centre.y());
  p.setPen(Qt::NoPen);
  p.setBrush(kText);
  p.drawPath(a);
  if (!sub.isEmpty()) {
    b.translate(a.boundingRect().right() + gap - b.boundingRect().left(), centre.y() + cap * 0.45);
    p.drawPath(b);
  }
}

void materialPage(QPainter& p, const QSizeF& s, bool argon) {
  lightPage(p, s);
  furnace(p, QRectF(96, 56, 200, 300), true, argon ? argonBell : crownsOnTray);
  if (argon) {
    // Bottle beside the furnace, its hose to the furnace's back.
    p.setPen(roundPen(kText, 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(346, 268);
    hose.cubicTo(346, 230, 320, 230, 296, 240);
    p.drawPath(hose);
    inBox(p, QRectF(312, 262, 68, 94), [](QPainter& q) { glyph::gasBottle(q, kText, kAccent); });
  }

  const QRectF panel(440, 72, 280, 260);
  card(p, panel);
  // From the other set-up to this one.
  const QRectF from(panel.left() + 22, panel.top() + 30, 64, 64);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaleGrey);
  p.drawEllipse(from);
  p.setOpacity(0.55);
  if (argon)
    zirconiaMark(p, from.adjusted(9, 10, -9, -8));
  else
    argonMark(p, from.adjusted(14, 10, -14, -10));
  p.setOpacity(1);
  inBox(p, QRectF(panel.left() + 96, panel.top() + 34, 40, 40),
        [](QPainter& q) { glyph::arrowRight(q, kAccent, 12); });
  const QRectF to(panel.left() + 140, panel.top() + 22, 118, 118);
  if (argon)
    argonMark(p, to.adjusted(20, 0, -20, 0));
  else
    zirconiaMark(p, to);
  formula(p, argon ? "Ar" : "ZrO", argon ? "" : "2", QPointF(panel.center().x(), panel.bottom() - 62), 44);
}

void insulationPage(QPainter& p, const QSizeF& s, bool argon) {
  lightPage(p, s);
  furnace(p, QRectF(96, 56, 200, 300), true, [&](QPainter& q, const QRectF& r) {
    // The missing piece hovers above the plate, drawn dashed.
    q.setPen(QPen(kAccent, 2.5, Qt::DashLine, Qt::RoundCap));
    q.setBrush(QColor(248, 167, 0, 40));
    const QRectF slot = argon ? QRectF(r.left() + 14, r.bottom() - 34, r.width() - 28, 34)
                              : QRectF(r.left() + 8, r.bottom() - 18, r.width() - 16, 18);
    q.drawPath(roundRect(slot, 6));
  });

  const QRectF panel(440, 72, 280, 260);
  card(p, panel);
  const QRectF piece = argon ? QRectF(panel.left() + 70, panel.top() + 40, 140, 92)
                             : QRectF(panel.left() + 50, panel.top() + 70, 180, 60);
  insulation(p, piece, argon);
  inBox(p, QRectF(panel.center().x() - 24, piece.bottom() + 8, 48, 54),
        [](QPainter& q) { glyph::arrowDown(q, kAccent, 12); });
  // The plate it goes on.
  p.setPen(Qt::NoPen);
  p.setBrush(kCharcoal);
  p.drawPath(roundRect(QRectF(panel.left() + 40, panel.bottom() - 44, panel.width() - 80, 14), 5));
  // Which set-up the furnace is in.
  const QRectF badge(panel.left() + 14, panel.top() + 14, 54, 54);
  p.setBrush(kPaleGrey);
  p.drawEllipse(badge);
  if (argon)
    argonMark(p, badge.adjusted(12, 8, -12, -8));
  else
    zirconiaMark(p, badge.adjusted(7, 8, -7, -6));
}

}  // namespace

std::vector<Picture> largePictures() {
  std::vector<Picture> list;

  // Start-up screen.
  list.push_back({"Hintergrund/Hintergrund.ppm", kScreen, Context::Full,
                  [](QPainter& p, const QSizeF& s) {
                    QRadialGradient bg(QPointF(s.width() / 2, s.height() * 0.42), s.width() * 0.62);
                    bg.setColorAt(0, QColor(62, 67, 71));
                    bg.setColorAt(1, kCharcoalDeep);
                    p.fillRect(QRectF(QPointF(0, 0), s), bg);
                    emblem(p, QRectF(s.width() / 2 - 100, 100, 200, 200));
                    QLinearGradient line(300, 0, 500, 0);
                    line.setColorAt(0, QColor(248, 167, 0, 0));
                    line.setColorAt(0.5, kAccent);
                    line.setColorAt(1, QColor(248, 167, 0, 0));
                    p.setPen(Qt::NoPen);
                    p.setBrush(line);
                    p.drawPath(roundRect(QRectF(300, 344, 200, 3), 1.5));
                  },
                  true});
  list.push_back({"Hintergrund/startupicon.png", QSize(200, 200), Context::Transparent,
                  [](QPainter& p, const QSizeF& s) { emblem(p, QRectF(QPointF(0, 0), s)); }});

  // Faces for style sheets: short (image) buttons and long (text) buttons.
  list.push_back({"Hintergrund/btn_active.png", QSize(58, 44), Context::Face,
                  [](QPainter& p, const QSizeF& s) { buttonFace(p, s, kFace); }});
  list.push_back({"Hintergrund/btn_pressed.png", QSize(58, 44), Context::Face,
                  [](QPainter& p, const QSizeF& s) { buttonFace(p, s, kPressedIcon); }});
  list.push_back({"Hintergrund/btn_long_active.png", QSize(188, 44), Context::Face,
                  [](QPainter& p, const QSizeF& s) { buttonFace(p, s, kFace); }});
  list.push_back({"Hintergrund/btn_long_pressed.png", QSize(188, 44), Context::Face,
                  [](QPainter& p, const QSizeF& s) { buttonFace(p, s, kPressedText); }});

  // Material change and door insulation pages.
  list.push_back({"Material/Zirkon.jpg", kScreen, Context::Full,
                  [](QPainter& p, const QSizeF& s) { materialPage(p, s, false); }, true});
  list.push_back({"Material/Argon.jpg", kScreen, Context::Full,
                  [](QPainter& p, const QSizeF& s) { materialPage(p, s, true); }, true});
  list.push_back({"Tuerisolation/TuerisoZirkon.jpg", kScreen, Context::Full,
                  [](QPainter& p, const QSizeF& s) { insulationPage(p, s, false); }, true});
  list.push_back({"Tuerisolation/TuerisoArgon.jpg", kScreen, Context::Full,
                  [](QPainter& p, const QSizeF& s) { insulationPage(p, s, true); }, true});
  return list;
}

}  // namespace art
