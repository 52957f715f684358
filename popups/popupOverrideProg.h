#pragma once

#include <QDialog>

namespace Ui {
class PopupOverrideProg;
}

namespace fenra {
namespace Popups {

// Asks the program editor's operator before a changed program replaces the
// stored one of the same name.
class PopupOverrideProg : public QDialog
{
    Q_OBJECT

public:
    explicit PopupOverrideProg(QWidget* parent = nullptr);
    ~PopupOverrideProg() override;

    // Sets the texts of the form again in the current language.
    void Translate();

Q_SIGNALS:
    void SignalOverrideProgram(bool override);

private Q_SLOTS:
    void on_pushButton_okQuit_clicked();
    void on_pushButton_nokQuit_clicked();

private:
    Ui::PopupOverrideProg* ui;
};

} // namespace Popups
} // namespace fenra
