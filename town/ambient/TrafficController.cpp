/*
 * Supplies the spawner with a random car, or an empty prefab without cars.
 */
#include "town/ambient/TrafficController.h"

#include "town/ambient/SpawnTemplates.h"

namespace vorlApp::town {

const engine::Prefab& TrafficController::ChooseTemplate()
{
    return SpawnTemplates::Pick(cars);
}

} // namespace vorlApp::town
