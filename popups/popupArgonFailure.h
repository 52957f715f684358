#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupArgonFailure;
}

namespace fenra {
namespace Popups {

// Tells the operator that the argon supply check failed. Shown without a
// modal loop; its only button hides it.
class PopupArgonFailure : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupArgonFailure(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalPopupArgonFailureOK();

private Q_SLOTS:
    void on_pushButton_ArgonFailureOK_clicked();

private:
    Ui::PopupArgonFailure* const ui;
};

} // namespace Popups
} // namespace fenra
