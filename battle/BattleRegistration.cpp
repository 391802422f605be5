#include "battle/BattleRegistration.h"

#include "battle/BattleController.h"
#include "engine/scene/GameObject.h"
#include "town/battle/BattleControllerRegistry.h"

namespace battle {

void Register()
{
    vorlApp::town::BattleControllerRegistry().Install("battle",
        [](engine::GameObject& root, vorlApp::town::TownController&, vorlApp::town::BattleLocationTowns&) -> scene::IBattleController& {
            return root.AddComponent<BattleController>();
        });
}

} // namespace battle
