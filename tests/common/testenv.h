#pragma once

#include <QString>
#include <QStringList>

namespace testenv {
// Folder of the source tree and of the build tree.
QString sourceDir();
QString binaryDir();
// Path of a built program (furnacepanel, ovcsim, ...) in the build tree.
QString builtProgram(const QString& name);
// The Python versions the device's scripts must run under: a row for each, so
// that a version missing here shows as skipped rather than not at all.
QStringList pythonVersions();
// Whether `interpreter` runs here and can import `modules` (comma-separated).
bool pythonRuns(const QString& interpreter, const QString& modules);
} // namespace testenv
