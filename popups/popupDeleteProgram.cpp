#include "popupDeleteProgram.h"
#include "ui_popupDeleteProgram.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupDeleteProgram::PopupDeleteProgram(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupDeleteProgram)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_okDelete);
    ApplyShadow(ui->pushButton_nokDelete);
}

PopupDeleteProgram::~PopupDeleteProgram()
{
    delete ui;
}

void PopupDeleteProgram::Translate()
{
    ui->retranslateUi(this);
}

void PopupDeleteProgram::on_pushButton_okDelete_clicked()
{
    Q_EMIT SignalDeleteProgram();
    close();
}

void PopupDeleteProgram::on_pushButton_nokDelete_clicked()
{
    close();
}

} // namespace Popups
} // namespace fenra
