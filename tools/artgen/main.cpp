// artgen: draws every picture of the panel and writes it, with the resource
// list images.qrc, into the given resources folder.
//
//   artgen [--contact SHEET.png] RESOURCES_DIR
//
// --contact also writes contact sheets (SHEET.png, SHEET-2.png, ...,
// SHEET-large.png) that show every picture on the face it is drawn on, at its
// real size and enlarged, for a look by eye.
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace art;

namespace {

QImage render(const Picture& pic) {
  QImage img(pic.size, pic.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  img.fill(pic.opaque ? Qt::white : Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  pic.draw(p, QSizeF(pic.size));
  p.end();
  return img;
}

bool save(const QImage& img, const QString& file) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix == QLatin1String("jpg"))
    return img.convertToFormat(QImage::Format_RGB888).save(file, "JPG", 86);
  // A plain pixel map: the start-up screen, which is painted before anything
  // else and costs a fraction of a compressed picture to read.
  if (suffix == QLatin1String("ppm"))
    return img.convertToFormat(QImage::Format_RGB888).save(file, "PPM");
  // Highest compression; opaque pictures lose their alpha channel.
  const QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                           : img.convertToFormat(QImage::Format_RGB888);
  return out.save(file, "PNG", 0);
}

bool writeQrc(const QString& dir, QStringList paths) {
  std::sort(paths.begin(), paths.end());
  QSaveFile f(dir + QStringLiteral("/images.qrc"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
    return false;
  QTextStream out(&f);
  out << "<RCC>\n    <qresource prefix=\"/\">\n";
  // Pixel maps stay uncompressed in the program: they are read without
  // unpacking.
  for (const QString& path : paths)
    out << (path.endsWith(QLatin1String(".ppm")) ? "        <file compression-algorithm=\"none\">" : "        <file>")
        << path << "</file>\n";
  out << "    </qresource>\n</RCC>\n";
  out.flush();
  return f.commit();
}

// --- contact sheet ---------------------------------------------------------

const QColor kSheetPage(238, 240, 243);

void shadowedFace(QPainter& p, const QRectF& r, const QBrush& face, qreal radius) {
  p.setPen(Qt::NoPen);
  for (int i = 7; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 6));
    p.drawRoundedRect(r.adjusted(-i, -i, i, i), radius + i, radius + i);
  }
  p.setBrush(face);
  p.drawRoundedRect(r, radius, radius);
}

// The picture as the panel shows it, at scale 1, top-left at `at`.
void drawInContext(QPainter& p, const Picture& pic, const QImage& img, const QPointF& at) {
  const QRectF r(at, QSizeF(pic.size));
  switch (pic.context) {
    case Context::IconFace:
      shadowedFace(p, r, Qt::white, 8);
      break;
    case Context::RedFace: {
      QLinearGradient g(r.topLeft(), r.bottomLeft());
      g.setColorAt(0, QColor(245, 69, 2));
      g.setColorAt(1, QColor(207, 35, 0));
      shadowedFace(p, r, g, 8);
      break;
    }
    default:
      break;
  }
  p.drawImage(at, img);
}

// Sheets of `count` small pictures each, every one shown at its real size and
// enlarged three times (two times for wide ones) with its pixels kept.
std::vector<QImage> iconSheets(const std::vector<Picture>& pics, const std::vector<QImage>& imgs,
                               const std::vector<size_t>& which) {
  const int cols = 4, rows = 6, cellW = 300, cellH = 165;
  std::vector<QImage> sheets;
  QFont label(QStringLiteral("DejaVu Sans"));
  label.setPixelSize(12);
  for (size_t first = 0; first < which.size(); first += cols * rows) {
    const size_t count = std::min(which.size() - first, size_t(cols * rows));
    const int usedRows = int((count + cols - 1) / cols);
    QImage sheet(20 + cols * cellW, 20 + usedRows * cellH, QImage::Format_RGB32);
    sheet.fill(kSheetPage);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(label);
    for (size_t k = 0; k < count; ++k) {
      const Picture& pic = pics[which[first + k]];
      const QImage& img = imgs[which[first + k]];
      const int x = 20 + int(k % cols) * cellW, y = 20 + int(k / cols) * cellH;
      const int zoom = pic.size.width() > 80 ? 2 : 3;
      drawInContext(p, pic, img, QPointF(x + 4, y + 8 + (132 - pic.size.height()) / 2.0));
      p.save();
      p.translate(x + 20 + pic.size.width(), y + 8 + (132 - zoom * pic.size.height()) / 2.0);
      p.scale(zoom, zoom);
      drawInContext(p, pic, img, QPointF(0, 0));
      p.restore();
      p.setPen(QColor(90, 90, 90));
      p.drawText(QRectF(x, y + 142, cellW - 10, 20), Qt::AlignLeft,
                 QStringLiteral("%1  %2x%3").arg(pic.path).arg(pic.size.width()).arg(pic.size.height()));
    }
    p.end();
    sheets.push_back(sheet);
  }
  return sheets;
}

// The large pictures at half size, the medium ones at real size.
QImage largeSheet(const std::vector<Picture>& pics, const std::vector<QImage>& imgs,
                  const std::vector<size_t>& which) {
  const int cellW = 415, cellH = 270;
  const int rows = int((which.size() + 2) / 3);
  QImage sheet(20 + 3 * cellW, 20 + rows * cellH, QImage::Format_RGB32);
  sheet.fill(kSheetPage);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont label(QStringLiteral("DejaVu Sans"));
  label.setPixelSize(12);
  p.setFont(label);
  for (size_t k = 0; k < which.size(); ++k) {
    const Picture& pic = pics[which[k]];
    const QImage& img = imgs[which[k]];
    const int x = 20 + int(k % 3) * cellW, y = 20 + int(k / 3) * cellH;
    if (pic.size.width() > 400)
      p.drawImage(QRectF(x, y, 400, 240), img);
    else
      drawInContext(p, pic, img, QPointF(x, y));
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(x, y + 244, 400, 20), Qt::AlignLeft, pic.path);
  }
  p.end();
  return sheet;
}

