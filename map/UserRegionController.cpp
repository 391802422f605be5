/*
 * Gives the player's region its colour at start, if a region is set.
 */
#include "map/UserRegionController.h"

#include "map/MapColors.h"
#include "map/Region.h"

namespace vorlApp::map {

void UserRegionController::Start()
{
    if (Region* mesh = region.Get())
        mesh->SetColor(MapColors::userRegion);
}

} // namespace vorlApp::map
