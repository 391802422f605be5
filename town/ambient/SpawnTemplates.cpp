/*
 * Picks a template at random for spawners.
 */
#include "town/ambient/SpawnTemplates.h"

#include "engine/scene/Random.h"

namespace vorlApp::town {

const engine::Prefab& SpawnTemplates::Pick(const std::vector<engine::Prefab>& templates)
{
    // Static because a reference to it is returned and must outlive the call.
    static const engine::Prefab none;
    if (templates.empty())
        return none;
    return templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

} // namespace vorlApp::town
