/*
 * Constructs programs and converts whole-degree Celsius values to and from Fahrenheit. Every
 * conversion except DisplayToCelsius goes through saturate, which clamps the double result into
 * the quint32 range. DisplayToCelsius returns a signed int, so temperatures below 32 °F come out
 * negative.
 */
#include "program.h"

#include <cmath>

namespace fenra {
namespace GlobalElements {

Program::Program(const QString& name, const QString& material, SegmentMatrix matrix, const QString& manufacturer,
                 bool favourite)
    : matrix(std::move(matrix)), name(name), material(material), favourite(favourite),
      manufacturer(manufacturer)
{
}

namespace Units {

namespace {
quint32 saturate(double value)
{
    if (!(value > 0.0)) // negative or NaN
        return 0;
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<quint32>(value);
}
} // namespace

// 37 °C gives 32 + 66.6 = 98.6, rounded to 99; DisplayToFahrenheit truncates the same value to 98.
quint32 EditorToFahrenheit(quint32 celsius) { return saturate(std::round(32.0 + celsius * 1.8)); }

// 0 °F gives -17.8, which saturates to 0.
quint32 EditorToCelsius(quint32 fahrenheit) { return saturate(std::round((double(fahrenheit) - 32.0) / 1.8)); }

quint32 RateToFahrenheit(quint32 celsiusPerMinute) { return saturate(std::round(celsiusPerMinute * 1.8)); }

quint32 RateToCelsius(quint32 fahrenheitPerMinute) { return saturate(std::round(fahrenheitPerMinute / 1.8)); }

quint32 DisplayToFahrenheit(quint32 celsius) { return saturate(std::trunc(32.0 + celsius * 1.8)); }

int DisplayToCelsius(quint32 fahrenheit) { return static_cast<int>(std::trunc((double(fahrenheit) - 32.0) / 1.8)); }

} // namespace Units
} // namespace GlobalElements
} // namespace fenra
