/*
 * Finds the defense part of the current HUD and passes its button clicks to the setup bound to it.
 * Without a bound setup a click does nothing, and without a HUD Current returns null.
 */
#include "battle/BattleDefenseHud.h"

#include "battle/BattleDefenseController.h"
#include "engine/scene/GameObject.h"
#include "ui/HeadUpDisplayController.h"

namespace battle {

BattleDefenseHud* BattleDefenseHud::Current()
{
    scene::ui::HeadUpDisplayController* hud = scene::ui::HeadUpDisplayController::Current();
    if (!hud || !hud->battleDefence)
        return nullptr;
    return hud->battleDefence->GetComponentInChildren<BattleDefenseHud>(true);
}

void BattleDefenseHud::OnSaveClick()
{
    if (controller)
        controller->OnSaveDefenseClick();
}

void BattleDefenseHud::OnCloseClick()
{
    if (controller)
        controller->OnCloseClick();
}

} // namespace battle
