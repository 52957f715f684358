#pragma once

#include <QDialog>

namespace Ui {
class PopupUSB;
}

namespace fenra {
namespace Popups {

// Waiting and result popup of the USB stick operations, with the progress of a
// firmware update. The OK button appears only once there is a result.
class PopupUSB : public QDialog
{
    Q_OBJECT

public:
    explicit PopupUSB(QWidget* parent = nullptr);
    ~PopupUSB() override;

    // Shows the message as plain text.
    void SetUSBPopupText(const QString& text);
    QString USBPopupText() const;
    QString ProgressText() const;
    // Whether the OK button is offered (a result or an end is shown).
    bool ButtonShown() const;

    // Sets the window title again and empties the progress field.
    void Translate();

public Q_SLOTS:
    void SlotShowButton();
    void SlotHideButton();
    // Shows the progress text (such as "33%") centred below the message.
    void SlotUpdateProgress(const QString& progress);

private Q_SLOTS:
    void OKButtonClicked();

private:
    void SetProgressText(const QString& text);

    Ui::PopupUSB* ui;
};

} // namespace Popups
} // namespace fenra
