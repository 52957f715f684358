/*
 * Override question of the program editor: setUpForm builds the form with its two buttons, and
 * each button emits SignalOverrideProgram (true for okQuit, false for nokQuit) before closing.
 */
#include "popupOverrideProg.h"
#include "ui_popupOverrideProg.h"

namespace fenra {
namespace Popups {

PopupOverrideProg::PopupOverrideProg(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupOverrideProg>({
          &Ui::PopupOverrideProg::pushButton_okQuit,
          &Ui::PopupOverrideProg::pushButton_nokQuit}))
{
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
