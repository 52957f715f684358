#include "pageinterface.h"

#include <QtGlobal>

namespace fenra {
namespace GlobalElements {

QString Pageinterface::versionInfo = QStringLiteral("R02E.1");

#ifndef FURNACE_VERSION
#define FURNACE_VERSION "0" // a build that compiles the sources again on its own (fuzz/)
#endif
// The same bytes are read straight from the program file when the package is
// installed, to tell whether the device's copy is older (packaging/postinst).
static const char kVersionTag[] = "furnacepanel-version=" FURNACE_VERSION "\n";

const QString Pageinterface::buildVersion =
    QString::fromLatin1(kVersionTag + sizeof("furnacepanel-version=") - 1).trimmed();

} // namespace GlobalElements
} // namespace fenra

// The built-in resource tree (images and companion scripts) lives in this static
// library; register it before main() runs so that ":/" paths work from its first line.
static int registerFurnaceResources()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(scripts);
    return 0;
}
static const int furnaceResourcesRegistered = registerFurnaceResources();
