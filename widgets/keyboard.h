#pragma once

#include <QList>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace Ui {
class Keyboard;
}

namespace fenra {
namespace GlobalElements {

// The on-screen keyboard of the program editor's save page. It types into one
// bound line edit, always at the end of its text: digits, the Latin letters with a
// one-shot shift, underscore and hyphen, delete and enter.
class Keyboard : public QWidget
{
    Q_OBJECT
public:
    // Longest text the keys extend; a longer text only gets shorter.
    static constexpr int maxLength = 20;

    explicit Keyboard(QWidget* parent = nullptr);
    ~Keyboard() override;

    // Binds the line edit (borrowed) and gives every key the standard shadow.
    void initializeKeyboard(QLineEdit* lineEdit);

    bool IsShiftActive() const;

Q_SIGNALS:
    void SignalReturn();

public Q_SLOTS:
    // Appends the letter, in upper case if shift is active (which releases shift).
    void insertLetter(const QString& letter);

private Q_SLOTS:
    void on_pushButton_1_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_0_clicked();
    void on_pushButton_A_clicked();
    void on_pushButton_B_clicked();
    void on_pushButton_C_clicked();
    void on_pushButton_D_clicked();
    void on_pushButton_E_clicked();
    void on_pushButton_F_clicked();
    void on_pushButton_G_clicked();
    void on_pushButton_H_clicked();
    void on_pushButton_I_clicked();
    void on_pushButton_J_clicked();
    void on_pushButton_K_clicked();
    void on_pushButton_L_clicked();
    void on_pushButton_M_clicked();
    void on_pushButton_N_clicked();
    void on_pushButton_O_clicked();
    void on_pushButton_P_clicked();
    void on_pushButton_Q_clicked();
    void on_pushButton_R_clicked();
    void on_pushButton_S_clicked();
    void on_pushButton_T_clicked();
    void on_pushButton_U_clicked();
    void on_pushButton_V_clicked();
    void on_pushButton_W_clicked();
    void on_pushButton_X_clicked();
    void on_pushButton_Y_clicked();
    void on_pushButton_Z_clicked();
    void on_pushButton_US_clicked();
    void on_pushButton_CS_clicked();
    void on_pushButton_del_clicked();
    void on_pushButton_enter_clicked();
    void on_pushButton_shift_toggled(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void appendText(const QString& text);
    QList<QPushButton*> allKeys() const;

    Ui::Keyboard* ui;
    QPointer<QLineEdit> lineEdit; // borrowed from the editor
    QList<QPushButton*> letterKeys; // A to Z
};

} // namespace GlobalElements
} // namespace fenra
