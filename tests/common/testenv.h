#pragma once

#include <QString>

namespace testenv {
// Folder of the source tree and of the build tree.
QString sourceDir();
QString binaryDir();
// Path of a built program (furnacepanel, ovcsim, ...) in the build tree.
QString builtProgram(const QString& name);
} // namespace testenv
