/*
 * Builds the confirmation form for deleting a program. The OK button emits SignalDeleteProgram and
 * then closes, while the cancel button only closes, so nothing is deleted without a confirmation.
 */
#include "popupDeleteProgram.h"
#include "ui_popupDeleteProgram.h"

namespace fenra {
namespace Popups {

PopupDeleteProgram::PopupDeleteProgram(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupDeleteProgram>({
          &Ui::PopupDeleteProgram::pushButton_okDelete,
          &Ui::PopupDeleteProgram::pushButton_nokDelete}))
{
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
