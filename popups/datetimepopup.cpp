/*
 * Implements the shared number-pad entry of the date-and-time popups. InitFields binds the five
 * line edits in Day, Month, Year, Hour, Minute order, gives them validators and touch behaviour,
 * and styles the pad keys it finds by object name. SetDateTime then fills the fields and remembers
 * the parts. The digit, clear and enter slots act only on whichever field has the focus. The
 * helpers FieldValue, CurrentValue, DaysInMonth and SetWithLeadingZero serve the derived popups'
 * CheckInput.
 */
#include "datetimepopup.h"

#include "popupstyle.h"

#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace fenra {
namespace Popups {

// Index 0 is January; February is listed with 29 days, and DaysInMonth cuts it to 28 outside leap
// years.
const QVector<quint16> DateTimePopup::daysPerMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

DateTimePopup::DateTimePopup(QWidget* parent)
    : QWidget(parent)
    , lineEditStyle(QStringLiteral("QLineEdit{\n"
                                   "color: rgb(83, 88, 91);\n"
                                   "background: white;\n"
                                   "border: 1px solid rgb(83, 88, 91);\n"
                                   "border-radius: 8px;\n"
                                   "}\n"
                                   "QLineEdit:focus{\n"
                                   "border: 2px solid rgb(248, 167, 0);\n"
                                   "}"))
{
}

DateTimePopup::~DateTimePopup() = default;

void DateTimePopup::InitFields(QLineEdit* day, QLineEdit* month, QLineEdit* year, QLineEdit* hour, QLineEdit* minute,
                               const QString& minuteRule)
{
    fields[Day] = day;
    fields[Month] = month;
    fields[Year] = year;
    fields[Hour] = hour;
    fields[Minute] = minute;

    // The patterns allow anything from empty up to the full width, so a field that is partly typed
    // is still accepted.
    twoDigitValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this);
    yearValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this);
    // The pattern comes from the derived popup, so each popup can limit the minute field in its
    // own way.
    minuteValidator = new QRegularExpressionValidator(QRegularExpression(minuteRule), this);
    day->setValidator(twoDigitValidator);
    month->setValidator(twoDigitValidator);
    hour->setValidator(twoDigitValidator);
    year->setValidator(yearValidator);
    minute->setValidator(minuteValidator);

    // Every field is dereferenced here, so InitFields needs all five pointers to be non-null.
    for (QLineEdit* field : fields) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::ClickFocus);
        field->setAlignment(Qt::AlignCenter);
        // Year takes four digits and the others two; CheckLineLength uses the same widths to start
        // a full field again.
        field->setMaxLength(field == year ? 4 : 2);
    }

    static const char* const keys[] = {"pushButton_0", "pushButton_1", "pushButton_2", "pushButton_3",
                                       "pushButton_4", "pushButton_5", "pushButton_6", "pushButton_7",
                                       "pushButton_8", "pushButton_9", "pushButton_clr", "pushButton_com",
                                       "pushButton_enter", "pushButton_ok"};
    // A key whose name is missing from the form is skipped by the null check.
    for (const char* name : keys) {
        if (auto* key = findChild<QPushButton*>(QLatin1String(name))) {
            key->setFocusPolicy(Qt::NoFocus);
            ApplyShadow(key);
        }
    }

    // A frameless popup window: it closes without a result when the operator
    // touches the screen outside it.
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_StyledBackground, true);
    hide();
}

void DateTimePopup::showEvent(QShowEvent* event)
{
    // Centred on the screen; the rest of the screen stays touchable to cancel.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QWidget::showEvent(event);
}

bool DateTimePopup::SetDateTime(const QString& date, const QString& time)
{
    // The style is reset before parsing, so it is applied even when the call returns false.
    for (QLineEdit* field : fields)
        field->setStyleSheet(lineEditStyle);

    const QStringList dateParts = date.split(QLatin1Char('.'));
    const QStringList timeParts = time.split(QLatin1Char(':'));
    if (dateParts.size() != 3 || timeParts.size() != 2)
        return false;

    fields[Day]->setFocus();
    // The joined list runs day, month, year, hour, minute, matching the Field order, so part i
    // goes into fields[i]; the parts are not checked for digits here.
    const QStringList parts = dateParts + timeParts;
    for (int i = 0; i < FieldCount; ++i)
        fields[i]->setText(parts.at(i));
    currentDateTime = parts;
    return true;
}

