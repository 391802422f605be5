#pragma once

#include "core/actions/GetBattleInfo.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/views/ACameraController.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace vorlApp::models::profiles {
class IGroupProfile;
}

namespace vorlApp::town {

class DecorationController;
class GroupPatch;
class ITownBattleController;

// The six places where battles other than the own town's are staged.
enum class BattleLocation { Npc, Challenge, GroupWar, Transport, Outpost, Halloween };

// A battle location's camera: three fixed, locked poses for the start, middle and end of a battle.
class ABattleLocationCameraController : public scene::ACameraController {
public:
    // The start, middle and end poses.
    using Stages = std::array<scene::CameraStatePtr, 3>;
    static const Stages& StagesOf(BattleLocation location);

    virtual const Stages& GetStages() const = 0;
};

template<BattleLocation L>
class BattleLocationCameraController : public ABattleLocationCameraController {
public:
    static inline const scene::CameraStatePtr& STATE_BATTLE_START = StagesOf(L)[0];
    static inline const scene::CameraStatePtr& STATE_BATTLE_MIDDLE = StagesOf(L)[1];
    static inline const scene::CameraStatePtr& STATE_BATTLE_END = StagesOf(L)[2];

    const Stages& GetStages() const override { return StagesOf(L); }
};

using NpcTownCameraController = BattleLocationCameraController<BattleLocation::Npc>;
using ChallengeTownCameraController = BattleLocationCameraController<BattleLocation::Challenge>;
using GroupWarTownCameraController = BattleLocationCameraController<BattleLocation::GroupWar>;
using TransportTownCameraController = BattleLocationCameraController<BattleLocation::Transport>;
using OutpostTownCameraController = BattleLocationCameraController<BattleLocation::Outpost>;
using HalloweenTownCameraController = BattleLocationCameraController<BattleLocation::Halloween>;

// A battle location: a town scene with its own camera and battle controller, and the two states
// of a battle staged there. It never shows an opponent's town.
class ABattleLocationTown : public scene::AView {
public:
    class BaseState : public scene::AViewState {
    public:
        BaseState(ABattleLocationTown& view, scene::CameraStatePtr cameraState);

        ABattleLocationTown& location;

    protected:
        // Closes the content window without sound and hides the fullscreen layer.
        void PrepareBattle();
        // Hides and clears the battle views and lets the feedback queue go on.
        void UnprepareBattle();
    };

    class BattleStartState : public BaseState {
    public:
        BattleStartState(ABattleLocationTown& view, BattleTargetModel target);
        IViewState& MakeSnapshot() override { return *this; }

    protected:
        void DoEnter(scene::IViewState& origin) override;
        // The battle views stay when the replay of the attack follows.
        void DoLeave(scene::IViewState& target) override;

    private:
        BattleTargetModel _target;
    };

    class BattlePlayState : public BaseState {
    public:
        BattlePlayState(ABattleLocationTown& view, std::shared_ptr<const core::actions::GetBattleInfoResult> result);
        IViewState& MakeSnapshot() override { return *this; }

    protected:
        // Prepared already when it follows this location's attack setup.
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;

    private:
        std::shared_ptr<const core::actions::GetBattleInfoResult> _result;
    };

    // Set up by the builder.
    engine::WeakRef<ABattleLocationCameraController> cameraController;
    ITownBattleController* battleController = nullptr;

    scene::ACameraController& GetCamera() override;
    ITownBattleController* GetBattle() const { return battleController; }
    virtual BattleLocation Location() const = 0;

protected:
    // The camera takes the start pose.
    void DoInit() override;
};

template<BattleLocation L>
class BattleLocationTown : public ABattleLocationTown {
public:
    BattleLocation Location() const override { return L; }
};

class NpcTownController final : public BattleLocationTown<BattleLocation::Npc> {};
class ChallengeTownController final : public BattleLocationTown<BattleLocation::Challenge> {};
class GroupWarTownController final : public BattleLocationTown<BattleLocation::GroupWar> {};
class TransportTownController final : public BattleLocationTown<BattleLocation::Transport> {};
class OutpostTownController final : public BattleLocationTown<BattleLocation::Outpost> {};

// The Halloween boss's town adds the player's decorations and the group's colours.
class HalloweenTownController final : public BattleLocationTown<BattleLocation::Halloween> {
public:
    // The materials of these names on the renderers below take the group's colour.
    static constexpr const char* GROUP_COLOR_MATERIALS[] = {"atlas3_individual_car1", "atlas3_individual_car2"};

    std::vector<engine::Renderer*> groupColorMeshRenderers;
    GroupPatch* groupPatch = nullptr;
    std::vector<DecorationController*> townDecorations;

    // Keyed by the middle number of the logo, where the own town keys it by the first.
    void ShowAsGroupTown(const models::profiles::IGroupProfile& group);
    void ShowAsNeutralTown();
    const std::vector<std::shared_ptr<engine::Material>>& GroupColorMaterials() const { return _groupColorMaterials; }

protected:
    void DoInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserChanged();
    void OnGroupChanged();
    void SetGroupColor(engine::Color color);

    std::vector<std::shared_ptr<engine::Material>> _groupColorMaterials;
    std::vector<models::ChangeSubscription> _subscriptions;
};

} // namespace vorlApp::town
