#include "popupQuitProgram.h"
#include "ui_popupQuitProgram.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupQuitProgram::PopupQuitProgram(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupQuitProgram)
{
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->pushButton_okQuit);
    ApplyShadow(ui->pushButton_nokQuit);
}

PopupQuitProgram::~PopupQuitProgram()
{
    delete ui;
}

void PopupQuitProgram::Translate()
{
    ui->retranslateUi(this);
}

void PopupQuitProgram::on_pushButton_okQuit_clicked()
{
    Q_EMIT SignalQuitProgram();
    close();
}

void PopupQuitProgram::on_pushButton_nokQuit_clicked()
{
    close();
}

} // namespace Popups
} // namespace fenra