void DateTimePopup::CheckLineLength(QLineEdit* field)
{
    if (!field)
        return;
    const int full = field == fields[Year] ? 4 : 2;
    // Example: with "12" in the day field, pressing 3 gives "3" instead of the digit being refused
    // at the maximum length.
    if (field->text().length() == full)
        field->clear();
}

int DateTimePopup::FieldValue(Field field) const
{
    // Empty text gives 0.
    return fields[field]->text().toInt();
}

int DateTimePopup::CurrentValue(Field field) const
{
    // Gives 0 until SetDateTime has succeeded.
    return field < currentDateTime.size() ? currentDateTime.at(field).toInt() : 0;
}

int DateTimePopup::DaysInMonth(int month, int year)
{
    // This also covers 0 from an empty month field.
    if (month < 1 || month > daysPerMonth.size())
        return 31;
    if (month == 2 && !QDate::isLeapYear(year))
        return 28;
    return daysPerMonth.at(month - 1);
}

void DateTimePopup::SetWithLeadingZero(Field field, int value)
{
    // Example: 7 is written as "07" and 12 as "12".
    fields[field]->setText(value <= 9 ? QStringLiteral("0") + QString::number(value) : QString::number(value));
}

QLineEdit* DateTimePopup::FocusedField() const
{
    // The pad keys have no focus policy, so pressing them leaves the focus on the field being
    // typed.
    QWidget* focused = focusWidget();
    for (QLineEdit* field : fields) {
        if (field && field == focused)
            return field;
    }
    return nullptr;
}

void DateTimePopup::AddDigit(char digit)
{
    QLineEdit* field = FocusedField();
    if (!field)
        return;
    CheckLineLength(field);
    // Moves the cursor to the end without selecting, so the digit is appended.
    field->end(false);
    field->insert(QString(QLatin1Char(digit)));
}

void DateTimePopup::on_pushButton_0_clicked() { AddDigit('0'); }
void DateTimePopup::on_pushButton_1_clicked() { AddDigit('1'); }
void DateTimePopup::on_pushButton_2_clicked() { AddDigit('2'); }
void DateTimePopup::on_pushButton_3_clicked() { AddDigit('3'); }
void DateTimePopup::on_pushButton_4_clicked() { AddDigit('4'); }
void DateTimePopup::on_pushButton_5_clicked() { AddDigit('5'); }
void DateTimePopup::on_pushButton_6_clicked() { AddDigit('6'); }
void DateTimePopup::on_pushButton_7_clicked() { AddDigit('7'); }
void DateTimePopup::on_pushButton_8_clicked() { AddDigit('8'); }
void DateTimePopup::on_pushButton_9_clicked() { AddDigit('9'); }

void DateTimePopup::on_pushButton_com_clicked()
{
    // The comma key has no use in a date or a time.
}

void DateTimePopup::on_pushButton_clr_clicked()
{
    QLineEdit* field = FocusedField();
    if (!field || field->text().isEmpty())
        return;
    // Removes the last character.
    field->setText(field->text().chopped(1));
}

void DateTimePopup::on_pushButton_enter_clicked()
{
    QLineEdit* field = FocusedField();
    // If no field has the focus, the loop finds no match and the day field is focused.
    int next = Day;
    for (int i = 0; i < FieldCount; ++i) {
        // The modulo wraps the last field round to the first: for Minute, (4 + 1) % 5 = 0, which
        // is Day.
        if (fields[i] == field)
            next = (i + 1) % FieldCount;
    }
    if (fields[next])
        fields[next]->setFocus(Qt::TabFocusReason);
}

} // namespace Popups
} // namespace fenra
