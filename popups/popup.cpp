/*
 * Builds the material form through setUpForm and turns both buttons into SignalPopupButton with a
 * material name; only the argon handler then closes the popup.
 */
#include "popup.h"
#include "ui_popup.h"

namespace fenra {
namespace Popups {

Popup::Popup(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::Popup>({&Ui::Popup::pushButton_ArgonPopup, &Ui::Popup::pushButton_ZirkonPopup}))
{
}

void Popup::on_pushButton_ArgonPopup_clicked()
{
    Q_EMIT SignalPopupButton(QStringLiteral("Argon"));
    close();
}

void Popup::on_pushButton_ZirkonPopup_clicked()
{
    Q_EMIT SignalPopupButton(QStringLiteral("Zirkon"));
}

} // namespace Popups
} // namespace fenra
