#include "popupStop.h"
#include "ui_popupStop.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupStop::PopupStop(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupStop)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_OKPopup);
    ApplyShadow(ui->pushButton_XPopup);
}

PopupStop::~PopupStop()
{
    delete ui;
}

void PopupStop::Translate()
{
    ui->retranslateUi(this);
}

void PopupStop::on_pushButton_OKPopup_clicked()
{
    Q_EMIT SignalPopupStopButton(true);
    close();
}

void PopupStop::on_pushButton_XPopup_clicked()
{
    Q_EMIT SignalPopupStopButton(false);
    close();
}

} // namespace Popups
} // namespace fenra
