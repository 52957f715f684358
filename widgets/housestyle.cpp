#include "housestyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QWidget>

// The blur of the framework's own drop-shadow filter (exported by QtWidgets).
void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly, int transposed);

namespace fenra {
namespace GlobalElements {
namespace HouseStyle {

const char* const kTextColour = "rgb(83, 88, 91)";
const char* const kAccentColour = "rgb(248, 167, 0)";
const char* const kCheckedBorderColour = "rgba(254, 166, 0, 255)";
const char* const kFaceColour = "white";
const char* const kPressedTextFace = "rgb(160, 170, 175)";
const char* const kPressedImageFace = "rgb(202, 202, 202)";
const char* const kPressedPopupFace = "rgb(207, 207, 207)";

const char* const kFontMontserrat = "Montserrat";
const char* const kFontMontserratMedium = "Montserrat Medium";
const char* const kFontRobotoCondensed = "Roboto Condensed";
const char* const kFontSourceSans = "Source Sans Pro";
const char* const kFontSourceSansSemibold = "Source Sans Pro Semibold";
const char* const kFontSourceSansLight = "Source Sans Pro Light";

QColor textQColor() { return QColor(83, 88, 91); }
QColor accentQColor() { return QColor(248, 167, 0); }

static QFont makeFont(const char* family, int pointSize, bool bold)
{
    QFont font(QString::fromLatin1(family), pointSize);
    font.setBold(bold);
    return font;
}

QFont buttonFont() { return makeFont(kFontMontserrat, 14, false); }
QFont keyFont() { return makeFont(kFontMontserratMedium, 16, false); }
QFont baseFont() { return makeFont(kFontRobotoCondensed, 18, true); }
QFont displayFont() { return makeFont(kFontSourceSansSemibold, 14, true); }
QFont listRowFont() { return makeFont(kFontSourceSansLight, 16, false); }
QFont testNameFont() { return makeFont(kFontSourceSans, 16, false); }

namespace {

// The standard drop shadow, drawn exactly as the framework draws it, but with
// the blurred shadow kept from one paint to the next. The framework blurs the
// widget's outline again on every repaint, even when only a neighbour changed
// (a temperature next to it, a clock): that blur was most of the panel's work
// for a furnace message. The shadow depends only on the alpha channel of the
// widget's picture, so it is made again only when that changes.
class StandardShadowEffect : public QGraphicsDropShadowEffect
{
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

protected:
    void draw(QPainter* painter) override
    {
        if (blurRadius() <= 0 && offset().isNull()) {
            drawSource(painter);
            return;
        }
        // In device coordinates, to avoid scaling the picture.
        QPoint pos;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &pos, PadToEffectiveBoundingRect);
        if (source.isNull())
            return;
        QByteArray alpha;
        if (!shadowFits(source, &alpha))
            makeShadow(source, alpha);
        const QTransform restore = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(pos, cachedShadow);
        painter->drawPixmap(pos, source);
        painter->setWorldTransform(restore);
    }

private:
    // The alpha channel of the picture, one byte a pixel; empty for a picture
    // without alpha (its shadow depends on its size alone).
    static QByteArray alphaOf(const QPixmap& source)
    {
        QImage image = source.toImage();
        if (!image.hasAlphaChannel())
            return QByteArray();
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = image.width();
        const int h = image.height();
        QByteArray alpha(w * h, Qt::Uninitialized);
        char* out = alpha.data();
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                *out++ = char(qAlpha(line[x]));
        }
        return alpha;
    }

    bool shadowFits(const QPixmap& source, QByteArray* alpha)
    {
        *alpha = alphaOf(source);
        return !cachedShadow.isNull() && source.size() == cachedSize && source.devicePixelRatioF() == cachedRatio
               && color() == cachedColor && blurRadius() == cachedRadius && offset() == cachedOffset && *alpha == cachedAlpha;
    }

    // As the framework's drop-shadow filter: the picture moved by the offset,
    // its alpha blurred, filled with the shadow colour.
    void makeShadow(const QPixmap& source, const QByteArray& alpha)
    {
        QImage tmp(source.size(), QImage::Format_ARGB32_Premultiplied);
        tmp.setDevicePixelRatio(source.devicePixelRatioF());
        tmp.fill(0);
        QPainter tmpPainter(&tmp);
        tmpPainter.setCompositionMode(QPainter::CompositionMode_Source);
        tmpPainter.drawPixmap(offset(), source);
        tmpPainter.end();

        QImage blurred(tmp.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.setDevicePixelRatio(source.devicePixelRatioF());
        blurred.fill(0);
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, tmp, blurRadius(), false, true, 0);
        blurPainter.end();

        tmpPainter.begin(&blurred);
        tmpPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tmpPainter.fillRect(blurred.rect(), color());
        tmpPainter.end();

        cachedShadow = blurred;
        cachedAlpha = alpha;
        cachedSize = source.size();
        cachedRatio = source.devicePixelRatioF();
        cachedColor = color();
        cachedRadius = blurRadius();
        cachedOffset = offset();
    }

