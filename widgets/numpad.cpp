#include "numpad.h"

#include "devicesettings.h"
#include "housestyle.h"
#include "ui_numpad.h"

#include <QGraphicsEffect>

namespace fenra {
namespace GlobalElements {

NumPad::NumPad(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::NumPad)
    , serviceCode(DeviceSettings::serviceCode())
{
    ui->setupUi(this);
    using namespace HouseStyle;
    // Only the outer corners of the block are rounded.
    const QList<QPushButton*> keys = findChildren<QPushButton*>();
    for (QPushButton* key : keys)
        key->setStyleSheet(pinKeyStyle(0));
    ui->pushButton_pin_1->setStyleSheet(pinKeyStyle(TopLeft));
    ui->pushButton_pin_3->setStyleSheet(pinKeyStyle(TopRight));
    ui->pushButton_pin_enter->setStyleSheet(pinKeyStyle(BottomLeft | BottomRight));
}

NumPad::~NumPad() { delete ui; }

void NumPad::initializeNumPad(QLineEdit* lineEdit)
{
    field = lineEdit;
    // A new visit starts a new entry: digits left behind by leaving the page
    // would otherwise count without a star showing for them.
    enteredDigits.clear();
    if (field)
        field->clear();
    const QList<QPushButton*> keys = findChildren<QPushButton*>();
    for (QPushButton* key : keys) {
        if (!key->graphicsEffect())
            HouseStyle::applyStandardShadow(key);
    }
}

void NumPad::SetCode(unsigned int code) { serviceCode = code; }

// A star and a digit are added together, so the field always shows one star per
// entered digit, whatever maximum length the field has.
void NumPad::addDigit(QChar digit)
{
    if (!field || enteredDigits.size() >= maxDigits)
        return;
    enteredDigits.append(digit);
    field->setText(field->text() + QLatin1Char('*'));
}

void NumPad::on_pushButton_pin_0_clicked() { addDigit(QLatin1Char('0')); }
void NumPad::on_pushButton_pin_1_clicked() { addDigit(QLatin1Char('1')); }
void NumPad::on_pushButton_pin_2_clicked() { addDigit(QLatin1Char('2')); }
void NumPad::on_pushButton_pin_3_clicked() { addDigit(QLatin1Char('3')); }
void NumPad::on_pushButton_pin_4_clicked() { addDigit(QLatin1Char('4')); }
void NumPad::on_pushButton_pin_5_clicked() { addDigit(QLatin1Char('5')); }
void NumPad::on_pushButton_pin_6_clicked() { addDigit(QLatin1Char('6')); }
void NumPad::on_pushButton_pin_7_clicked() { addDigit(QLatin1Char('7')); }
void NumPad::on_pushButton_pin_8_clicked() { addDigit(QLatin1Char('8')); }
void NumPad::on_pushButton_pin_9_clicked() { addDigit(QLatin1Char('9')); }

void NumPad::on_pushButton_pin_com_clicked() {}

// Deletes one digit, not the whole entry.
void NumPad::on_pushButton_pin_clr_clicked()
{
    if (!field)
        return;
    QString stars = field->text();
    if (stars.isEmpty())
        return;
    stars.chop(1);
    field->setText(stars);
    enteredDigits.chop(1);
}

void NumPad::on_pushButton_pin_enter_clicked()
{
    if (!field)
        return;
    // At most four digits: the number always fits; an empty entry reads as 0.
    const unsigned int entered = enteredDigits.isEmpty() ? 0u : enteredDigits.toUInt();
    if (entered == serviceCode)
        Q_EMIT SignalCorrectCode(Pageinterface::page_Service); // the stars stay until the next visit
    else
        field->clear();
    enteredDigits.clear();
}

} // namespace GlobalElements
} // namespace fenra
