#include "timerpopup.h"
#include "ui_timerpopup.h"

#include "dateform.h"

namespace fenra {
namespace Popups {

TimerPopup::TimerPopup(QWidget* parent)
    : DateTimePopup(parent)
    , ui(new Ui::TimerPopup)
{
    ui->setupUi(this);
    InitFields(ui->lineEdit_day, ui->lineEdit_month, ui->lineEdit_year, ui->lineEdit_hour, ui->lineEdit_minute,
               QStringLiteral("([0-5][0-9]){1}"));
    Translate();
}

TimerPopup::~TimerPopup()
{
    delete ui;
}

void TimerPopup::Translate()
{
    ui->retranslateUi(this);
    // The fields are separated as the language writes a date.
    const QString separator(GlobalElements::DateForm::Separator());
    ui->label_slash1->setText(separator);
    ui->label_slash2->setText(separator);
}

void TimerPopup::ResetRequest()
{
    requestedTimer.clear();
    requestedStart = QDateTime();
}

void TimerPopup::ProposeStart(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return;
    ui->lineEdit_day->setText(date.toString(QStringLiteral("dd")));
    ui->lineEdit_month->setText(date.toString(QStringLiteral("MM")));
    ui->lineEdit_year->setText(date.toString(QStringLiteral("yyyy")));
    ui->lineEdit_hour->setText(time.toString(QStringLiteral("HH")));
    ui->lineEdit_minute->setText(time.toString(QStringLiteral("mm")));
    CheckInput();
}

void TimerPopup::CheckInput()
{
    // From the year down to the minute, a field is raised to its present value
    // only while all larger fields hold exactly their present values.
    const int nowYear = CurrentValue(Year);
    const int nowMonth = CurrentValue(Month);
    const int nowDay = CurrentValue(Day);
    const int nowHour = CurrentValue(Hour);
    const int nowMinute = CurrentValue(Minute);

    if (FieldValue(Year) < nowYear)
        FieldAt(Year)->setText(QString::number(nowYear));
    const bool yearIsNow = FieldValue(Year) == nowYear;

    int month = FieldValue(Month);
    if (yearIsNow && month < nowMonth)
        month = nowMonth;
    // A month of 0 can remain when the year lies ahead: it takes the present
    // month like a month above 12.
    if (month > 12 || month <= 0)
        month = nowMonth;
    SetWithLeadingZero(Month, month);
    const bool monthIsNow = yearIsNow && month == nowMonth;

    const int days = DaysInMonth(month, FieldValue(Year));
    int day = FieldValue(Day);
    if (monthIsNow && day < nowDay) {
        day = nowDay;
    } else {
        // Likewise a day of 0 in a later month takes the present day, and no
        // day goes beyond the month's last one.
        if (day <= 0)
            day = nowDay;
        if (day > days)
            day = days;
    }
    SetWithLeadingZero(Day, day);
    const bool dateIsNow = monthIsNow && day == nowDay;

    int hour = FieldValue(Hour);
    if (dateIsNow && hour < nowHour)
        hour = nowHour;
    if (hour > 23)
        hour = nowHour;
    SetWithLeadingZero(Hour, hour);
    const bool hourIsNow = dateIsNow && hour == nowHour;

    int minute = FieldValue(Minute);
    if (hourIsNow && minute < nowMinute)
        minute = nowMinute;
    if (minute > 59)
        minute = nowMinute;
    SetWithLeadingZero(Minute, minute);
}

void TimerPopup::on_pushButton_ok_clicked()
{
    CheckInput();
    requestedTimer = QStringLiteral("timer==") + ui->lineEdit_year->text() + ui->lineEdit_month->text()
        + ui->lineEdit_day->text() + QStringLiteral(",") + ui->lineEdit_hour->text() + ui->lineEdit_minute->text();
    requestedStart = QDateTime(QDate(FieldValue(Year), FieldValue(Month), FieldValue(Day)),
                               QTime(FieldValue(Hour), FieldValue(Minute)), Qt::UTC);
    hide();
    Q_EMIT SignalAutoStartTimerSet();
}

} // namespace Popups
} // namespace fenra
