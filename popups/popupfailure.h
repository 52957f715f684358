#pragma once

#include <QDialog>

namespace Ui {
class PopupFailure;
}

namespace fenra {
namespace GlobalElements {
class ErrorHandler;
}

namespace Popups {

// Lists the errors of the running firing; opened from the process page.
class PopupFailure : public QDialog
{
    Q_OBJECT

public:
    // The error list holder is borrowed; the main window keeps the text up to date
    // through SetFailurePopupText.
    explicit PopupFailure(GlobalElements::ErrorHandler* errorHandler, QWidget* parent = nullptr);
    ~PopupFailure() override;

    // Shows the text as it is (plain text: error codes come from the furnace).
    void SetFailurePopupText(const QString& text);
    QString FailurePopupText() const;

public Q_SLOTS:
    // The OK button: closes the popup.
    void OKButtonClicked();

private:
    Ui::PopupFailure* ui;
    GlobalElements::ErrorHandler* errorHandler;
};

} // namespace Popups
} // namespace fenra
