#pragma once

#include "pageinterface.h"

#include <QWidget>

class QPushButton;

namespace Ui {
class Button;
}

namespace fenra {
namespace GlobalElements {

class Program;

// A text button of the house style. It names the page it leads to and, in the
// filter lists, may stand for a program.
class Button : public QWidget
{
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    // Shows the text with two leading spaces; text() returns it with them.
    void SetText(const QString& text);
    QString text() const;

    void SetNextPageIndex(fenra::GlobalElements::Pageinterface::en_pages page);
    void SetButtonProgram(fenra::GlobalElements::Program* program);

    void SetCheckable(bool checkable);
    void SetChecked(bool checked);
    bool isChecked() const;

    // The inner push button, for callers that put buttons into a group.
    QPushButton* GetPushButtonObject() const;

Q_SIGNALS:
    void SignalButtonClicked(fenra::GlobalElements::Pageinterface::en_pages buttonIndex);
    void SignalProgButtonClicked(fenra::GlobalElements::Program* program);

private Q_SLOTS:
    void on_pushButton_title_clicked();

private:
    Ui::Button* ui;
    Program* program = nullptr; // borrowed from the program store
    Pageinterface::en_pages nextPage = Pageinterface::page_None;
};

} // namespace GlobalElements
} // namespace fenra
