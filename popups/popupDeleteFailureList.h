#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupDeleteFailureList;
}

namespace fenra {
namespace Popups {

// Asks before the failure list is cleared; cancelling reports nothing.
class PopupDeleteFailureList : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupDeleteFailureList(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalPopupDeleteFailureListButton();

private Q_SLOTS:
    void on_pushButton_OKDel_clicked();
    void on_pushButton_XDel_clicked();

private:
    Ui::PopupDeleteFailureList* const ui;
};

} // namespace Popups
} // namespace fenra
