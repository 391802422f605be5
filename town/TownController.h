#pragma once

#include "core/actions/GetBattleInfo.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "town/GroupPatch.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"
#include "ui/views/ITownView.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
} // namespace engine

namespace vorlApp::models::profiles {
class IGroupProfile;
class IProfile;
class IUserProfileable;
} // namespace vorlApp::models::profiles

namespace vorlApp::town {

class ATownPart;
class BuildingController;
class DecorationController;
class ITownBattleController;
class TownCameraController;

// The player's own town: keeps its buildings, decorations and colours in step with the models,
// routes taps on its objects, shows other players' towns on visits and during the own town's
// battle stages, and prepares the scene for the intro.
class TownController : public scene::AView, public scene::ITownView {
public:
    class BaseState : public scene::AViewState {
    public:
        BaseState(TownController& town, scene::CameraStatePtr cameraState);

        TownController& town;

    protected:
        // Closes the content window without sound and hides the fullscreen layer.
        void PrepareBattle();
        // Hides and clears the battle views and lets the feedback queue go on.
        void UnprepareBattle();
    };

    class DefaultState : public BaseState {
    public:
        explicit DefaultState(TownController& town);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    // Another player's town.
    class VisitState : public BaseState {
    public:
        VisitState(TownController& town, std::shared_ptr<const models::profiles::IProfile> owner);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;

    private:
        std::shared_ptr<const models::profiles::IProfile> _owner;
    };

    // The attack setup of a duel or revenge, in the opponent's town.
    class BattleStartState : public BaseState {
    public:
        BattleStartState(TownController& town, BattleTargetModel target);
        IViewState& MakeSnapshot() override { return *this; }

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;

    private:
        BattleTargetModel _target;
    };

    // The replay of a duel or revenge, in the defender's town.
    class BattlePlayState : public BaseState {
    public:
        BattlePlayState(TownController& town, std::shared_ptr<const core::actions::GetBattleInfoResult> result);
        IViewState& MakeSnapshot() override { return *this; }

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;

    private:
        std::shared_ptr<const core::actions::GetBattleInfoResult> _result;
    };

    // The defense setup of the own town.
    class BattleDefenseState : public BaseState {
    public:
        explicit BattleDefenseState(TownController& town);
        IViewState& MakeSnapshot() override { return *this; }

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    static constexpr engine::Color npcColor{220 / 255.0f, 181 / 255.0f, 41 / 255.0f, 1};
    static constexpr engine::Color groupDefaultColor{196 / 255.0f, 196 / 255.0f, 196 / 255.0f, 1};
    // By the first number of a group's logo image.
    static const std::map<int, engine::Color> groupColors;
    static constexpr engine::Vector3 birdStart{-9, 3.87f, 4.82f};
    static constexpr engine::Vector3 birdStop{17, 3.87f, 4.82f};
    static constexpr float birdSpeed = 0.8f;
    static const std::set<std::string, std::less<>> specialEventTags;

    // Set up by the builder.
    engine::WeakRef<TownCameraController> cameraController;
    ITownBattleController* battleController = nullptr;
    std::vector<BuildingController*> buildingList;
    GroupPatch* groupPatch = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* wallRuin = nullptr;
    engine::GameObject* walkingPedestrians = nullptr;
    engine::GameObject* birds = nullptr;
    std::vector<DecorationController*> townDecorations;
    std::vector<engine::Renderer*> groupColorMeshRenderers;
    // What the features above added to the town (ATownPart::Registry).
    std::vector<engine::WeakRef<ATownPart>> townParts;

    scene::ACameraController& GetCamera() override;
    ITownBattleController* GetBattle() const { return battleController; }
    scene::ViewStatePtr CreateDefaultState() override;
    scene::ViewStatePtr CreateDefenseState() override;
    void PlayIntro() override;

    // A tap that was not a drag, at pos on the object go (null: nothing was hit).
    void ProcessTouch(engine::Vector2 pos, engine::GameObject* go);
    void SelectBuilding(const std::string& type);
    void HoverBuilding(const std::string& type);
    void UnselectAllBuildings();
    void UnhoverAllBuildings();
    void UnhoverAndUnselectAllBuildings();
    BuildingController* Building(const std::string& type) const;

    // Shows the profile's town: built or ruined buildings, its decorations and group colours. A
    // profile that cannot be visited in full (a computer opponent) shows every building built, no
    // decoration and the neutral colour. Null: ArgumentNullException "userProfileable".
    void VisitTown(std::shared_ptr<const models::profiles::IProfile> userProfileable);
    // Back to the own town from the current models. The own town's wares, transport and
    // decoration icons stay hidden through a visit (and the own-town battle stages, which show the
    // opponent's town) and come back here.
    void ResetTownVisit();
    void UpdateOwner(std::shared_ptr<const models::profiles::IProfile> profile);
    // The owner of the last visited town; kept after the visit ends.
    // The visited owner, of any kind (a computer opponent included).
    const std::shared_ptr<const models::profiles::IProfile>& Owner() const { return _owner; }
    // The visited owner as the owner plate shows it: none for a computer opponent.
    std::shared_ptr<const models::profiles::IUserProfileable> GetOwner() const override
    {
        return std::dynamic_pointer_cast<const models::profiles::IUserProfileable>(_owner);
    }
    bool InVisitMode() const { return _visitMode; }

    void DecorateTown(const std::shared_ptr<const models::profiles::IUserProfileable>& profile);
    // The group's colour and logo patch; an image that is not three numbers with a colour falls
    // back to the neutral town (logged).
    void ShowAsGroupTown(const models::profiles::IGroupProfile& group);
    void ShowAsNeutralTown();
    void ShowAsNpcTown();
    void ColorizeTownDecoration();
    engine::Color GroupColor() const { return _groupColor; }
    void ShowWalkingPedestrians(bool show);
    void ShowBirds();
    // The intro runs (true) or has ended (false).
    void PrepareForIntro(bool introRunning);

    // The colour of the logo's number at key; none (logged) for an image that is not three
    // numbers or a number without colour.
    static std::optional<engine::Color> ColourOfLogo(const std::string& image, int GroupLogo::*key);

protected:
    void DoInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTownChanged();
    void OnMapChanged();
    void OnGroupChanged();
    void OnUserOrWaresChanged(int types);
    void UpdateTownDecorations();
    void AdjustAllWaresIcons();
    void HideOwnIcons();
    // Runs the step for every building, each on its own: a building that fails is logged and the
    // others still follow the models.
    template<class Step>
    void ForEachBuilding(const char* what, Step&& step);

    std::map<std::string, BuildingController*, std::less<>> _buildings;
    engine::MaterialPropertyBlock _groupColorBlock;
    engine::Color _groupColor = groupDefaultColor;
    bool _visitMode = false;
    std::vector<DecorationController*> _activeVisitTownDecorations;
    std::shared_ptr<const models::profiles::IProfile> _owner;
    std::vector<models::ChangeSubscription> _subscriptions;
};

} // namespace vorlApp::town
