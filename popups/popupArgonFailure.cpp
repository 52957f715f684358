/*
 * Builds the argon-failure notice through setUpForm; its OK button emits SignalPopupArgonFailureOK
 * and then hides the popup rather than closing it.
 */
#include "popupArgonFailure.h"
#include "ui_popupArgonFailure.h"

namespace fenra {
namespace Popups {

PopupArgonFailure::PopupArgonFailure(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupArgonFailure>({&Ui::PopupArgonFailure::pushButton_ArgonFailureOK}))
{
}

void PopupArgonFailure::on_pushButton_ArgonFailureOK_clicked()
{
    Q_EMIT SignalPopupArgonFailureOK();
    hide();
}

} // namespace Popups
} // namespace fenra
