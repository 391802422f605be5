/*
 * Switches a building between its two objects, showing the built one from level 1 up.
 */
#include "town/HalloweenBuildingController.h"

#include "engine/scene/GameObject.h"

namespace vorlApp::town {

void HalloweenBuildingController::SetLevel(int level)
{
    if (built)
        built->SetActive(level > 0);
    if (ruin)
        ruin->SetActive(level <= 0);
}

} // namespace vorlApp::town
