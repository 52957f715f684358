/*
 * Writes a file so that its path holds either the old or the new content, even after a crash.
 * write() checks the folder, creates a hidden temporary file next to the target, writes the bytes
 * and passes it to commit(). commit() pushes the data through Qt's buffer and then the kernel's,
 * sets the mode, closes the file, renames it over the target and syncs the folder. Every failure
 * before the rename goes through one path that closes and deletes the temporary file.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fenra {
namespace GlobalElements {
namespace AtomicFile {

namespace {
// Stores the reason only when the caller gave somewhere to put it. It always returns false, so
// callers can return its result directly.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The rename itself becomes durable only when the folder is written out too.
void syncFolder(const QString& folder)
{
    // O_DIRECTORY makes the open fail on anything but a folder. If the folder cannot be opened or
    // synced, that is ignored: the rename has already happened, and commit still reports success.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool commit(QFileDevice& temp, const QString& finalPath, QFileDevice::Permissions permissions, QString* error)
{
    const QString tempPath = temp.fileName();
    // The reason is evaluated by the caller before temp.close() runs here, so the close cannot
    // overwrite the error string being reported.
    auto abandon = [&](const QString& reason) {
        temp.close();
        QFile::remove(tempPath);
        return fail(error, reason);
    };
    if (!temp.isOpen())
        return abandon(QStringLiteral("temporary file not open: ") + tempPath);
    // flush() hands Qt's buffered bytes to the descriptor, which fsync needs before it can push
    // them to the disk.
    if (!temp.flush())
        return abandon(temp.errorString());
    if (::fsync(temp.handle()) != 0)
        return abandon(QString::fromLocal8Bit(std::strerror(errno)));
    if (!temp.setPermissions(permissions))
        return abandon(temp.errorString());
    temp.close();
    // Closing can still fail while writing out. Checking it here keeps a short file from replacing
    // the old one.
    if (temp.error() != QFileDevice::NoError)
        return abandon(temp.errorString());
    if (::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(finalPath).constData()) != 0)
        return abandon(QString::fromLocal8Bit(std::strerror(errno)));
    syncFolder(QFileInfo(finalPath).absolutePath());
    return true;
}

bool write(const QString& path, const QByteArray& data, QFileDevice::Permissions permissions, QString* error)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return fail(error, QStringLiteral("folder does not exist: ") + info.absolutePath());
    // QTemporaryFile replaces XXXXXX with a unique suffix, and the leading dot hides the file. For
    // example, /etc/x.conf gives /etc/.x.conf.ab12Cd, in the same folder, so the rename stays
    // within one filesystem.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return fail(error, temp.errorString());
    // A short write counts as a failure and removes the temporary file at once.
    if (temp.write(data) != data.size()) {
        const QString reason = temp.errorString();
        temp.remove();
        return fail(error, reason);
    }
    temp.setAutoRemove(false); // renamed by commit(), or removed there on failure
    return commit(temp, path, permissions, error);
}

} // namespace AtomicFile
} // namespace GlobalElements
} // namespace fenra
