#include "logutils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void closeLogFile()
{
    if (logFd >= 0)
        ::close(logFd);
    logFd = -1;
    logFdName.clear();
}

bool openLogFile()
{
    closeLogFile();
    // Not handed on to the scripts the panel starts.
    const int fd = ::open(QFile::encodeName(logFileName).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    logFd = fd;
    logFdName = logFileName;
    return true;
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

void myMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // The file is kept open between messages (opening and closing it for every
    // line costs more than the rest of a furnace message); every line is written
    // straight through, so the file on disk is complete after each message.
    struct stat st;
    const bool current = logFd >= 0 && logFdName == logFileName && ::fstat(logFd, &st) == 0;
    // A file removed behind the panel's back is made anew, as is a missing one.
    const qint64 size = current && st.st_nlink > 0 ? qint64(st.st_size) : QFileInfo(logFileName).size();
    if (size > maxLogFileSize) {
        closeLogFile();
        deleteOldLogs();
        initLogFileName();
    }
    if (logFd < 0 || logFdName != logFileName || (current && st.st_nlink == 0)) {
        if (!openLogFile())
            return; // lost; the next message tries again
    }
    QByteArray line = message.toLocal8Bit();
    line.append('\n');
    if (!writeAll(logFd, line.constData(), line.size()))
        closeLogFile(); // lost; the next message opens the file again
}

} // namespace GlobalElements
} // namespace fenra
