#pragma once

#include <QDialog>

namespace Ui {
class PopupSettings;
}

namespace fenra {
namespace Popups {

// Asks before the device is reset to its factory settings. The answer is
// reported before the popup closes, with false when the operator cancels.
class PopupSettings : public QDialog
{
    Q_OBJECT

public:
    explicit PopupSettings(QWidget* parent = nullptr);
    ~PopupSettings() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalPopupSettingsButton(bool accept);

private Q_SLOTS:
    void on_pushButton_OKPopup_clicked();
    void on_pushButton_XPopup_clicked();

private:
    Ui::PopupSettings* ui;
};

} // namespace Popups
} // namespace fenra
