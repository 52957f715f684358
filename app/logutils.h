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
// Lines held back by an open LogBatch beyond this size are written at once.
constexpr int kMaxHeldLogBytes = 64 * 1024;

bool initLogging();
void initLogFileName();
void deleteOldLogs();
void myMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Watches the log folder from the event loop, so that a log file removed from
// outside is noticed without looking at the file for every line. Without the
// watch (or once the folder itself is gone) every line looks at the file.
// Needs the application object; false when the folder cannot be watched.
bool WatchLogFolder();
// Writes the lines held back by an open LogBatch now.
void FlushLog();

// While a batch is open, log lines are collected and written together, in one
// write, when the outermost batch ends: the same lines, in the same order and
// in the same files (a line that would start a new file still does), only with
// fewer writes. A batch must not outlive the turn of the event loop it began in;
// what a nested event loop logs is written by FlushLog().
class LogBatch
{
public:
    LogBatch();
    ~LogBatch();
    LogBatch(const LogBatch&) = delete;
    LogBatch& operator=(const LogBatch&) = delete;
};

} // namespace GlobalElements
} // namespace fenra
