#pragma once

#include <QDialog>

namespace Ui {
class PopupQuitProgram;
}

namespace fenra {
namespace Popups {

// Asks before the program editor discards an unsaved program; cancelling
// reports nothing.
class PopupQuitProgram : public QDialog
{
    Q_OBJECT

public:
    explicit PopupQuitProgram(QWidget* parent = nullptr);
    ~PopupQuitProgram() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalQuitProgram();

private Q_SLOTS:
    void on_pushButton_okQuit_clicked();
    void on_pushButton_nokQuit_clicked();

private:
    Ui::PopupQuitProgram* ui;
};

} // namespace Popups
} // namespace fenra
