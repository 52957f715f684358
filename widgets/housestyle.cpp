#include "housestyle.h"

#include "devicesettings.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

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

QString& currentScriptFont()
{
    static QString family;
    return family;
}

// The framework keeps the fonts it has loaded, with the fallbacks they had then,
// for as long as a widget uses them. Adding and removing a font is its public way
// to drop them all; the widgets then get fresh fonts through their windows.
void reloadFonts()
{
    QFile file(DeviceSettings::panelFontFile());
    if (file.open(QIODevice::ReadOnly)) {
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
    // A widget keeps the font it holds until its font changes: each gets a new
    // one (changed there and back) in place of the one holding the old fallback.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont) && !widget->isWindow())
            continue;
        const bool ownFont = widget->testAttribute(Qt::WA_SetFont);
        QFont font = widget->font();
        const QFont::HintingPreference hinting = font.hintingPreference();
        font.setHintingPreference(hinting == QFont::PreferNoHinting ? QFont::PreferDefaultHinting
                                                                    : QFont::PreferNoHinting);
        widget->setFont(font);
        if (ownFont) {
            font.setHintingPreference(hinting);
            widget->setFont(font);
        } else {
            widget->setFont(QFont());
        }
    }
}

} // namespace

void useScriptFont(const QString& family)
{
    if (family == currentScriptFont())
        return;
    currentScriptFont() = family;
    const char* const panelFamilies[] = {kFontMontserrat,  kFontMontserratMedium,  "Montserrat SemiBold",
                                         kFontRobotoCondensed, kFontSourceSans, kFontSourceSansSemibold,
                                         kFontSourceSansLight};
    QStringList families;
    for (const char* name : panelFamilies)
        families << QString::fromLatin1(name);
    families << QGuiApplication::font().family();
    for (const QString& name : qAsConst(families)) {
        QFont::removeSubstitutions(name);
        if (!family.isEmpty())
            QFont::insertSubstitution(name, family);
    }
    reloadFonts();
}

QString scriptFont() { return currentScriptFont(); }

namespace {

// The blurred shadows in use, shared between widgets whose pictures have the
// same outline (the keys of a keyboard, the buttons of a menu): one picture
// each, whatever the number of widgets. A shadow no widget holds any more is
// dropped the next time a shadow is added, so the cache never outgrows what
// is on the screens.
struct ShadowKey
{
    QByteArray alpha; // alpha channel of the widget's picture, one byte a pixel
    QSize size;
    qreal ratio;
    QRgb color;
    qreal radius;
    QPointF offset;
    bool operator==(const ShadowKey& other) const
    {
        return size == other.size && ratio == other.ratio && color == other.color && radius == other.radius
               && offset == other.offset && alpha == other.alpha;
    }
};

uint qHash(const ShadowKey& key, uint seed = 0)
{
    // Unsigned throughout: the products overflow for ordinary widths, which is
    // fine for a hash but undefined in int.
    return qHash(key.alpha, seed) ^ (uint(key.size.width()) * 73856093u) ^ (uint(key.size.height()) * 19349663u)
           ^ key.color;
}

struct Shadow
{
    QImage picture;
    // Where the widget's picture is fully opaque (device pixels, from the top
    // left of the shadow): painting there cannot change the outline.
    QRegion opaque;
};

QHash<ShadowKey, Shadow>& sharedShadows()
{
    static QHash<ShadowKey, Shadow> shadows;
    return shadows;
}

// The fully opaque part of a picture, from its alpha channel (one byte a
// pixel): rows with the same opaque runs become one band.
QRegion opaqueRegion(const QByteArray& alpha, int width, int height)
{
    QRegion region;
    QVector<QPair<int, int>> runs, bandRuns;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const auto& run : bandRuns)
            region += QRect(run.first, bandTop, run.second - run.first, bottom - bandTop);
    };
    const auto* bytes = reinterpret_cast<const uchar*>(alpha.constData());
    for (int y = 0; y < height; ++y) {
        runs.clear();
        const uchar* line = bytes + qsizetype(y) * width;
        for (int x = 0; x < width;) {
            while (x < width && line[x] != 255)
                ++x;
            const int start = x;
            while (x < width && line[x] == 255)
                ++x;
            if (x > start)
                runs.append({start, x});
        }
        if (y == 0 || runs != bandRuns) {
            closeBand(y);
            bandRuns = runs;
            bandTop = y;
        }
    }
    closeBand(height);
    return region;
}

