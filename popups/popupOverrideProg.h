#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupOverrideProg;
}

namespace fenra {
namespace Popups {

// Asks the program editor's operator before a changed program replaces the
// stored one of the same name.
class PopupOverrideProg : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupOverrideProg(QWidget* parent = nullptr);

Q_SIGNALS:
    void SignalOverrideProgram(bool override);

private Q_SLOTS:
    void on_pushButton_okQuit_clicked();
    void on_pushButton_nokQuit_clicked();

private:
    Ui::PopupOverrideProg* const ui;
};

} // namespace Popups
} // namespace fenra
