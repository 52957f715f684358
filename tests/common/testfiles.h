#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testenv {

// Writes a file (creating its folder); executable files get the owner's x bit.
bool writeFile(const QString& path, const QByteArray& content, bool executable = false);
// The file's content, or "<missing>" when it cannot be read (shows in failure output).
QByteArray readFile(const QString& path);

// A message as the furnace frames it: STX, the items joined by "$$", then "$$"
// and the checksum field -(S mod 256) of the items' Latin-1 bytes.
QString furnaceMessage(const QStringList& items);

} // namespace testenv
