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

    void SetName(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetMaterial(const QString& material) { m_material = material; }
    QString GetMaterial() const { return m_material; }
    void SetManufacturer(const QString& manufacturer) { m_manufacturer = manufacturer; }
    QString GetManufacturer() const { return m_manufacturer; }
    void SetFav(bool favourite) { m_favourite = favourite; }
    bool IsFav() const { return m_favourite; }
    void SetPreDry(bool preDry) { m_preDry = preDry; }
    bool GetPreDryInfo() const { return m_preDry; }
    void SetMatrix(SegmentMatrix matrix) { m_matrix = std::move(matrix); }
    SegmentMatrix* GetMatrix() { return &m_matrix; }
    const SegmentMatrix* GetMatrix() const { return &m_matrix; }

private:
    SegmentMatrix m_matrix;
    QString m_name;
    QString m_material;
    bool m_favourite = false;
    QString m_manufacturer;
    bool m_preDry = false;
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
