#pragma once

#include "pageinterface.h"

#include <QWidget>

class QPushButton;

namespace Ui {
class ProgramButton;
}

namespace fenra {
namespace GlobalElements {

class Program;

// One row of a program list: the program's name and its favourite star.
class ProgramButton : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramButton(QWidget* parent = nullptr);
    ~ProgramButton() override;

    // Shows the text with two leading spaces; text() returns it with them.
    void SetText(const QString& text);
    QString text() const;

    void SetNextPageIndex(fenra::GlobalElements::Pageinterface::en_pages page);
    void SetButtonProgram(fenra::GlobalElements::Program* program);
    Program* GetButtonProgram() const { return program; }

    void SetCheckable(bool checkable);
    void SetChecked(bool checked);
    bool isChecked() const;

    // Checks or unchecks the star; a change sets the program's favourite flag and
    // emits SignalSetProgToFav, setting the state it already has does nothing.
    void SetFavChecked(bool checked);
    bool IsFavChecked() const;

    QPushButton* GetPushButtonObject() const;

Q_SIGNALS:
    void SignalButtonClicked(fenra::GlobalElements::Pageinterface::en_pages buttonIndex);
    void SignalProgButtonClicked(fenra::GlobalElements::Program* program);
    void SignalSetProgToFav(bool checked, fenra::GlobalElements::Program* program);

private Q_SLOTS:
    void on_pushButton_title_clicked();
    void on_pushButton_fav_toggled(bool checked);

private:
    Ui::ProgramButton* ui;
    Program* program = nullptr; // borrowed from the program store
    Pageinterface::en_pages nextPage = Pageinterface::page_None;
};

} // namespace GlobalElements
} // namespace fenra
