#pragma once

#include "pageinterface.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace Ui {
class NumPad;
}

namespace fenra {
namespace GlobalElements {

// The keypad of the service PIN page. It shows a star per digit in the page's
// field and compares the digits with the service code of the furnace.
class NumPad : public QWidget
{
    Q_OBJECT
public:
    // Digits a code can have.
    static constexpr int maxDigits = 4;

    explicit NumPad(QWidget* parent = nullptr);
    ~NumPad() override;

    // Binds the field (borrowed), starts a new entry (no digits, no stars) and gives
    // every key the standard shadow. Called each time the PIN page opens.
    void initializeNumPad(QLineEdit* lineEdit);

    unsigned int Code() const { return serviceCode; }
    // The digits entered so far.
    QString EnteredDigits() const { return enteredDigits; }

public Q_SLOTS:
    // The service code the furnace sent.
    void SetCode(unsigned int code);

Q_SIGNALS:
    void SignalCorrectCode(fenra::GlobalElements::Pageinterface::en_pages page);

private Q_SLOTS:
    void on_pushButton_pin_0_clicked();
    void on_pushButton_pin_1_clicked();
    void on_pushButton_pin_2_clicked();
    void on_pushButton_pin_3_clicked();
    void on_pushButton_pin_4_clicked();
    void on_pushButton_pin_5_clicked();
    void on_pushButton_pin_6_clicked();
    void on_pushButton_pin_7_clicked();
    void on_pushButton_pin_8_clicked();
    void on_pushButton_pin_9_clicked();
    void on_pushButton_pin_com_clicked();
    void on_pushButton_pin_clr_clicked();
    void on_pushButton_pin_enter_clicked();

private:
    void addDigit(QChar digit);

    Ui::NumPad* ui;
    QPointer<QLineEdit> field; // borrowed from the PIN page
    unsigned int serviceCode;
    QString enteredDigits;
};

} // namespace GlobalElements
} // namespace fenra