// The standard drop shadow, drawn exactly as the framework draws it, but with
// the blurred shadow kept from one paint to the next and the widget painted
// only where it needs painting. The framework renders the whole widget into a
// picture and blurs its outline again whenever anything inside the shadow's
// reach is painted, even when only a neighbour changed (a temperature next to
// it, a clock): that was most of the panel's work for a furnace message, and
// every such picture was filed in the pixmap cache for nothing. Here a paint
// that does not touch the widget itself draws the kept shadow and nothing
// else; a paint of the widget renders it once, checks its outline and blurs
// again only when the outline has changed.
class StandardShadowEffect : public QGraphicsDropShadowEffect
{
public:
    explicit StandardShadowEffect(QWidget* widget)
        : QGraphicsDropShadowEffect(widget)
        , widget(widget)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        if (!widget || (blurRadius() <= 0 && offset().isNull())) {
            drawSource(painter);
            return;
        }
        const QTransform& transform = painter->worldTransform();
        // The widget's rectangle and the shadow's reach in device coordinates,
        // as the framework's own drop shadow places them.
        const QRectF sourceRect = transform.mapRect(QRectF(widget->rect()));
        const QRect effectRect = boundingRectFor(sourceRect).toAlignedRect();
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QRegion clip = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
        const QPoint shadowPixelOrigin = (QPointF(effectRect.topLeft()) * ratio).toPoint();

        const QTransform restore = transform;
        const bool shadowKept = !clip.isEmpty() && !shadow.picture.isNull()
                                && effectRect.size() * ratio == shadow.picture.size()
                                && ratio == shadow.picture.devicePixelRatioF() && shadowMatchesSettings();
        const QRegion widgetPart =
            shadowKept ? clip.translated(-shadowPixelOrigin).subtracted(outsideWidget(effectRect, sourceRect, ratio))
                       : QRegion();
        // Painted is only the shadow's reach (a neighbour changed): the
        // widget's picture, and with it its outline, is what it was.
        const bool onlyReach = shadowKept && widgetPart.isEmpty();
        // Painted are parts of the widget that are fully opaque (a text or
        // picture on its face changed): the outline cannot have changed. The
        // widget paints those parts itself, straight onto the screen; a widget
        // holding shadowed widgets is rendered whole instead, as the framework
        // does, because they cannot paint onto a screen it is painting on.
        const bool onlyFace = shadowKept && !onlyReach && widgetPart.subtracted(shadow.opaque).isEmpty()
                              && !holdsShadowedWidgets();
        if (onlyReach || onlyFace) {
            painter->setWorldTransform(QTransform());
            painter->drawImage(effectRect.topLeft(), shadow.picture);
            painter->setWorldTransform(restore);
            if (onlyFace)
                drawSource(painter);
            return;
        }

        // The widget's picture, as the framework renders it for its effects.
        QImage source(effectRect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        source.setDevicePixelRatio(ratio);
        source.fill(0);
        widget->render(&source, transform.map(QPoint()) - effectRect.topLeft(), QRegion(), QWidget::DrawChildren);

        ShadowKey key{alphaOf(source), source.size(), ratio, color().rgba(), blurRadius(), offset()};
        if (shadow.picture.isNull() || !(key == shadowKey))
            takeShadow(std::move(key), source);
        painter->setWorldTransform(QTransform());
        painter->drawImage(effectRect.topLeft(), shadow.picture);
        painter->drawImage(effectRect.topLeft(), source);
        painter->setWorldTransform(restore);
    }

private:
    // The shadow's reach outside the widget's rectangle, in device pixels from
    // the top left of the shadow.
    static QRegion outsideWidget(const QRect& effectRect, const QRectF& sourceRect, qreal ratio)
    {
        const QRect all(QPoint(), effectRect.size() * ratio);
        const QRect widgetPixels =
            QRectF((sourceRect.topLeft() - QPointF(effectRect.topLeft())) * ratio, sourceRect.size() * ratio)
                .toAlignedRect();
        return QRegion(all).subtracted(widgetPixels);
    }

