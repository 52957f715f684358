#pragma once

#include <QString>

namespace testenv {
// Folder of the source tree and of the build tree.
QString sourceDir();
QString binaryDir();
// Path of a built program (furnacepanel, ovcsim, ...) in the build tree.
QString builtProgram(const QString& name);
// Factor for waits on real time: FURNACE_TIME_SCALE (at least 1; default 1).
// Under emulation the programs run several times slower, so a wait for something
// that will happen gets longer; windows that observe a stretch of time do not.
double timeScale();
inline int scaled(int ms) { return int(ms * timeScale()); }
} // namespace testenv
