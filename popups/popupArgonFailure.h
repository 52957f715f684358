#pragma once

#include <QDialog>

namespace Ui {
class PopupArgonFailure;
}

namespace fenra {
namespace Popups {

// Tells the operator that the argon supply check failed. Shown without a
// modal loop; its only button hides it.
class PopupArgonFailure : public QDialog
{
    Q_OBJECT

public:
    explicit PopupArgonFailure(QWidget* parent = nullptr);
    ~PopupArgonFailure() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalPopupArgonFailureOK();

private Q_SLOTS:
    void on_pushButton_ArgonFailureOK_clicked();

private:
    Ui::PopupArgonFailure* ui;
};

} // namespace Popups
} // namespace fenra
