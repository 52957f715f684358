#include "popupArgonFailure.h"
#include "ui_popupArgonFailure.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupArgonFailure::PopupArgonFailure(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupArgonFailure)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_ArgonFailureOK);
}

PopupArgonFailure::~PopupArgonFailure()
{
    delete ui;
}

void PopupArgonFailure::Translate()
{
    ui->retranslateUi(this);
}

void PopupArgonFailure::on_pushButton_ArgonFailureOK_clicked()
{
    Q_EMIT SignalPopupArgonFailureOK();
    hide();
}

} // namespace Popups
} // namespace fenra
