#include "shotregistry.h"

#include <algorithm>

namespace widgetshots {

// Function-local, so registrars of any file may run first.
static std::vector<Shot>& registry()
{
    static std::vector<Shot> shots;
    return shots;
}

void registerShot(const QString& name, RenderFunction render, ShotOptions options)
{
    registry().push_back(Shot{name, std::move(render), options});
}

std::vector<Shot> registeredShots()
{
    std::vector<Shot> shots = registry();
    std::stable_sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.name < b.name; });
    return shots;
}

} // namespace widgetshots
