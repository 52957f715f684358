#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace fenra {
namespace GlobalElements {

// Files the device needs to boot or run are never rewritten in place: the new
// content goes into a temporary file in the same folder, is flushed to the disk,
// gets its final mode, and only then is renamed over the old file. At every
// instant the path holds either the complete old or the complete new file.
namespace AtomicFile {

// Writes data to path as described above. Returns false with a reason on failure;
// the old file is untouched then and no temporary file is left behind.
bool write(const QString& path, const QByteArray& data, QFileDevice::Permissions permissions, QString* error = nullptr);

// Finishes a file written under a temporary name in the folder of finalPath:
// flushes it to the disk, sets its mode, closes it and renames it to finalPath.
// On failure the temporary file is removed and the final path is untouched.
bool commit(QFileDevice& temp, const QString& finalPath, QFileDevice::Permissions permissions,
            QString* error = nullptr);

} // namespace AtomicFile
} // namespace GlobalElements
} // namespace fenra
