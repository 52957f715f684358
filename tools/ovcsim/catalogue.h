#pragma once

// What the panel is known to understand: the keys the furnace may send and the
// requests the panel may send back. Used to predict the status ("ack"/"nack")
// a message deserves and to flag requests the furnace does not know.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ovcsim {
namespace catalogue {

// Keys the panel accepts from the furnace.
bool isKnownKey(const QByteArray& key);
// Keys that carry no value (anything after "==" is ignored).
bool isNoValueKey(const QByteArray& key);
// The status a correct panel gives to a message with these items and a correct
// checksum: "ack" when every item is understood, else "nack". *reason names the
// first item that earns a "nack".
QByteArray expectedStatus(const QList<QByteArray>& items, QString* reason = nullptr);

// Request keys (the text before "==", or the whole request) the furnace handles.
bool isKnownRequest(const QString& key);

} // namespace catalogue
} // namespace ovcsim
