/*
 * Lets SpawnTemplates::Pick choose each spawn's template from the cars list.
 */
#include "town/ambient/traffic_halloween.h"

#include "town/ambient/SpawnTemplates.h"

namespace vorlApp::town {

const engine::Prefab& traffic_halloween::ChooseTemplate()
{
    return SpawnTemplates::Pick(cars);
}

} // namespace vorlApp::town
