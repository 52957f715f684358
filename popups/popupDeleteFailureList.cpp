/*
 * Builds the confirmation form for clearing the failure list. OK emits
 * SignalPopupDeleteFailureListButton before closing, while X only closes, so listeners react only
 * to a confirmation.
 */
#include "popupDeleteFailureList.h"
#include "ui_popupDeleteFailureList.h"

namespace fenra {
namespace Popups {

PopupDeleteFailureList::PopupDeleteFailureList(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupDeleteFailureList>({
          &Ui::PopupDeleteFailureList::pushButton_OKDel,
          &Ui::PopupDeleteFailureList::pushButton_XDel}))
{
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
