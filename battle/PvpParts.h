#pragma once

#include <memory>
#include <vector>

#include "engine/scene/WeakRef.h"
#include "town/battle/BattleTargetModel.h"

namespace engine {
class Text;
}

namespace scene::ui {
class ResourceEntity;
}

namespace vorlApp::models::profiles {
class IUserProfile;
}

namespace vorlApp::models::types {
class Ware;
}

namespace battle {

// What the duel and the revenge pages share: the loot on offer, the opponent's group line, and
// the attack, which both set up in the own town.
class PvpParts {
public:
    // The five loot cells (money, whisky, bubbly, schnaps, beer) in the short number format.
    static void ShowLoot(const std::vector<engine::WeakRef<scene::ui::ResourceEntity>>& cells, const vorlApp::models::types::Ware& loot);
    // The group's name, the line shown exactly when the player is in a group.
    static void ShowGroup(engine::Text* line, const vorlApp::models::profiles::IUserProfile* opponent);
    // The own town's attack setup against target, faded and panned to; logged when the scene has
    // no own town to stage it in.
    static void AttackFromTown(vorlApp::town::BattleTargetModel target);
};

} // namespace battle
