/*
 * Discard question of the program editor: only okQuit emits SignalQuitProgram, before the popup
 * closes; nokQuit closes it without any signal, so listeners hear nothing on cancel.
 */
#include "popupQuitProgram.h"
#include "ui_popupQuitProgram.h"

namespace fenra {
namespace Popups {

PopupQuitProgram::PopupQuitProgram(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupQuitProgram>({
          &Ui::PopupQuitProgram::pushButton_okQuit,
          &Ui::PopupQuitProgram::pushButton_nokQuit}))
{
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
