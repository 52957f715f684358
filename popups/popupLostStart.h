#pragma once

#include "confirmationpopup.h"

namespace Ui {
class PopupLostStart;
}

namespace fenra {
namespace Popups {

// Tells that the furnace has lost a delayed start and offers to set it again.
// The answer is reported before the popup closes, with false when the operator
// lets it go.
class PopupLostStart : public ConfirmationPopup
{
    Q_OBJECT

public:
    explicit PopupLostStart(QWidget* parent = nullptr);

    // The program and the start time (as the operator reads it) of the lost start.
    void SetLostStart(const QString& program, const QString& when);
    QString GetText() const;

Q_SIGNALS:
    void SignalSetAgain(bool again);

private Q_SLOTS:
    void on_pushButton_OKPopup_clicked();
    void on_pushButton_XPopup_clicked();

private:
    Ui::PopupLostStart* const ui;
    QString program;
    QString when;
};

} // namespace Popups
} // namespace fenra
