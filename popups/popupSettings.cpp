/*
 * Factory reset question: OK emits SignalPopupSettingsButton with true and X emits it with false,
 * each before closing, so a listener sees the answer first.
 */
#include "popupSettings.h"
#include "ui_popupSettings.h"

namespace fenra {
namespace Popups {

PopupSettings::PopupSettings(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupSettings>({&Ui::PopupSettings::pushButton_OKPopup, &Ui::PopupSettings::pushButton_XPopup}))
{
}

void PopupSettings::on_pushButton_OKPopup_clicked()
{
    Q_EMIT SignalPopupSettingsButton(true);
    close();
}

void PopupSettings::on_pushButton_XPopup_clicked()
{
    Q_EMIT SignalPopupSettingsButton(false);
    close();
}

} // namespace Popups
} // namespace fenra
