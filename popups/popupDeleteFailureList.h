#pragma once

#include <QDialog>

namespace Ui {
class PopupDeleteFailureList;
}

namespace fenra {
namespace Popups {

// Asks before the failure list is cleared; cancelling reports nothing.
class PopupDeleteFailureList : public QDialog
{
    Q_OBJECT

public:
    explicit PopupDeleteFailureList(QWidget* parent = nullptr);
    ~PopupDeleteFailureList() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalPopupDeleteFailureListButton();

private Q_SLOTS:
    void on_pushButton_OKDel_clicked();
    void on_pushButton_XDel_clicked();

private:
    Ui::PopupDeleteFailureList* ui;
};

} // namespace Popups
} // namespace fenra
