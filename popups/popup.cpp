#include "popup.h"
#include "ui_popup.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

Popup::Popup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Popup)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_ArgonPopup);
    ApplyShadow(ui->pushButton_ZirkonPopup);
}

Popup::~Popup()
{
    delete ui;
}

void Popup::Translate()
{
    ui->retranslateUi(this);
}

void Popup::on_pushButton_ArgonPopup_clicked()
{
    Q_EMIT SignalPopupButton(QStringLiteral("Argon"));
    close();
}

void Popup::on_pushButton_ZirkonPopup_clicked()
{
    Q_EMIT SignalPopupButton(QStringLiteral("Zirkon"));
}

} // namespace Popups
} // namespace fenra
