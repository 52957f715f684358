/*
 * Stop question for a running firing: OK emits SignalPopupStopButton(true) and X emits it with
 * false, in both cases before close().
 */
#include "popupStop.h"
#include "ui_popupStop.h"

namespace fenra {
namespace Popups {

PopupStop::PopupStop(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupStop>({&Ui::PopupStop::pushButton_OKPopup, &Ui::PopupStop::pushButton_XPopup}))
{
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
