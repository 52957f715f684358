#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace fenra {
namespace GlobalElements {

// Segment matrix: one row per segment, each row {heating rate °C/min,
// target temperature °C, hold time min}. A rate of 0 marks an empty row.
using SegmentRow = QList<quint32>;
using SegmentMatrix = QList<SegmentRow>;

// One firing program. A plain value object handed around by pointer; the program
// store owns every program that was handed to it.
class Program
{
public:
    Program(const QString& name, const QString& material, SegmentMatrix matrix, const QString& manufacturer,
            bool favourite);

    void SetName(const QString& value) { name = value; }
    QString GetName() const { return name; }
    void SetMaterial(const QString& value) { material = value; }
    QString GetMaterial() const { return material; }
    void SetManufacturer(const QString& value) { manufacturer = value; }
    QString GetManufacturer() const { return manufacturer; }
    void SetFav(bool value) { favourite = value; }
    bool IsFav() const { return favourite; }
    void SetPreDry(bool value) { preDry = value; }
    bool GetPreDryInfo() const { return preDry; }
    void SetMatrix(SegmentMatrix value) { matrix = std::move(value); }
    SegmentMatrix* GetMatrix() { return &matrix; }
    const SegmentMatrix* GetMatrix() const { return &matrix; }

private:
    SegmentMatrix matrix;
    QString name;
    QString material;
    bool favourite = false;
    QString manufacturer;
    bool preDry = false;
};

// Temperature units. Everything stored and transmitted is whole degrees Celsius;
// Fahrenheit is a display and entry unit.
namespace Units {
// Editor: rounding, with saturation at 0 on the way back.
quint32 EditorToFahrenheit(quint32 celsius);
quint32 EditorToCelsius(quint32 fahrenheit);
// Heating rates are temperature differences: factor 9/5 without the offset, rounded.
quint32 RateToFahrenheit(quint32 celsiusPerMinute);
quint32 RateToCelsius(quint32 fahrenheitPerMinute);
// Displays: truncating.
quint32 DisplayToFahrenheit(quint32 celsius);
int DisplayToCelsius(quint32 fahrenheit);
} // namespace Units

} // namespace GlobalElements
} // namespace fenra

// Programs travel by pointer in signals (and in QVariant for tests and spies).
Q_DECLARE_METATYPE(fenra::GlobalElements::Program*)
