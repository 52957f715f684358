#pragma once

#include <QDialog>

namespace Ui {
class PopupDeleteProgram;
}

namespace fenra {
namespace Popups {

// Asks before the chosen program is deleted; cancelling reports nothing.
class PopupDeleteProgram : public QDialog
{
    Q_OBJECT

public:
    explicit PopupDeleteProgram(QWidget* parent = nullptr);
    ~PopupDeleteProgram() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalDeleteProgram();

private Q_SLOTS:
    void on_pushButton_okDelete_clicked();
    void on_pushButton_nokDelete_clicked();

private:
    Ui::PopupDeleteProgram* ui;
};

} // namespace Popups
} // namespace fenra
