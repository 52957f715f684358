#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupDeleteProgram;
}

namespace fenra {
namespace Popups {

// Asks before the chosen program is deleted; cancelling reports nothing.
class PopupDeleteProgram : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupDeleteProgram(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalDeleteProgram();

private Q_SLOTS:
    void on_pushButton_okDelete_clicked();
    void on_pushButton_nokDelete_clicked();

private:
    Ui::PopupDeleteProgram* const ui;
};

} // namespace Popups
} // namespace fenra
