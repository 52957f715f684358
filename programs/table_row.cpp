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

const char* const labelWithBackground = "QLabel{color: rgba(83, 88, 91, 255); background-color: rgba(83, 88, 91, 20);}";
const char* const labelWithoutBackground = "QLabel{color: rgba(83, 88, 91, 255); background-color: rgba(83, 88, 91, 0);}";

} // namespace

TableRow::TableRow(QWidget* parent)
    : QWidget(parent)
    , styleWithBackground(fieldStyle(20))
    , styleWithoutBackground(fieldStyle(0))
    , ui(new Ui::TableRow)
{
    ui->setupUi(this);
    SetBackgroundVisible(false);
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
    field->setText(text);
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
    ui->lineEdit_rate->setText(EmptyValue());
    ui->lineEdit_temp->setText(EmptyValue());
}

void TableRow::ResetRow()
{
    ui->lineEdit_rate->setText(EmptyValue());
    ui->lineEdit_temp->setText(EmptyValue());
    ui->lineEdit_time->setText(QStringLiteral("0"));
}

void TableRow::SetBackgroundVisible(bool visible)
{
    const QString& style = visible ? styleWithBackground : styleWithoutBackground;
    ui->lineEdit_rate->setStyleSheet(style);
    ui->lineEdit_temp->setStyleSheet(style);
    ui->lineEdit_time->setStyleSheet(style);
    ui->label_number->setStyleSheet(QLatin1String(visible ? labelWithBackground : labelWithoutBackground));
}

void TableRow::Destroy() { delete this; }

// In Fahrenheit the limit is the maximum rate converted like a temperature,
// truncated; it is kept in 16 bits as the furnace's own tables do.
quint32 TableRow::RateLimit() const
{
    if (!fahrenheit)
        return maxRate;
    const double limit = std::trunc(32.0 + double(maxRate) * 1.8);
    return static_cast<quint32>(std::fmod(limit, 65536.0));
}

QString TableRow::GetNumberText() const { return ui->label_number->text(); }
QLineEdit* TableRow::RateField() const { return ui->lineEdit_rate; }
QLineEdit* TableRow::TempField() const { return ui->lineEdit_temp; }
QLineEdit* TableRow::TimeField() const { return ui->lineEdit_time; }

QString TableRow::EmptyValue() const { return fahrenheit ? QStringLiteral("32") : QStringLiteral("0"); }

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
