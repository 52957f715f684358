#pragma once

#include "confirmationpopup.h"

namespace Ui {
class Popup;
}

namespace fenra {
namespace Popups {

// Material choice between argon and zirconia. The popup itself is not shown:
// the new-program buttons call the Zirkon handler directly, so every new program
// starts as a zirconia program.
class Popup : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit Popup(QWidget* parent = nullptr);

    // Reports "Zirkon" and leaves the popup as it is. Deliberately no slot: the
    // form's Zirkon button is not connected to it by name; the main window
    // connects the new-program buttons to it.
    void on_pushButton_ZirkonPopup_clicked();

Q_SIGNALS:
    void SignalPopupButton(QString material);

private Q_SLOTS:
    void on_pushButton_ArgonPopup_clicked();

private:
    Ui::Popup* const ui;
};

} // namespace Popups
} // namespace fenra
