#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace Ui {
class TableRow;
}

namespace fenra {
namespace GlobalElements {

// One segment of the program editor's table: the segment label and the fields
// for heating rate, target temperature and hold time. The fields are read-only;
// the editor's number pad types into them. Values above the furnace's limits are
// replaced by the limits as soon as they are typed.
//
// In Fahrenheit the rate field holds °F per minute (a difference: factor 9/5,
// no offset) and the temperature field °F (an empty one shows 32); the hold
// field is always minutes. A field that shows its empty value is marked, and the
// first digit typed into it replaces that value instead of being appended.
class TableRow : public QWidget
{
    Q_OBJECT
public:
    // Highest temperatures the furnace accepts, in the two units.
    static constexpr quint32 maxTempCelsius = 1650;
    static constexpr quint32 maxTempFahrenheit = 3002;

    explicit TableRow(QWidget* parent = nullptr);
    ~TableRow() override;

    void SetNumber(int number);
    void SetRate(quint32 rate);
    void SetTemp(quint32 temp);
    void SetTime(quint32 time);
    // Field texts as unsigned decimal numbers; 0 for anything else.
    quint32 GetRate() const;
    quint32 GetTemp() const;
    quint32 GetTime() const;

    void SetMaxRate(quint32 rate);
    quint32 GetMaxRate() const { return maxRate; }
    // Stores the unit and empties the rate and temperature fields for it.
    void SetFahrenheit(bool fahrenheit);
    bool IsFahrenheit() const { return fahrenheit; }
    // Empties the row: rate "0", temperature "32" (Fahrenheit) or "0", hold "0".
    void ResetRow();
    void SetBackgroundVisible(bool visible);
    // Destroys the row widget; the caller drops every pointer to it first.
    void Destroy();

    // Highest rate the rate field takes in the current unit.
    quint32 RateLimit() const;

    QString GetNumberText() const;
    QLineEdit* RateField() const;
    QLineEdit* TempField() const;
    QLineEdit* TimeField() const;

    // The field shows its empty value, not one typed or loaded.
    static bool ShowsEmptyValue(const QLineEdit* field);
    // Puts a typed text into a field and drops its empty-value mark.
    static void SetTyped(QLineEdit* field, const QString& text);

private Q_SLOTS:
    void on_lineEdit_rate_textChanged(const QString& text);
    void on_lineEdit_temp_textChanged(const QString& text);

private:
    QString EmptyTemp() const;
    void Empty(QLineEdit* field, const QString& text);
    static void SetField(QLineEdit* field, quint32 value);
    static void Limit(QLineEdit* field, const QString& text, quint32 limit);

    const QString styleWithBackground;
    const QString styleWithoutBackground;
    Ui::TableRow* ui;
    const QString numberFormat = QStringLiteral("S%1");
    quint32 maxRate = 120;
    bool fahrenheit = false;
};

} // namespace GlobalElements
} // namespace fenra
