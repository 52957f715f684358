#include "logutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {
namespace GlobalElements {

QString logFolderName = QStringLiteral("../logs");
QString logFileName;

namespace {
// The file currently written, held open between messages; -1 when none is open.
// A plain descriptor rather than a QFile: messages may still arrive while static
// objects are being destroyed at the end of the program.
int logFd = -1;
QString logFdName;
// Bytes in the open file: its size when it was opened plus what has been
// written to it since (the panel is its only writer, and appends only).
qint64 logSize = 0;
// The open file has been removed from its folder (seen by the folder watch).
bool logGone = false;
// Lines held back by an open batch, not yet written.
QByteArray heldLines;
int batchDepth = 0;
// The watch on the log folder; none (or not watching the folder): every line
// looks at the file itself.
QPointer<QFileSystemWatcher> folderWatch;

bool Watching()
{
    return folderWatch && !folderWatch->directories().isEmpty();
}

void closeLogFile()
{
    if (logFd >= 0)
        ::close(logFd);
    logFd = -1;
    logFdName.clear();
    logSize = 0;
    logGone = false;
}

bool openLogFile()
{
    closeLogFile();
    // Not handed on to the scripts the panel starts.
    const int fd = ::open(QFile::encodeName(logFileName).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st;
    logSize = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
    logFd = fd;
    logFdName = logFileName;
    // A folder made anew after it was removed is watched again.
    if (folderWatch && folderWatch->directories().isEmpty())
        folderWatch->addPath(logFolderName);
    return true;
}

// Whether the open file has been removed; without the folder watch the file
// itself is asked (and its size taken again).
bool LogFileRemoved()
{
    if (logFd < 0)
        return false;
    if (!Watching()) {
        struct stat st;
        if (::fstat(logFd, &st) != 0)
            return true;
        logGone = st.st_nlink == 0;
        if (!logGone)
            logSize = qint64(st.st_size);
    }
    return logGone;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

void WriteHeldLines()
{
    if (heldLines.isEmpty())
        return;
    if (logFd >= 0) {
        if (writeAll(logFd, heldLines.constData(), heldLines.size()))
            logSize += heldLines.size();
        else
            closeLogFile(); // lost; the next message opens the file again
    }
    heldLines.clear();
}
} // namespace

void initLogFileName()
{
    const QDateTime now = QDateTime::currentDateTime();
    logFileName = logFolderName
                  + QStringLiteral("/Log_%1__%2.txt")
                        .arg(now.date().toString(QStringLiteral("yyyy_MM_dd")),
                             now.time().toString(QStringLiteral("hh_mm_ss_zzz")));
}

void deleteOldLogs()
{
    QDir dir(logFolderName);
    // Every regular file counts, hidden ones included; links and folders do not.
    // QDir::Time sorts newest first; Reversed gives oldest first.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                                  QDir::Time | QDir::Reversed);
    if (files.size() <= kKeptLogFiles)
        return;
    const int surplus = files.size() - kKeptLogFiles;
    for (int i = 0; i < surplus; ++i)
        QFile::remove(files.at(i).absoluteFilePath()); // a file that cannot go is skipped
}

bool initLogging()
{
    QDir dir;
    if (!dir.exists(logFolderName))
        dir.mkdir(logFolderName);
    deleteOldLogs();
    initLogFileName();
    // The new file is created now and stays open for the messages to come.
    const bool opened = openLogFile();
    if (opened)
        qInstallMessageHandler(myMessageHandler);
    return opened;
}

void myMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The file is kept open between messages (opening and closing it for every
    // line costs more than the rest of a furnace message); every line is written
    // straight through, or, inside a batch, with the batch, so the file on disk is
    // complete after each furnace message.
    const bool current = logFd >= 0 && logFdName == logFileName;
    // A file removed behind the panel's back is made anew, as is a missing one.
    const bool removed = current && LogFileRemoved();
    // The file's size as if every line so far had been written.
    const qint64 size = current && !removed ? logSize + heldLines.size() : QFileInfo(logFileName).size();
    if (size > maxLogFileSize) {
        WriteHeldLines(); // the lines before this one belong to the full file
        closeLogFile();
        deleteOldLogs();
        initLogFileName();
    }
    if (logFd < 0 || logFdName != logFileName || removed) {
        // Lines held back go to the new file, ahead of this one.
        if (!openLogFile()) {
            heldLines.clear();
            return; // lost; the next message tries again
        }
    }
    heldLines += message.toLocal8Bit();
    heldLines += '\n';
    if (batchDepth == 0 || heldLines.size() > kMaxHeldLogBytes || type == QtFatalMsg)
        WriteHeldLines();
}

bool WatchLogFolder()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (!folderWatch) {
        folderWatch = new QFileSystemWatcher(app);
        QObject::connect(folderWatch.data(), &QFileSystemWatcher::directoryChanged, folderWatch.data(), [] {
            // Something came or went in the folder (the panel's own clean-up,
            // too): is the open file still there?
            struct stat st;
            if (logFd < 0 || logGone)
                return;
            logGone = ::fstat(logFd, &st) != 0 || st.st_nlink == 0;
            if (!logGone)
                logSize = qint64(st.st_size);
        });
    }
    if (!folderWatch->directories().isEmpty())
        return true;
    if (!QFileInfo(logFolderName).isDir())
        return false;
    return folderWatch->addPath(logFolderName);
}

void FlushLog()
{
    WriteHeldLines();
}

LogBatch::LogBatch()
{
    ++batchDepth;
}

LogBatch::~LogBatch()
{
    if (--batchDepth == 0)
        WriteHeldLines();
}

} // namespace GlobalElements
} // namespace fenra
