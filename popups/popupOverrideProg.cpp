#include "popupOverrideProg.h"
#include "ui_popupOverrideProg.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupOverrideProg::PopupOverrideProg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupOverrideProg)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_okQuit);
    ApplyShadow(ui->pushButton_nokQuit);
}

PopupOverrideProg::~PopupOverrideProg()
{
    delete ui;
}

void PopupOverrideProg::Translate()
{
    ui->retranslateUi(this);
}

void PopupOverrideProg::on_pushButton_okQuit_clicked()
{
    Q_EMIT SignalOverrideProgram(true);
    close();
}

void PopupOverrideProg::on_pushButton_nokQuit_clicked()
{
    Q_EMIT SignalOverrideProgram(false);
    close();
}

} // namespace Popups
} // namespace fenra
