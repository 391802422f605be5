#pragma once

#include <optional>

#include "battle/ABattleController.h"
#include "town/battle/ITownBattleController.h"
#include "ui/views/CameraState.h"

namespace scene {
class ACameraController;
}

namespace battle {

class BattlePlayController;
class BattleStartController;

// The seven places where battles are staged.
enum class BattleSite { Town, Npc, Challenge, GroupWar, Transport, Outpost, Halloween };

// One battle location: its actors (ABattleController), its views (the playback, the attack setup
// and, in the own town, the defense setup; each an object that is active while shown) and its
// camera's three battle poses. The town's views reach it as their ITownBattleController.
class LocationBattleController : public ABattleController, public vorlApp::town::ITownBattleController {
public:
    struct CameraStates {
        scene::CameraStatePtr start;
        scene::CameraStatePtr middle;
        scene::CameraStatePtr end;
    };

    engine::WeakRef<BattlePlayController> battlePlay;
    engine::WeakRef<BattleStartController> battleStart;
    // The own town's defense view; none elsewhere.
    engine::WeakRef<engine::GameObject> battleDefense;
    CameraStates cameraStates;
    // Where ShowStart moves the start button (its local height); none: where the layout has it.
    std::optional<float> startButtonY;
    // The NPC location's intro overlay follows the start button.
    bool moveIntroFightOverlay = false;

    virtual BattleSite Site() const = 0;

    BattlePlayController* ShowPlay();
    BattleStartController* ShowStart();
    void ShowDefenseView();
    void HideAllViews();
    void ClearAll();

    bool IsActive() const override;
    void ResetCamera() override;
    void PanCameraToMiddle() override;
    void PanCameraToEnd() override;

    // What the town's battle states ask.
    void ShowStart(const vorlApp::town::BattleTargetModel& target) override;
    void ShowPlay(const vorlApp::core::actions::GetBattleInfoResult& result) override;
    void ShowDefense() override { ShowDefenseView(); }
    void HideViews() override { HideAllViews(); }
    void Clear() override { ClearAll(); }

private:
    scene::ACameraController* Camera() const;
};

template<BattleSite S>
class SiteBattleController final : public LocationBattleController {
public:
    BattleSite Site() const override { return S; }
};

using TownBattleController = SiteBattleController<BattleSite::Town>;
using NpcBattleController = SiteBattleController<BattleSite::Npc>;
using ChallengeBattleController = SiteBattleController<BattleSite::Challenge>;
using GroupWarBattleController = SiteBattleController<BattleSite::GroupWar>;
using TransportBattleController = SiteBattleController<BattleSite::Transport>;
using OutpostBattleController = SiteBattleController<BattleSite::Outpost>;
using HalloweenBattleController = SiteBattleController<BattleSite::Halloween>;

} // namespace battle
