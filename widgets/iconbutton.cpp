#include "iconbutton.h"

#include "housestyle.h"
#include "ui_iconbutton.h"

namespace fenra {
namespace GlobalElements {

Iconbutton::Iconbutton(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Iconbutton)
{
    ui->setupUi(this);
    ui->pushButton_icon->setStyleSheet(HouseStyle::imageButtonStyle());
    HouseStyle::applyStandardShadow(this);
}

Iconbutton::~Iconbutton() { delete ui; }

void Iconbutton::SetupIconbutton(const QString& pressedIcon, const QString& releasedIcon)
{
    pressedImage = HouseStyle::artworkIcon(pressedIcon);
    releasedImage = HouseStyle::artworkIcon(releasedIcon);
    hasPressedImage = !pressedIcon.isEmpty();
    hasReleasedImage = !releasedIcon.isEmpty();
    ui->pushButton_icon->setIcon(releasedImage);
}

void Iconbutton::Enable() { ui->pushButton_icon->setEnabled(true); }

void Iconbutton::Disable() { ui->pushButton_icon->setEnabled(false); }

void Iconbutton::SetCheckable(bool checkable) { ui->pushButton_icon->setCheckable(checkable); }

void Iconbutton::SetChecked(bool checked) { ui->pushButton_icon->setChecked(checked); }

bool Iconbutton::IsChecked() const { return ui->pushButton_icon->isChecked(); }

void Iconbutton::SetIcon(const QIcon& icon) { ui->pushButton_icon->setIcon(icon); }

void Iconbutton::SetStyleSheet(const QString& styleSheet) { ui->pushButton_icon->setStyleSheet(styleSheet); }

void Iconbutton::on_pushButton_icon_pressed()
{
    if (hasPressedImage)
        ui->pushButton_icon->setIcon(pressedImage);
}

// The inner button's released (not clicked) drives the widget, so a finger that
// slides off the button before lifting still counts.
void Iconbutton::on_pushButton_icon_released()
{
    if (!hasReleasedImage)
        return;
    ui->pushButton_icon->setIcon(releasedImage);
    // Disabling a button that is held down makes it report a release; that is
    // not the operator lifting the finger, and a disabled button does not act.
    if (!ui->pushButton_icon->isEnabled())
        return;
    Q_EMIT Signal_ButtonClicked();
}

} // namespace GlobalElements
} // namespace fenra
