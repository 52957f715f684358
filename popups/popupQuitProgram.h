#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupQuitProgram;
}

namespace fenra {
namespace Popups {

// Asks before the program editor discards an unsaved program; cancelling
// reports nothing.
class PopupQuitProgram : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupQuitProgram(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalQuitProgram();

private Q_SLOTS:
    void on_pushButton_okQuit_clicked();
    void on_pushButton_nokQuit_clicked();

private:
    Ui::PopupQuitProgram* const ui;
};

} // namespace Popups
} // namespace fenra
