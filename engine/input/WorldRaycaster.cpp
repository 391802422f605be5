/*
 * Keeps one process-wide list of raycasters and hands out priority-ordered copies. The list owns
 * nothing, so a raycaster must be removed before it is destroyed.
 */
#include "engine/input/WorldRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<IWorldRaycaster*>& Registered()
{
    static std::vector<IWorldRaycaster*> registered;
    return registered;
}

} // namespace

void WorldRaycasters::Add(IWorldRaycaster& raycaster)
{
    auto& registered = Registered();
    // Adding twice keeps one entry, so no raycaster is asked twice.
    if (std::find(registered.begin(), registered.end(), &raycaster) == registered.end())
        registered.push_back(&raycaster);
}

void WorldRaycasters::Remove(IWorldRaycaster& raycaster)
{
    std::erase(Registered(), &raycaster);
}

std::vector<IWorldRaycaster*> WorldRaycasters::Sorted()
{
    // Sorting a copy preserves the registration order that breaks ties.
    std::vector<IWorldRaycaster*> sorted = Registered();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const IWorldRaycaster* a, const IWorldRaycaster* b) { return a->Priority() > b->Priority(); });
    return sorted;
}

} // namespace engine
