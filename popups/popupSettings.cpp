#include "popupSettings.h"
#include "ui_popupSettings.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupSettings::PopupSettings(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupSettings)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_OKPopup);
    ApplyShadow(ui->pushButton_XPopup);
}

PopupSettings::~PopupSettings()
{
    delete ui;
}

void PopupSettings::Translate()
{
    ui->retranslateUi(this);
}

void PopupSettings::on_pushButton_OKPopup_clicked()
{
    Q_EMIT SignalPopupSettingsButton(true);
    close();
}

void PopupSettings::on_pushButton_XPopup_clicked()
{
    Q_EMIT SignalPopupSettingsButton(false);
    close();
}

} // namespace Popups
} // namespace fenra
