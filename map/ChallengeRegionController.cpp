/*
 * Colours the challenge region at start and opens the challenge window on a tap; without a mesh or
 * a current overlay the step is skipped.
 */
#include "map/ChallengeRegionController.h"

#include "map/MapColors.h"
#include "map/Region.h"
#include "ui/OverlayController.h"

namespace vorlApp::map {

void ChallengeRegionController::Start()
{
    if (Region* mesh = region.Get())
        mesh->SetColor(MapColors::challengeRegion);
}

void ChallengeRegionController::HandleClick()
{
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->ShowFullscreen("challenge");
}

} // namespace vorlApp::map
