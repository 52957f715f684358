#include "housestyle.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace fenra {
namespace GlobalElements {
namespace HouseStyle {

const char* const textColour = "rgb(83, 88, 91)";
const char* const accentColour = "rgb(248, 167, 0)";
const char* const checkedBorderColour = "rgba(254, 166, 0, 255)";
const char* const faceColour = "white";
const char* const pressedTextFace = "rgb(160, 170, 175)";
const char* const pressedImageFace = "rgb(202, 202, 202)";
const char* const pressedPopupFace = "rgb(207, 207, 207)";

const char* const fontMontserrat = "Montserrat";
const char* const fontMontserratMedium = "Montserrat Medium";
const char* const fontRobotoCondensed = "Roboto Condensed";
const char* const fontSourceSans = "Source Sans Pro";
const char* const fontSourceSansSemibold = "Source Sans Pro Semibold";
const char* const fontSourceSansLight = "Source Sans Pro Light";

QColor textQColor() { return QColor(83, 88, 91); }
QColor accentQColor() { return QColor(248, 167, 0); }

static QFont makeFont(const char* family, int pointSize, bool bold)
{
    QFont font(QString::fromLatin1(family), pointSize);
    font.setBold(bold);
    return font;
}

QFont buttonFont() { return makeFont(fontMontserrat, 14, false); }
QFont keyFont() { return makeFont(fontMontserratMedium, 16, false); }
QFont baseFont() { return makeFont(fontRobotoCondensed, 18, true); }
QFont displayFont() { return makeFont(fontSourceSansSemibold, 14, true); }
QFont listRowFont() { return makeFont(fontSourceSansLight, 16, false); }
QFont testNameFont() { return makeFont(fontSourceSans, 16, false); }

QGraphicsDropShadowEffect* makeStandardShadow(QObject* parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(parent);
    shadow->setColor(QColor(0, 0, 0, shadowAlpha));
    shadow->setBlurRadius(shadowBlurRadius);
    shadow->setOffset(0, 0);
    return shadow;
}

void applyStandardShadow(QWidget* widget)
{
    if (widget)
        widget->setGraphicsEffect(makeStandardShadow(widget)); // the widget takes ownership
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
        .arg(QLatin1String(textColour), QLatin1String(faceColour), QString::number(cornerRadius),
             QLatin1String(pressedTextFace), QLatin1String(checkedBorderColour));
}

QString imageButtonStyle()
{
    return QStringLiteral("QPushButton{background-color: %1; border: none; border-radius: %2px;}\n"
                          "QPushButton:pressed{background-color: %3;}\n"
                          "QPushButton:checked{border: 2px solid %4;}")
        .arg(QLatin1String(faceColour), QString::number(cornerRadius), QLatin1String(pressedImageFace),
             QLatin1String(accentColour));
}

QString keyboardKeyStyle()
{
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none; border-radius: %3px;}\n"
                          "QPushButton:pressed{background-color: %4;}")
        .arg(QLatin1String(textColour), QLatin1String(faceColour), QString::number(cornerRadius),
             QLatin1String(pressedTextFace));
}

QString keyboardShiftStyle()
{
    return keyboardKeyStyle()
        + QStringLiteral("\nQPushButton:checked{background-color: %1; border: none;}").arg(QLatin1String(accentColour));
}

QString pinKeyStyle(int roundedCorners)
{
    auto radius = [roundedCorners](Corner corner) {
        return QString::number((roundedCorners & corner) ? cornerRadius : 0);
    };
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none;"
                          " border-top-left-radius: %3px; border-top-right-radius: %4px;"
                          " border-bottom-left-radius: %5px; border-bottom-right-radius: %6px;}\n"
                          "QPushButton:pressed{background-color: %7;}")
        .arg(QLatin1String(textColour), QLatin1String(faceColour), radius(TopLeft), radius(TopRight),
             radius(BottomLeft), radius(BottomRight), QLatin1String(pressedImageFace));
}

QString popupButtonStyle()
{
    return QStringLiteral("QPushButton{color: %1; background-color: %2; border: none; border-radius: %3px;}\n"
                          "QPushButton:pressed{background-color: %4;}")
        .arg(QLatin1String(textColour), QLatin1String(faceColour), QString::number(popupCornerRadius),
             QLatin1String(pressedPopupFace));
}

QString flatImageStyle()
{
    return QStringLiteral("QPushButton{background: transparent; border: none;}\n"
                          "QPushButton:pressed{background: transparent; border: none;}");
}

} // namespace HouseStyle
} // namespace GlobalElements
} // namespace fenra
