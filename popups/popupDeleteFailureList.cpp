#include "popupDeleteFailureList.h"
#include "ui_popupDeleteFailureList.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupDeleteFailureList::PopupDeleteFailureList(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupDeleteFailureList)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_OKDel);
    ApplyShadow(ui->pushButton_XDel);
}

PopupDeleteFailureList::~PopupDeleteFailureList()
{
    delete ui;
}

void PopupDeleteFailureList::Translate()
{
    ui->retranslateUi(this);
}

void PopupDeleteFailureList::on_pushButton_OKDel_clicked()
{
    Q_EMIT SignalPopupDeleteFailureListButton();
    close();
}

void PopupDeleteFailureList::on_pushButton_XDel_clicked()
{
    close();
}

} // namespace Popups
} // namespace fenra
