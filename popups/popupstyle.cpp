#include "popupstyle.h"

#include <QDialog>
#include <QEvent>
#include <QGraphicsDropShadowEffect>

namespace fenra {
namespace Popups {

namespace {

// Keeps an overlay popup on top of its owner and as large as the owner.
class OverlayKeeper : public QObject
{
public:
    explicit OverlayKeeper(QWidget* popup)
        : QObject(popup)
        , m_popup(popup)
    {
        popup->installEventFilter(this);
        if (QWidget* owner = popup->parentWidget())
            owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* owner = m_popup->parentWidget();
        if (owner && !m_popup->isWindow()) {
            if ((watched == m_popup && event->type() == QEvent::Show)
                || (watched == owner && event->type() == QEvent::Resize && m_popup->isVisible())) {
                m_popup->setGeometry(owner->rect());
                m_popup->raise();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_popup;
};

} // namespace

void ApplyShadow(QWidget* widget)
{
    if (!widget)
        return;
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(15);
    shadow->setOffset(0, 0);
    widget->setGraphicsEffect(shadow);
}

void SetupOverlayPopup(QDialog* popup)
{
    // Without a window type the dialog becomes a child widget of its owner.
    popup->setWindowFlags(Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_StyledBackground, true);
    if (!popup->parentWidget())
        popup->resize(800, 480);
    new OverlayKeeper(popup);
    popup->hide();
}

} // namespace Popups
} // namespace fenra
