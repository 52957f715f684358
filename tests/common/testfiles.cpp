/*
 * File helpers for tests, and a builder of furnace-framed messages whose checksum matches the
 * furnace's own.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testenv {

bool writeFile(const QString& path, const QByteArray& content, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return false;
    f.close();
    if (executable)
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString furnaceMessage(const QStringList& items)
{
    // Characters above 255 add nothing. For example, "ack" sums to 97+99+107 = 303, and 303 mod
    // 256 = 47, giving STX + "ack$$-47".
    quint32 sum = 0;
    for (const QString& item : items)
        for (QChar c : item)
            sum += c.unicode() <= 255 ? c.unicode() : 0;
    QStringList parts = items;
    parts << QString::number(-int(sum % 256));
    return QChar(0x02) + parts.join(QStringLiteral("$$"));
}

} // namespace testenv
