#include "dateform.h"

#include <QCoreApplication>

namespace fenra {
namespace GlobalElements {
namespace DateForm {

QString Pattern()
{
    // The translators give each language its form; it must hold dd, MM and
    // yyyy in this order, else the panel keeps the German form.
    const QString pattern = QCoreApplication::translate("DateForm", "dd.MM.yyyy");
    const int d = pattern.indexOf(QLatin1String("dd"));
    const int m = pattern.indexOf(QLatin1String("MM"));
    const int y = pattern.indexOf(QLatin1String("yyyy"));
    if (pattern.size() != 10 || d != 0 || m != 3 || y != 6)
        return QStringLiteral("dd.MM.yyyy");
    return pattern;
}

QChar Separator() { return Pattern().at(2); }

QString Date(const QDate& date) { return date.isValid() ? date.toString(Pattern()) : QString(); }

QString DateTime(const QDateTime& at)
{
    return at.isValid() ? at.toString(Pattern() + QStringLiteral(" HH:mm")) : QString();
}

QString FromStored(const QString& stored)
{
    const QDateTime at = QDateTime::fromString(stored.left(16), QStringLiteral("yyyy-MM-dd HH:mm"));
    return at.isValid() ? DateTime(at) : stored;
}

} // namespace DateForm
} // namespace GlobalElements
} // namespace fenra
