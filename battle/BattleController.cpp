/*
 * Routes a battle to the view that plays it and tells whether a battle location is active.
 * ShowBattlePlay requests the battle by id, passes the result to GetBattlePlay and fades to the
 * state it returns; a null state means no fade. GetBattlePlay picks the location by the kind of
 * battle and wraps it with the shared result in a play state. The current instance is set in Awake
 * and cleared in OnDestroy.
 */
#include "battle/BattleController.h"

#include <string>

#include "base/Debug.h"
#include "town/BattleLocationTowns.h"
#include "town/TownController.h"
#include "ui/transitions/Transitions.h"

namespace battle {
namespace {

BattleController* current = nullptr;

} // namespace

BattleController* BattleController::Current()
{
    return current;
}

void BattleController::Awake()
{
    current = this;
}

void BattleController::OnDestroy()
{
    // A newer controller may already have registered itself in its own Awake; destroying the older
    // one must not clear that.
    if (current == this)
        current = nullptr;
}

bool BattleController::IsActive() const
{
    for (const auto* location : {&townBattle, &npcBattle, &challengeBattle, &groupWarBattle, &transportBattle, &outpostBattle, &halloweenBattle})
        if (*location && (*location)->IsActive())
            return true;
    return false;
}

void BattleController::ShowBattlePlay(int battleID)
{
    // The callback may run after this controller is destroyed, so it holds a weak reference and
    // then drops the result.
    engine::WeakRef<BattleController> self = this;
    std::make_shared<vorlApp::core::actions::GetBattleInfo>(battleID)->Run([self](const vorlApp::core::actions::GetBattleInfoResult& result) {
        if (!self)
            return;
        if (scene::ViewStatePtr play = self->GetBattlePlay(std::make_shared<vorlApp::core::actions::GetBattleInfoResult>(result)))
            scene::transitions::Transitions::FadeTo(std::move(play));
    });
}

scene::ViewStatePtr BattleController::GetBattlePlay(std::shared_ptr<const vorlApp::core::actions::GetBattleInfoResult> result) const
{
    using vorlApp::town::ABattleLocationTown;
    if (!result)
        return nullptr;
    auto at = [&result](ABattleLocationTown* location) -> scene::ViewStatePtr {
        if (!location)
            return nullptr;
        return std::make_shared<ABattleLocationTown::BattlePlayState>(*location, result);
    };
    if (result->IsChallenge())
        return at(challenge);
    if (result->IsGroupWar())
        return at(groupWar);
    // These two kinds play in the town view, which has its own state type, so the helper above
    // cannot build it.
    if (result->IsRevenge() || result->IsDuel())
        return town ? std::make_shared<vorlApp::town::TownController::BattlePlayState>(*town, result) : nullptr;
    if (result->IsTown())
        return at(npc);
    if (result->IsTransport())
        return at(transport);
    if (result->IsOutpost())
        return at(outpost);
    if (result->IsHalloweenBoss())
        return at(halloween);
    vorlApp::core::Debug::LogError("unkown battle play location for sectorID = " + std::to_string(result->sectorID));
    return nullptr;
}

} // namespace battle