bool writeSheets(const QString& file, const std::vector<Picture>& pics, const std::vector<QImage>& imgs) {
  std::vector<size_t> small, large;
  for (size_t i = 0; i < pics.size(); ++i)
    (pics[i].size.height() <= 48 ? small : large).push_back(i);
  const QFileInfo info(file);
  const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
  bool ok = true;
  const std::vector<QImage> sheets = iconSheets(pics, imgs, small);
  for (size_t i = 0; i < sheets.size(); ++i)
    ok = sheets[i].save(i == 0 ? file : QStringLiteral("%1-%2.png").arg(base).arg(i + 1)) && ok;
  ok = largeSheet(pics, imgs, large).save(base + QStringLiteral("-large.png")) && ok;
  // Whole-page pictures once more at full size, as PNG.
  for (size_t i : large) {
    if (pics[i].context == Context::Full)
      ok = imgs[i].save(base + QLatin1Char('-') + QFileInfo(pics[i].path).completeBaseName() +
                        QStringLiteral(".png")) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QStringList args = app.arguments().mid(1);
  QString contact;
  const int at = args.indexOf(QStringLiteral("--contact"));
  if (at >= 0 && at + 1 < args.size()) {
    contact = args.at(at + 1);
    args.erase(args.begin() + at, args.begin() + at + 2);
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: artgen [--contact SHEET.png] RESOURCES_DIR\n");
    return 2;
  }
  const QString dir = QDir(args.first()).absolutePath();

  std::vector<Picture> pics = iconPictures();
  for (Picture& pic : largePictures())
    pics.push_back(std::move(pic));

  std::vector<QImage> imgs;
  QStringList paths;
  qint64 total = 0;
  for (const Picture& pic : pics) {
    imgs.push_back(render(pic));
    const QString file = dir + QLatin1Char('/') + pic.path;
    if (!save(imgs.back(), file)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
      return 1;
    }
    total += QFileInfo(file).size();
    paths << pic.path;
  }
  if (!writeQrc(dir, paths)) {
    std::fprintf(stderr, "artgen: cannot write %s/images.qrc\n", qPrintable(dir));
    return 1;
  }
  std::printf("artgen: %d pictures, %lld bytes, in %s\n", int(pics.size()), total, qPrintable(dir));

  if (!contact.isEmpty() && !writeSheets(contact, pics, imgs)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(contact));
    return 1;
  }
  return 0;
}
