#include "popupstyle.h"

#include "housestyle.h"

#include <QDialog>
#include <QEvent>

namespace fenra {
namespace Popups {

namespace {

// Keeps an overlay popup on top of its owner and as large as the owner.
class OverlayKeeper : public QObject
{
public:
    explicit OverlayKeeper(QWidget* popup)
        : QObject(popup)
        , popup(popup)
    {
        popup->installEventFilter(this);
        if (QWidget* owner = popup->parentWidget())
            owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* owner = popup->parentWidget();
        if (owner && !popup->isWindow()) {
            if ((watched == popup && event->type() == QEvent::Show)
                || (watched == owner && event->type() == QEvent::Resize && popup->isVisible())) {
                popup->setGeometry(owner->rect());
                popup->raise();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* popup;
};

} // namespace

void ApplyShadow(QWidget* widget)
{
    if (!widget)
        return;
    // The house shadow (black, alpha 64, blur radius 15, no offset), which keeps
    // its blur between paints.
    GlobalElements::HouseStyle::applyStandardShadow(widget);
}

void MakeOverlay(QDialog* popup)
{
    // Without a window type the dialog becomes a child widget of its owner.
    if (popup->windowFlags() != Qt::WindowFlags(Qt::FramelessWindowHint))
        popup->setWindowFlags(Qt::FramelessWindowHint);
}

void SetupOverlayPopup(QDialog* popup)
{
    MakeOverlay(popup);
    popup->setAttribute(Qt::WA_StyledBackground, true);
    if (!popup->parentWidget())
        popup->resize(800, 480);
    new OverlayKeeper(popup);
    popup->hide();
}

} // namespace Popups
} // namespace fenra
