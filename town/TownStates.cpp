/*
 * Implements the town's view states, whose enter and leave steps undo one another. Visits and both
 * attack stages show another profile's town through VisitTown and return with ResetTownVisit,
 * while the defense setup stays in the own town. The battle states also bracket their stage with
 * PrepareBattle and UnprepareBattle, except that going from the attack setup to its replay hands
 * the prepared stage over. HUD and window changes go through TownUi.
 */
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownUi.h"
#include "town/battle/BattleStaging.h"
#include "town/battle/ITownBattleController.h"

namespace vorlApp::town {

// The state keeps a plain reference to the town, so it must not outlive it.
TownController::BaseState::BaseState(TownController& town_, scene::CameraStatePtr cameraState)
    : AViewState(town_, std::move(cameraState)), town(town_)
{
}

void TownController::BaseState::PrepareBattle()
{
    BattleStaging::Prepare();
}

void TownController::BaseState::UnprepareBattle()
{
    BattleStaging::Unprepare(town.GetBattle());
}

TownController::DefaultState::DefaultState(TownController& town_) : BaseState(town_, TownCameraController::STATE_DEFAULT) {}

void TownController::DefaultState::DoEnter(scene::IViewState&)
{
    TownUi::ShowHud(HudView::MAIN);
}

void TownController::DefaultState::DoLeave(scene::IViewState&)
{
    // A flight cut off by the town's hiding would never arrive and leave the UI hidden.
    if (TownCameraController* camera = town.cameraController.Get())
        camera->EndIntroFlight();
    TownUi::HideBuildingMenu();
}

TownController::VisitState::VisitState(TownController& town_, std::shared_ptr<const models::profiles::IProfile> owner)
    : BaseState(town_, TownCameraController::STATE_DEFAULT), _owner(std::move(owner))
{
}

// Windows and the fullscreen layer are closed first, so that neither covers the visited town.
void TownController::VisitState::DoEnter(scene::IViewState&)
{
    TownUi::HideWindow(CloseSound::None);
    TownUi::HideFullscreen();
    town.VisitTown(_owner);
    TownUi::ShowHud(HudView::EXIT_TOWN);
}

void TownController::VisitState::DoLeave(scene::IViewState&)
{
    town.ResetTownVisit();
}

TownController::BattleStartState::BattleStartState(TownController& town_, BattleTargetModel target)
    : BaseState(town_, TownCameraController::STATE_BATTLE_START), _target(std::move(target))
{
}

void TownController::BattleStartState::DoEnter(scene::IViewState&)
{
    PrepareBattle();
    town.VisitTown(_target.profile());
    TownUi::ShowHud(HudView::START);
    if (ITownBattleController* battle = town.GetBattle())
        battle->ShowStart(_target);
}

// Works as a pair with BattlePlayState::DoEnter, which skips PrepareBattle when it comes from this
// state. Changing one check without the other would leave the stage unprepared or prepare it
// twice. The visit is reset in both cases, as the replay calls VisitTown for the defender itself.
void TownController::BattleStartState::DoLeave(scene::IViewState& target)
{
    // The replay of the attack just sent keeps the battle views it starts from.
    if (!dynamic_cast<BattlePlayState*>(&target))
        UnprepareBattle();
    town.ResetTownVisit();
}

TownController::BattlePlayState::BattlePlayState(TownController& town_, std::shared_ptr<const core::actions::GetBattleInfoResult> result)
    : BaseState(town_, TownCameraController::STATE_BATTLE_START), _result(std::move(result))
{
}

// A missing result leads to VisitTown with null, which throws before the HUD changes.
void TownController::BattlePlayState::DoEnter(scene::IViewState& origin)
{
    if (!dynamic_cast<BattleStartState*>(&origin))
        PrepareBattle();
    town.VisitTown(_result ? _result->defender : nullptr);
    TownUi::ShowHud(HudView::PLAY);
    if (ITownBattleController* battle = town.GetBattle(); battle && _result)
        battle->ShowPlay(*_result);
}

void TownController::BattlePlayState::DoLeave(scene::IViewState&)
{
    UnprepareBattle();
    town.ResetTownVisit();
}

TownController::BattleDefenseState::BattleDefenseState(TownController& town_) : BaseState(town_, TownCameraController::STATE_BATTLE_DEFENSE) {}

// No VisitTown here, since the player's own town stays on show. The camera ignores the visit layer
// instead, and DoLeave must lift that again or the layer would stay ignored afterwards.
void TownController::BattleDefenseState::DoEnter(scene::IViewState&)
{
    PrepareBattle();
    town.GetCamera().IgnoreLayer(TownCameraController::IGNORE_DURING_VISIT_LAYER);
    TownUi::ShowHud(HudView::DEFENSE);
    if (ITownBattleController* battle = town.GetBattle())
        battle->ShowDefense();
}

void TownController::BattleDefenseState::DoLeave(scene::IViewState&)
{
    UnprepareBattle();
    town.GetCamera().UnignoreLayer(TownCameraController::IGNORE_DURING_VISIT_LAYER);
}

} // namespace vorlApp::town
