/*
 * Locates the source and build trees, finds built programs by exact name, probes Python
 * interpreters, and reads the factor that tests apply to real-time waits.
 */
#include "testenv.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

namespace testenv {

QString sourceDir() { return QStringLiteral(FURNACE_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(FURNACE_BINARY_DIR); }

QString builtProgram(const QString& name)
{
    QDirIterator it(binaryDir(), QStringList{name}, QDir::Files | QDir::Executable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The name filter is a wildcard pattern, so the file name is compared again. The first
        // exact match wins, and an empty string means none was found.
        if (QFileInfo(path).fileName() == name)
            return path;
    }
    return QString();
}

QStringList pythonVersions() { return {QStringLiteral("python3"), QStringLiteral("python2")}; }

bool pythonRuns(const QString& interpreter, const QString& modules)
{
    QProcess probe;
    probe.start(interpreter, {QStringLiteral("-c"), QStringLiteral("import ") + modules});
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

double timeScale()
{
    bool ok = false;
    const double f = qEnvironmentVariable("FURNACE_TIME_SCALE").toDouble(&ok);
    // A value that is not a number, or is 1 or less, gives 1. For example "0.5" gives 1 and "3"
    // gives 3.
    return ok && f > 1.0 ? f : 1.0;
}

} // namespace testenv
