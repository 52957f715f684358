#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace fenra {
namespace GlobalElements {
class Program;
}
} // namespace fenra

namespace testenv {

// A program in one line: name, manufacturer, material, favourite, pre-drying
// and every segment row, for comparing two programs in a failure message.
QString describe(const fenra::GlobalElements::Program& program);

// Silences the debug log (the "argon" lines of Argon programs) while it lives.
struct QuietDebug
{
    QuietDebug();
    ~QuietDebug();
    QuietDebug(const QuietDebug&) = delete;
    QuietDebug& operator=(const QuietDebug&) = delete;
};

// A program of the simulator's --programs file: material Zirkon, no favourite,
// one {rate, temperature, hold} row per segment.
QJsonObject simProgram(const QString& name, const QList<QList<int>>& segments,
                       const QString& manufacturer = QStringLiteral("user"));

} // namespace testenv
