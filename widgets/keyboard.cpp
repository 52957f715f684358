/*
 * Turns key clicks into edits of one borrowed line edit. Digit, letter, underscore and hyphen
 * slots go through appendText, which only extends texts shorter than maxLength; letters first pass
 * through insertLetter to take the shift key's case. The checkable shift key relabels the 26
 * letter keys when toggled, and insertLetter unchecks it after one capital. Delete trims the last
 * character, and enter only emits SignalReturn. Until initializeKeyboard binds a field, every key
 * but enter and shift does nothing.
 */
#include "keyboard.h"

#include "housestyle.h"
#include "ui_keyboard.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QLineEdit>

namespace fenra {
namespace GlobalElements {

Keyboard::Keyboard(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Keyboard)
{
    ui->setupUi(this);
    // letterKeys holds only A to Z, so relabelling on shift touches no digit, symbol or control
    // key.
    letterKeys = {ui->pushButton_A, ui->pushButton_B, ui->pushButton_C, ui->pushButton_D, ui->pushButton_E, ui->pushButton_F, ui->pushButton_G, ui->pushButton_H, ui->pushButton_I, ui->pushButton_J, ui->pushButton_K, ui->pushButton_L, ui->pushButton_M, ui->pushButton_N, ui->pushButton_O, ui->pushButton_P, ui->pushButton_Q, ui->pushButton_R, ui->pushButton_S, ui->pushButton_T, ui->pushButton_U, ui->pushButton_V, ui->pushButton_W, ui->pushButton_X, ui->pushButton_Y, ui->pushButton_Z};
    // allKeys includes the shift key; it gets the key style here, and the next line replaces it,
    // so the shift style must be set after this loop.
    for (QPushButton* key : allKeys())
        key->setStyleSheet(HouseStyle::keyboardKeyStyle());
    ui->pushButton_shift->setStyleSheet(HouseStyle::keyboardShiftStyle());
}

Keyboard::~Keyboard() { delete ui; }

void Keyboard::initializeKeyboard(QLineEdit* field)
{
    lineEdit = field;
    // Only keys without any effect get one, so a second call does not rebuild the shadows, and a
    // key with another effect keeps it.
    for (QPushButton* key : allKeys()) {
        if (!key->graphicsEffect())
            HouseStyle::applyStandardShadow(key);
    }
}

bool Keyboard::IsShiftActive() const { return ui->pushButton_shift->isChecked(); }

QList<QPushButton*> Keyboard::allKeys() const { return findChildren<QPushButton*>(); }

// Keys work on the whole text and always at its end, whatever the cursor shows.
void Keyboard::appendText(const QString& text)
{
    // With no field bound, or the bound field deleted (the QPointer then reads null), the key does
    // nothing.
    if (!lineEdit)
        return;
    const QString current = lineEdit->text();
    // The length is checked before appending: at 19 characters a key makes 20, and at 20 nothing
    // is added.
    if (current.size() < maxLength)
        lineEdit->setText(current + text);
}

void Keyboard::insertLetter(const QString& letter)
{
    // Example: with shift checked, pressing "a" unchecks shift, which fires the toggled slot and
    // puts the labels back in lower case; then "A" is appended.
    if (ui->pushButton_shift->isChecked()) {
        // One-shot shift: the next letter releases it, even when the text is full.
        ui->pushButton_shift->setChecked(false);
        appendText(letter.toUpper());
    } else {
        appendText(letter.toLower());
    }
}

void Keyboard::on_pushButton_1_clicked() { appendText(QStringLiteral("1")); }
void Keyboard::on_pushButton_2_clicked() { appendText(QStringLiteral("2")); }
void Keyboard::on_pushButton_3_clicked() { appendText(QStringLiteral("3")); }
void Keyboard::on_pushButton_4_clicked() { appendText(QStringLiteral("4")); }
void Keyboard::on_pushButton_5_clicked() { appendText(QStringLiteral("5")); }
void Keyboard::on_pushButton_6_clicked() { appendText(QStringLiteral("6")); }
void Keyboard::on_pushButton_7_clicked() { appendText(QStringLiteral("7")); }
void Keyboard::on_pushButton_8_clicked() { appendText(QStringLiteral("8")); }
void Keyboard::on_pushButton_9_clicked() { appendText(QStringLiteral("9")); }
void Keyboard::on_pushButton_0_clicked() { appendText(QStringLiteral("0")); }

void Keyboard::on_pushButton_A_clicked() { insertLetter(QStringLiteral("a")); }
void Keyboard::on_pushButton_B_clicked() { insertLetter(QStringLiteral("b")); }
void Keyboard::on_pushButton_C_clicked() { insertLetter(QStringLiteral("c")); }
void Keyboard::on_pushButton_D_clicked() { insertLetter(QStringLiteral("d")); }
void Keyboard::on_pushButton_E_clicked() { insertLetter(QStringLiteral("e")); }
void Keyboard::on_pushButton_F_clicked() { insertLetter(QStringLiteral("f")); }
void Keyboard::on_pushButton_G_clicked() { insertLetter(QStringLiteral("g")); }
void Keyboard::on_pushButton_H_clicked() { insertLetter(QStringLiteral("h")); }
void Keyboard::on_pushButton_I_clicked() { insertLetter(QStringLiteral("i")); }
void Keyboard::on_pushButton_J_clicked() { insertLetter(QStringLiteral("j")); }
void Keyboard::on_pushButton_K_clicked() { insertLetter(QStringLiteral("k")); }
void Keyboard::on_pushButton_L_clicked() { insertLetter(QStringLiteral("l")); }
void Keyboard::on_pushButton_M_clicked() { insertLetter(QStringLiteral("m")); }
void Keyboard::on_pushButton_N_clicked() { insertLetter(QStringLiteral("n")); }
void Keyboard::on_pushButton_O_clicked() { insertLetter(QStringLiteral("o")); }
void Keyboard::on_pushButton_P_clicked() { insertLetter(QStringLiteral("p")); }
void Keyboard::on_pushButton_Q_clicked() { insertLetter(QStringLiteral("q")); }
void Keyboard::on_pushButton_R_clicked() { insertLetter(QStringLiteral("r")); }
void Keyboard::on_pushButton_S_clicked() { insertLetter(QStringLiteral("s")); }
void Keyboard::on_pushButton_T_clicked() { insertLetter(QStringLiteral("t")); }
void Keyboard::on_pushButton_U_clicked() { insertLetter(QStringLiteral("u")); }
void Keyboard::on_pushButton_V_clicked() { insertLetter(QStringLiteral("v")); }
void Keyboard::on_pushButton_W_clicked() { insertLetter(QStringLiteral("w")); }
void Keyboard::on_pushButton_X_clicked() { insertLetter(QStringLiteral("x")); }
void Keyboard::on_pushButton_Y_clicked() { insertLetter(QStringLiteral("y")); }
void Keyboard::on_pushButton_Z_clicked() { insertLetter(QStringLiteral("z")); }

void Keyboard::on_pushButton_US_clicked() { appendText(QStringLiteral("_")); }

void Keyboard::on_pushButton_CS_clicked() { appendText(QStringLiteral("-")); }

// Removes the last character of the whole text, even past maxLength; an empty text stays as it is.
void Keyboard::on_pushButton_del_clicked()
{
    if (!lineEdit)
        return;
    QString text = lineEdit->text();
    if (text.isEmpty())
        return;
    text.chop(1);
    lineEdit->setText(text);
}

// Only the signal is sent; nothing here checks the text, and the receiver reads the field itself.
void Keyboard::on_pushButton_enter_clicked() { Q_EMIT SignalReturn(); }

// Each label is converted from its current text, so this works whatever labels the form or a
// translation set.
void Keyboard::on_pushButton_shift_toggled(bool checked)
{
    for (QPushButton* key : qAsConst(letterKeys))
        key->setText(checked ? key->text().toUpper() : key->text().toLower());
}

// A new translation relabels the keys with the form's labels (capitals); bring
// them back to the case that the shift key stands for.
void Keyboard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        on_pushButton_shift_toggled(ui->pushButton_shift->isChecked());
    }
    // Every event, not only a language change, still reaches QWidget.
    QWidget::changeEvent(event);
}

} // namespace GlobalElements
} // namespace fenra
