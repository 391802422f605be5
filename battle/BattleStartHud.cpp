/*
 * Finds the attack setup's part of the HUD and passes its start and close clicks to the setup that
 * has bound itself as controller; with none bound, a click does nothing.
 */
#include "battle/BattleStartHud.h"

#include "battle/BattleStartController.h"
#include "engine/scene/GameObject.h"
#include "ui/HeadUpDisplayController.h"

namespace battle {

BattleStartHud* BattleStartHud::Current()
{
    scene::ui::HeadUpDisplayController* hud = scene::ui::HeadUpDisplayController::Current();
    if (!hud || !hud->battleStart)
        return nullptr;
    return hud->battleStart->GetComponentInChildren<BattleStartHud>(true);
}

void BattleStartHud::OnStartClick()
{
    if (controller)
        controller->OnStartBattleClick();
}

void BattleStartHud::OnCloseClick()
{
    if (controller)
        controller->OnCloseClick();
}

} // namespace battle
