#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupStop;
}

namespace fenra {
namespace Popups {

// Asks before a running firing is stopped. The answer is reported before the
// popup closes, with false when the operator cancels.
class PopupStop : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupStop(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalPopupStopButton(bool accept);

private Q_SLOTS:
    void on_pushButton_OKPopup_clicked();
    void on_pushButton_XPopup_clicked();

private:
    Ui::PopupStop* const ui;
};

} // namespace Popups
} // namespace fenra
