/*
 * Helpers that render a Program as one comparable line, silence debug logging for a scope, and
 * build JSON programs for the simulator's programs file.
 */
#include "testprograms.h"

#include "program.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QStringList>

namespace testenv {

QString describe(const fenra::GlobalElements::Program& p)
{
    QString out = QStringLiteral("name=%1 manufacturer=%2 material=%3 fav=%4 predry=%5 rows=")
                      .arg(p.GetName(), p.GetManufacturer(), p.GetMaterial())
                      .arg(p.IsFav())
                      .arg(p.GetPreDryInfo());
    // After "rows=", each row is printed as [a,b,c], with the rows following one another without a
    // separator.
    for (const auto& row : *p.GetMatrix()) {
        QStringList values;
        for (quint32 v : row)
            values << QString::number(v);
        out += QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return out;
}

QuietDebug::QuietDebug()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

QuietDebug::~QuietDebug()
{
    // An empty rule string replaces every rule set through setFilterRules, not only the debug
    // rule.
    QLoggingCategory::setFilterRules(QString());
}

QJsonObject simProgram(const QString& name, const QList<QList<int>>& segments, const QString& manufacturer)
{
    QJsonArray rows;
    for (const QList<int>& s : segments)
        rows.append(QJsonArray{s.at(0), s.at(1), s.at(2)});
    return QJsonObject{{"name", name}, {"manufacturer", manufacturer}, {"material", "Zirkon"}, {"favorite", false},
                       {"segments", rows}};
}

} // namespace testenv
