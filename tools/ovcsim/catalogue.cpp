/*
 * Holds fixed key tables and checks message items against them. expectedStatus walks the items in
 * order and returns "nack", with a reason, at the first item that is blank, has an unknown key,
 * lacks a needed value or has a date or time of the wrong length; otherwise it returns "ack".
 * isKnownRequest checks a separate table of request keys.
 */
#include "catalogue.h"

#include <QSet>

namespace ovcsim {
namespace catalogue {

namespace {

const QSet<QByteArray>& knownKeys()
{
    static const QSet<QByteArray> keys = {
        "date", "time", "temp", "name", "serialno", "hwver", "swver", "ophours", "country",
        "stdoor", "stheater", "stcooling", "stargon", "st", "error", "reseterror", "heatfile",
        "esttime", "stage", "guistate", "hpinfo", "argon", "maxrate", "code", "usb", "hpsuccess",
        "hpfailed", "matchanged", "insulationmissing", "doorclose", "doorclosed", "dooropen",
        "update", "waitforuserinteraction", "lang", "unit", "initialstart", "hfcount", "ack"};
    return keys;
}

const QSet<QByteArray>& noValueKeys()
{
    static const QSet<QByteArray> keys = {"ack", "dooropen", "doorclose", "doorclosed", "hpsuccess",
                                          "hpfailed", "insulationmissing", "waitforuserinteraction",
                                          "initialstart"};
    return keys;
}

// Takes the item by value so the removals leave the caller's copy alone; an item made only of
// spaces, carriage returns or the two-character text backslash-r counts as blank.
bool isBlank(QByteArray item)
{
    item.replace(' ', QByteArray());
    item.replace("\\r", QByteArray());
    item.replace('\r', QByteArray());
    return item.isEmpty();
}

} // namespace

bool isKnownKey(const QByteArray& key) { return knownKeys().contains(key); }
bool isNoValueKey(const QByteArray& key) { return noValueKeys().contains(key); }

QByteArray expectedStatus(const QList<QByteArray>& items, QString* reason)
{
    for (const QByteArray& item : items) {
        auto fail = [&](const QString& why) {
            if (reason)
                *reason = why;
            return QByteArray("nack");
        };
        if (isBlank(item))
            return fail(QStringLiteral("blank item"));
        // The key is the text before the first "==": for "temp==1073" it is "temp", and an item
        // without "==" is all key.
        const int sep = item.indexOf("==");
        const QByteArray key = sep < 0 ? item : item.left(sep);
        if (!isKnownKey(key))
            return fail(QStringLiteral("unknown key ") + QString::fromLatin1(key));
        // No-value keys pass whatever follows them, so "ack==x" is accepted.
        if (isNoValueKey(key))
            continue;
        if (sep < 0)
            return fail(QStringLiteral("no value for ") + QString::fromLatin1(key));
        // Only the text up to a further "==" counts as the value: "time==abcd==9" checks "abcd",
        // which has 4 characters and passes.
        QByteArray value = item.mid(sep + 2);
        const int next = value.indexOf("==");
        if (next >= 0)
            value = value.left(next);
        if (key == "date" && value.size() != 8)
            return fail(QStringLiteral("date is not 8 characters"));
        if (key == "time" && value.size() != 4)
            return fail(QStringLiteral("time is not 4 characters"));
    }
    // Also reached for an empty list, which earns "ack".
    return "ack";
}

bool isKnownRequest(const QString& key)
{
    static const QSet<QString> keys = {
        "hpstart", "timer", "hpstop", "movedoor", "doorclose", "insulationinsert", "matchanged",
        "matnotchanged", "guistate", "tofavorite", "heatfile", "hpchange", "hpdelete", "hfresend",
        "deletefailurelist", "redost", "unit", "lang", "date", "time", "defaultsettings", "update",
        "configupdate", "load", "save", "backup", "resend", "endupdate", "ovcupdate"};
    return keys.contains(key);
}

} // namespace catalogue
} // namespace ovcsim
