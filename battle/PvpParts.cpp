/*
 * Holds the pieces the duel and revenge pages have in common: two fill widgets on the page, the
 * third hands an attack over to the town. The widget helpers keep nothing between calls and accept
 * missing widgets, so a partly wired page still fills. AttackFromTown looks up the town at each
 * call and passes it a battle state through a screen transition.
 */
#include "battle/PvpParts.h"

#include <exception>

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/types/Ware.h"
#include "town/TownController.h"
#include "ui/Controllers.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/Widgets.h"

namespace battle {

void PvpParts::ShowLoot(const std::vector<engine::WeakRef<scene::ui::ResourceEntity>>& cells, const vorlApp::models::types::Ware& loot)
{
    // The order has to match the order in which callers list their cells. Given three cells, only
    // money, whisky and bubbly are written.
    const std::int32_t amounts[] = {loot.money(), loot.whisky(), loot.bubbly(), loot.schnaps(), loot.beer()};
    for (std::size_t i = 0; i < cells.size() && i < std::size(amounts); ++i)
        if (cells[i])
            cells[i]->SetValue(amounts[i], true);
}

void PvpParts::ShowGroup(engine::Text* line, const vorlApp::models::profiles::IUserProfile* opponent)
{
    if (!line)
        return;
    // A null opponent is treated like one without a group: the line is hidden and its old text
    // stays.
    auto group = opponent ? opponent->group() : nullptr;
    line->GetGameObject().SetActive(group != nullptr);
    if (group)
        line->SetText(scene::ui::StringExtensions::Literal(group->name()));
}

void PvpParts::AttackFromTown(vorlApp::town::BattleTargetModel target)
{
    vorlApp::town::TownController* town = nullptr;
    try {
        // The pointer cast gives null for a town of another kind, and a throwing lookup is logged;
        // both end in the warning below.
        town = dynamic_cast<vorlApp::town::TownController*>(&scene::Controllers::town());
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e, "battle: the own town");
    }
    if (!town || !town->GetBattle()) {
        engine::Log::Warning("battle: no battle can be staged in the own town; the attack on sector " + std::to_string(target.sectorID()) +
                             " waits for it");
        return;
    }
    engine::Log::Info("battle: the attack on sector " + std::to_string(target.sectorID()) + " is staged in the own town");
    // The target is moved away here, so the log line that reads its sector has to come first.
    scene::transitions::Transitions::FadeAndPanTo(std::make_shared<vorlApp::town::TownController::BattleStartState>(*town, std::move(target)));
}

} // namespace battle
