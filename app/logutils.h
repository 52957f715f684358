#pragma once

#include <QString>
#include <QtGlobal>

namespace fenra {
namespace GlobalElements {

// Folder of the log files, relative to the working directory.
extern QString logFolderName;
// Full path of the log file currently written.
extern QString logFileName;

// Size above which the next message starts a new log file.
constexpr qint64 maxLogFileSize = 1024000;
// Number of files kept in the log folder by the clean-up.
constexpr int kKeptLogFiles = 5;

bool initLogging();
void initLogFileName();
void deleteOldLogs();
void myMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace GlobalElements
} // namespace fenra