    bool holdsShadowedWidgets() const
    {
        const QList<QWidget*> inner = widget->findChildren<QWidget*>();
        return std::any_of(inner.begin(), inner.end(), [](const QWidget* w) { return w->graphicsEffect() != nullptr; });
    }

    bool shadowMatchesSettings() const
    {
        return shadowKey.color == color().rgba() && shadowKey.radius == blurRadius() && shadowKey.offset == offset();
    }

    // The alpha channel of the picture, one byte a pixel.
    static QByteArray alphaOf(const QImage& image)
    {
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

    // The shadow of this outline: the shared one if another widget has made
    // it, otherwise made here and shared.
    void takeShadow(ShadowKey&& key, const QImage& source)
    {
        QHash<ShadowKey, Shadow>& shadows = sharedShadows();
        // Let go of the old one first, so that it can be dropped below.
        shadow = Shadow();
        shadowKey = ShadowKey();
        auto it = shadows.find(key);
        if (it == shadows.end()) {
            for (auto old = shadows.begin(); old != shadows.end();)
                old = old.value().picture.isDetached() ? shadows.erase(old) : std::next(old);
            it = shadows.insert(key, Shadow{makeShadow(source), opaqueRegion(key.alpha, source.width(), source.height())});
        }
        shadowKey = it.key(); // shares the outline bytes with the cache
        shadow = it.value();
    }

    // As the framework's drop-shadow filter: the picture moved by the offset,
    // its alpha blurred, filled with the shadow colour.
    QImage makeShadow(const QImage& source) const
    {
        QImage tmp(source.size(), QImage::Format_ARGB32_Premultiplied);
        tmp.setDevicePixelRatio(source.devicePixelRatioF());
        tmp.fill(0);
        QPainter tmpPainter(&tmp);
        tmpPainter.setCompositionMode(QPainter::CompositionMode_Source);
        tmpPainter.drawImage(offset(), source);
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
        return blurred;
    }

    QPointer<QWidget> widget;
    Shadow shadow;
    ShadowKey shadowKey{};
};

} // namespace

QGraphicsDropShadowEffect* makeStandardShadow(QWidget* widget)
{
    auto* shadow = new StandardShadowEffect(widget);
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

namespace {

// An icon of the built-in artwork whose picture is decoded when it is first
// drawn or measured: the panel sets up its buttons' icons at start, long
// before most of them are shown. Everything is answered by the icon made from
// the file, as that icon would answer it.
class ArtworkIconEngine : public QIconEngine
{
public:
    explicit ArtworkIconEngine(const QString& path)
        : path(path)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override
    {
        auto* copy = new ArtworkIconEngine(path);
        copy->icon = icon;
        return copy;
    }
    QString key() const override { return QStringLiteral("furnacepanel-artwork"); }
    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto* arg = static_cast<QIconEngine::AvailableSizesArgument*>(data);
            arg->sizes = loaded().availableSizes(arg->mode, arg->state);
            break;
        }
        case QIconEngine::IsNullHook:
            // Known without decoding: the artwork's pictures are all readable.
            *static_cast<bool*>(data) = !QFile::exists(path);
            break;
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& loaded()
    {
        if (icon.isNull())
            icon = QIcon(path);
        return icon;
    }

    const QString path;
    QIcon icon;
};

} // namespace

QIcon artworkIcon(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // Dozens of buttons show the same few pictures, and a self-test or failure
    // shows its symbol again and again: one icon per picture, decoded once
    // (when it is first drawn). The built-in artwork is a fixed set, so the
    // cache stays small.
    if (!path.startsWith(QLatin1String(":/")))
        return QIcon(path);
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(new ArtworkIconEngine(path)));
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
