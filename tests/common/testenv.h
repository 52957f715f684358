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
// Factor for waits on real time: FURNACE_TIME_SCALE (at least 1; default 1).
// Under emulation the programs run several times slower, so a wait for something
// that will happen gets longer; windows that observe a stretch of time do not.
double timeScale();
inline int scaled(int ms) { return int(ms * timeScale()); }
} // namespace testenv
