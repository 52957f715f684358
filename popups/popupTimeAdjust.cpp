#include "popupTimeAdjust.h"
#include "ui_popupTimeAdjust.h"

#include "dateform.h"

namespace fenra {
namespace Popups {

PopupTimeAdjust::PopupTimeAdjust(QWidget* parent)
    : DateTimePopup(parent)
    , ui(new Ui::PopupTimeAdjust)
{
    ui->setupUi(this);
    InitFields(ui->lineEdit_day, ui->lineEdit_month, ui->lineEdit_year, ui->lineEdit_hour, ui->lineEdit_minute,
               QStringLiteral("\\d{0,2}"));
    Translate();
}

PopupTimeAdjust::~PopupTimeAdjust()
{
    delete ui;
}

void PopupTimeAdjust::Translate()
{
    ui->retranslateUi(this);
    // The fields are separated as the language writes a date.
    const QString separator(GlobalElements::DateForm::Separator());
    ui->label_slash1->setText(separator);
    ui->label_slash2->setText(separator);
}

void PopupTimeAdjust::CheckInput()
{
    if (FieldValue(Year) < CurrentValue(Year))
        FieldAt(Year)->setText(QString::number(CurrentValue(Year)));

    int month = FieldValue(Month);
    if (month > 12 || month <= 0)
        month = CurrentValue(Month);
    SetWithLeadingZero(Month, month);

    // The present day may not exist in the month entered (the 31st when April is
    // entered); it is then replaced by the month's last day.
    const int days = DaysInMonth(month, FieldValue(Year));
    int day = FieldValue(Day);
    if (day > days || day <= 0)
        day = qMin(CurrentValue(Day), days);
    SetWithLeadingZero(Day, day);

    int hour = FieldValue(Hour);
    if (hour > 23)
        hour = CurrentValue(Hour);
    SetWithLeadingZero(Hour, hour);

    int minute = FieldValue(Minute);
    if (minute > 59)
        minute = CurrentValue(Minute);
    SetWithLeadingZero(Minute, minute);
}

void PopupTimeAdjust::on_pushButton_ok_clicked()
{
    CheckInput();
    Q_EMIT SignalDateAdjust(ui->lineEdit_year->text() + ui->lineEdit_month->text() + ui->lineEdit_day->text());
    Q_EMIT SignalTimeAdjust(ui->lineEdit_hour->text() + ui->lineEdit_minute->text());
    hide();
}

} // namespace Popups
} // namespace fenra
