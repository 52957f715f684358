#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QRegularExpressionValidator;

namespace fenra {
namespace Popups {

// Common part of the two date-and-time entry popups (setting the furnace clock
// and setting a delayed start): five read-only fields for day, month, year, hour
// and minute that are typed on the popup's own number pad.
//
// The pad handlers are slots of this class; the derived popup's generated form
// connects them by object name. The derived class calls InitFields() right after
// its setupUi().
class DateTimePopup : public QWidget
{
    Q_OBJECT

public:
    ~DateTimePopup() override;

    // Takes the present moment: the date as DD.MM.YYYY and the time as HH:MM.
    // Returns false (and changes nothing but the field style) when the date does
    // not split into three parts at "." or the time into two parts at ":".
    // Otherwise fills the fields, gives the day field the focus and returns true.
    bool SetDateTime(const QString& date, const QString& time);

    // Sets the texts of the form again in the current language.
    virtual void Translate() = 0;
    // Corrects the fields into valid ranges before they are used.
    virtual void CheckInput() = 0;
    // Clears a field that is already full, so that typing starts it again.
    void CheckLineLength(QLineEdit* field);

    // Day, month, year, hour, minute as last given to SetDateTime.
    QStringList CurrentDateTime() const { return currentDateTime; }

    // Days of each month in a leap year; DaysInMonth() gives February its 28 days
    // in other years.
    static const QVector<quint16> daysPerMonth;

public Q_SLOTS:
    void on_pushButton_0_clicked();
    void on_pushButton_1_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_com_clicked();
    void on_pushButton_clr_clicked();
    void on_pushButton_enter_clicked();

protected:
    enum Field { Day = 0, Month, Year, Hour, Minute, FieldCount };

    explicit DateTimePopup(QWidget* parent = nullptr);

    // Binds the form's fields and pad; minuteRule is the validator pattern of the
    // minute field.
    void InitFields(QLineEdit* day, QLineEdit* month, QLineEdit* year, QLineEdit* hour, QLineEdit* minute,
                    const QString& minuteRule);

    void showEvent(QShowEvent* event) override;

    QLineEdit* FieldAt(Field field) const { return fields[field]; }
    int FieldValue(Field field) const;
    int CurrentValue(Field field) const;
    // Days of a month of the given year (Gregorian leap years); a month outside
    // 1..12 counts as 31 days.
    static int DaysInMonth(int month, int year);
    // Writes a value back, with a leading zero when it is 9 or less.
    void SetWithLeadingZero(Field field, int value);

private:
    void AddDigit(char digit);
    QLineEdit* FocusedField() const;

    QLineEdit* fields[FieldCount] = {};
    QStringList currentDateTime;
    QString lineEditStyle;
    QRegularExpressionValidator* twoDigitValidator = nullptr;
    QRegularExpressionValidator* yearValidator = nullptr;
    QRegularExpressionValidator* minuteValidator = nullptr;
};

} // namespace Popups
} // namespace fenra
