#include "logutils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fenra {
namespace GlobalElements {

QString logFolderName = QStringLiteral("../logs");
QString logFileName;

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
    if (files.size() <= keptLogFiles)
        return;
    const int surplus = files.size() - keptLogFiles;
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
    QFile file(logFileName);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (opened)
        qInstallMessageHandler(myMessageHandler);
    file.close();
    return opened;
}

void myMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (QFileInfo(logFileName).size() > maxLogFileSize) {
        deleteOldLogs();
        initLogFileName();
    }
    QFile file(logFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // lost; the next message tries again
    QByteArray line = message.toLocal8Bit();
    line.append('\n');
    file.write(line);
    file.flush();
    file.close();
}

} // namespace GlobalElements
} // namespace fenra