    QImage cachedShadow;
    QByteArray cachedAlpha;
    QSize cachedSize;
    qreal cachedRatio = 1;
    QColor cachedColor;
    qreal cachedRadius = -1;
    QPointF cachedOffset;
};

} // namespace

QGraphicsDropShadowEffect* makeStandardShadow(QObject* parent)
{
    auto* shadow = new StandardShadowEffect(parent);
    shadow->setColor(QColor(0, 0, 0, kShadowAlpha));
    shadow->setBlurRadius(kShadowBlurRadius);
    shadow->setOffset(0, 0);
    return shadow;
}

void applyStandardShadow(QWidget* widget)
{
    if (widget)
        widget->setGraphicsEffect(makeStandardShadow(widget)); // the widget takes ownership
}

QIcon artworkIcon(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // An icon made from a file decodes the file at once and keeps its own copy
    // of the picture: dozens of buttons show the same few pictures, and a
    // self-test or failure shows its symbol again and again. The built-in
    // artwork is a fixed set, so the cache stays small.
    if (!path.startsWith(QLatin1String(":/")))
        return QIcon(path);
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return it.value();
}

void applyTouchBehaviour(QWidget* widget)
{
    if (!widget)
        return;
    widget->setCursor(Qt::BlankCursor);
    widget->setFocusPolicy(Qt::NoFocus);
}

QString textButtonStyle()
{
    // The side padding keeps long labels off the rounded edges; the button grows instead.
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none; border-radius: %3px;"
                          " padding: 0px 8px;}\n"
                          "QPushButton:pressed{background-color: %4;}\n"
                          "QPushButton:checked{border: 2px solid %5;}")
        .arg(QLatin1String(kTextColour), QLatin1String(kFaceColour), QString::number(kCornerRadius),
             QLatin1String(kPressedTextFace), QLatin1String(kCheckedBorderColour));
}

QString imageButtonStyle()
{
    return QStringLiteral("QPushButton{background-color: %1; border: none; border-radius: %2px;}\n"
                          "QPushButton:pressed{background-color: %3;}\n"
                          "QPushButton:checked{border: 2px solid %4;}")
        .arg(QLatin1String(kFaceColour), QString::number(kCornerRadius), QLatin1String(kPressedImageFace),
             QLatin1String(kAccentColour));
}

QString keyboardKeyStyle()
{
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none; border-radius: %3px;}\n"
                          "QPushButton:pressed{background-color: %4;}")
        .arg(QLatin1String(kTextColour), QLatin1String(kFaceColour), QString::number(kCornerRadius),
             QLatin1String(kPressedTextFace));
}

QString keyboardShiftStyle()
{
    return keyboardKeyStyle()
        + QStringLiteral("\nQPushButton:checked{background-color: %1; border: none;}").arg(QLatin1String(kAccentColour));
}

QString pinKeyStyle(int roundedCorners)
{
    auto radius = [roundedCorners](Corner corner) {
        return QString::number((roundedCorners & corner) ? kCornerRadius : 0);
    };
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none;"
                          " border-top-left-radius: %3px; border-top-right-radius: %4px;"
                          " border-bottom-left-radius: %5px; border-bottom-right-radius: %6px;}\n"
                          "QPushButton:pressed{background-color: %7;}")
        .arg(QLatin1String(kTextColour), QLatin1String(kFaceColour), radius(TopLeft), radius(TopRight),
             radius(BottomLeft), radius(BottomRight), QLatin1String(kPressedImageFace));
}

QString popupButtonStyle()
{
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none; border-radius: %3px;}\n"
                          "QPushButton:pressed{background-color: %4;}")
        .arg(QLatin1String(kTextColour), QLatin1String(kFaceColour), QString::number(kPopupCornerRadius),
             QLatin1String(kPressedPopupFace));
}

QString flatImageStyle()
{
    return QStringLiteral("QPushButton{background: transparent; border: none;}\n"
                          "QPushButton:pressed{background: transparent; border: none;}");
}

} // namespace HouseStyle
} // namespace GlobalElements
} // namespace fenra
