#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupSettings;
}

namespace fenra {
namespace Popups {

// Asks before the device is reset to its factory settings. The answer is
// reported before the popup closes, with false when the operator cancels.
class PopupSettings : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupSettings(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalPopupSettingsButton(bool accept);

private Q_SLOTS:
    void on_pushButton_OKPopup_clicked();
    void on_pushButton_XPopup_clicked();

private:
    Ui::PopupSettings* const ui;
};

} // namespace Popups
} // namespace fenra
