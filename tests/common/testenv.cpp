#include "testenv.h"

#include <QDirIterator>
#include <QFileInfo>

namespace testenv {

QString sourceDir() { return QStringLiteral(FURNACE_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(FURNACE_BINARY_DIR); }

QString builtProgram(const QString& name)
{
    QDirIterator it(binaryDir(), QStringList{name}, QDir::Files | QDir::Executable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() == name)
            return path;
    }
    return QString();
}

double timeScale()
{
    bool ok = false;
    const double f = qEnvironmentVariable("FURNACE_TIME_SCALE").toDouble(&ok);
    return ok && f > 1.0 ? f : 1.0;
}

} // namespace testenv
