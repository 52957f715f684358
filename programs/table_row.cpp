#include "table_row.h"

#include "ui_table_row.h"

#include <QLineEdit>

#include <cmath>

namespace fenra {
namespace GlobalElements {

namespace {

QString fieldStyle(int backgroundAlpha)
{
    return QStringLiteral("QLineEdit{color: rgba(83, 88, 91, 255); background-color: rgba(83, 88, 91, %1);"
                          " border: none;}\n"
                          "QLineEdit:focus{color: rgba(248, 167, 0, 255); border: 2px solid rgba(248, 167, 0, 255);"
                          " border-radius: 8px;}")
        .arg(backgroundAlpha);
}

const char* const emptyMark = "showsEmptyValue";

const char* const kLabelWithBackground = "QLabel{color: rgba(83, 88, 91, 255); background-color: rgba(83, 88, 91, 20);}";
const char* const kLabelWithoutBackground = "QLabel{color: rgba(83, 88, 91, 255); background-color: rgba(83, 88, 91, 0);}";

} // namespace

TableRow::TableRow(QWidget* parent)
    : QWidget(parent)
    , styleWithBackground(fieldStyle(20))
    , styleWithoutBackground(fieldStyle(0))
    , ui(new Ui::TableRow)
{
    ui->setupUi(this);
    SetBackgroundVisible(false);
    ResetRow();
}

TableRow::~TableRow() { delete ui; }

void TableRow::SetNumber(int number) { ui->label_number->setText(numberFormat.arg(number)); }

// A value too long for its field would be cut to its leading digits by the line
// edit (1200 minutes would read back as 120); it is replaced by the largest value
// the field can show instead, and the field's own limit then applies.
void TableRow::SetField(QLineEdit* field, quint32 value)
{
    QString text = QString::number(value);
    if (text.size() > field->maxLength())
        text = QString(field->maxLength(), QLatin1Char('9'));
    field->setProperty(emptyMark, QString());
    field->setText(text);
}

// The mark holds the empty value it was set with; any other text put into the
// field since then is a real value.
bool TableRow::ShowsEmptyValue(const QLineEdit* field)
{
    if (!field)
        return false;
    const QString empty = field->property(emptyMark).toString();
    return !empty.isEmpty() && field->text() == empty;
}

void TableRow::SetTyped(QLineEdit* field, const QString& text)
{
    field->setProperty(emptyMark, QString());
    field->setText(text);
}

void TableRow::Empty(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setProperty(emptyMark, text);
}

void TableRow::SetRate(quint32 rate) { SetField(ui->lineEdit_rate, rate); }
void TableRow::SetTemp(quint32 temp) { SetField(ui->lineEdit_temp, temp); }
void TableRow::SetTime(quint32 time) { SetField(ui->lineEdit_time, time); }

static quint32 fieldValue(const QLineEdit* field)
{
    bool ok = false;
    const uint value = field->text().toUInt(&ok, 10);
    return ok ? value : 0;
}

quint32 TableRow::GetRate() const { return fieldValue(ui->lineEdit_rate); }
quint32 TableRow::GetTemp() const { return fieldValue(ui->lineEdit_temp); }
quint32 TableRow::GetTime() const { return fieldValue(ui->lineEdit_time); }

void TableRow::SetMaxRate(quint32 rate) { maxRate = rate; }

void TableRow::SetFahrenheit(bool f)
{
    fahrenheit = f;
    Empty(ui->lineEdit_rate, QStringLiteral("0"));
    Empty(ui->lineEdit_temp, EmptyTemp());
}

void TableRow::ResetRow()
{
    Empty(ui->lineEdit_rate, QStringLiteral("0"));
    Empty(ui->lineEdit_temp, EmptyTemp());
    Empty(ui->lineEdit_time, QStringLiteral("0"));
}

void TableRow::SetBackgroundVisible(bool visible)
{
    const QString& style = visible ? styleWithBackground : styleWithoutBackground;
    ui->lineEdit_rate->setStyleSheet(style);
    ui->lineEdit_temp->setStyleSheet(style);
    ui->lineEdit_time->setStyleSheet(style);
    ui->label_number->setStyleSheet(QLatin1String(visible ? kLabelWithBackground : kLabelWithoutBackground));
}

void TableRow::Destroy() { delete this; }

// In Fahrenheit the limit is the maximum rate in °F per minute, truncated so that
// it never converts back above the maximum.
quint32 TableRow::RateLimit() const
{
    if (!fahrenheit)
        return maxRate;
    const double limit = std::trunc(double(maxRate) * 1.8);
    return limit >= 4294967295.0 ? 4294967295u : static_cast<quint32>(limit);
}

QString TableRow::GetNumberText() const { return ui->label_number->text(); }
QLineEdit* TableRow::RateField() const { return ui->lineEdit_rate; }
QLineEdit* TableRow::TempField() const { return ui->lineEdit_temp; }
QLineEdit* TableRow::TimeField() const { return ui->lineEdit_time; }

QString TableRow::EmptyTemp() const { return fahrenheit ? QStringLiteral("32") : QStringLiteral("0"); }

void TableRow::Limit(QLineEdit* field, const QString& text, quint32 limit)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (ok && value > limit)
        field->setText(QString::number(limit));
}

void TableRow::on_lineEdit_rate_textChanged(const QString& text) { Limit(ui->lineEdit_rate, text, RateLimit()); }

void TableRow::on_lineEdit_temp_textChanged(const QString& text)
{
    Limit(ui->lineEdit_temp, text, fahrenheit ? maxTempFahrenheit : maxTempCelsius);
}

} // namespace GlobalElements
} // namespace fenra
