#include "pageinterface.h"

#include <QtGlobal>

namespace fenra {
namespace GlobalElements {

QString Pageinterface::versionInfo = QStringLiteral("R02E.1");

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
