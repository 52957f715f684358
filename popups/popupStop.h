#pragma once

#include <QDialog>

namespace Ui {
class PopupStop;
}

namespace fenra {
namespace Popups {

// Asks before a running firing is stopped. The answer is reported before the
// popup closes, with false when the operator cancels.
class PopupStop : public QDialog
{
    Q_OBJECT

public:
    explicit PopupStop(QWidget* parent = nullptr);
    ~PopupStop() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalPopupStopButton(bool accept);

private Q_SLOTS:
    void on_pushButton_OKPopup_clicked();
    void on_pushButton_XPopup_clicked();

private:
    Ui::PopupStop* ui;
};

} // namespace Popups
} // namespace fenra
