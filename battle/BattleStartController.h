#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleUnitModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "engine/codec/OrderedMap.h"
#include "town/battle/BattleTargetModel.h"

namespace vorlApp::core::actions {
class StartBattle;
}

namespace battle {

class ABattleController;
class BattleStartHud;
class LocationBattleController;
class PositionController;
class StartPositionController;

// The attack setup of one battle location: the opponent stands on its defence slots, the player
// fills the own slots on the unit page, chooses boosters and starts; "startBattle" then carries the
// formation, and the playback of the answer replaces the setup. The buttons, panels and booster
// bar are the HUD's part "BattleStartHUD", bound while the setup is shown.
class BattleStartController final : public engine::Component {
public:
    // What became of the last click on Start: nothing sent (no unit placed, or more than owned),
    // its request running, answered with the battle, or ended without one (an error result, a
    // time-out, a request that could not be sent).
    enum class StartOutcome { NOT_SENT, SENT, ANSWERED, FAILED };

    engine::WeakRef<LocationBattleController> battleController;
    engine::WeakRef<engine::GameObject> attackerSpawnPoint;
    engine::WeakRef<engine::GameObject> defenderSpawnPoint;
    // The own slots, in the order of the rules' battle positions.
    std::vector<engine::WeakRef<StartPositionController>> attackerPositions;
    // The opponent's slots, by slot number.
    std::vector<engine::WeakRef<PositionController>> defenderPositions;
    engine::Prefab attackerLabelTemplate;
    engine::Prefab defenderLabelTemplate;

    void SetData(const vorlApp::town::BattleTargetModel& target);
    void Clear();
    void OpenBattleStartUnitPage(StartPositionController& slot);
    void OnUnitPageSubmit(PositionController& slot, const std::string& unitType, int unitNumber);
    bool IsTypeAssigned(const std::string& unitType) const;
    void PrepareForIntro(bool introRunning);
    void EnableFightOverlay(bool active);
    void OnStartBattleClick();
    StartOutcome LastStart() const { return _lastStart; }
    void OnCloseClick();
    // Moves the HUD's start button to that local height (keeping its x), or back where the layout
    // put it.
    void PlaceStartButton(std::optional<float> y, bool moveIntroFightOverlay);

    // The units on the own slots, and the attack units the town owns.
    int Placed() const;
    static int Owned();
    const std::optional<vorlApp::town::BattleTargetModel>& target() const { return _target; }
    BattleStartHud* hud() const { return _hud.Get(); }
    ABattleController* locationController() const;
    // The attack of the formation on the own slots with these boosters.
    std::shared_ptr<vorlApp::core::actions::StartBattle> StartRequest(const std::vector<std::string>& boosters) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Formation {
        engine::OrderedMap<std::string, std::int32_t> units;
        engine::OrderedMap<std::string, std::int32_t> positions;
    };
    Formation CurrentFormation() const;
    int DefenderUserID() const;
    void InitPositions();
    void UpdateUiComponents();
    void SetUnitToPosition(PositionController& slot, const std::string& unitType, int n);
    void Bind();
    void ApplyIntroMode(BattleStartHud& hud) const;
    static void ReportMissing(const std::string& what);

    std::optional<vorlApp::town::BattleTargetModel> _target;
    bool _initialized = false;
    // Kept for the HUD part, which the setup binds only when it shows.
    bool _introRunning = false;
    StartOutcome _lastStart = StartOutcome::NOT_SENT;
    engine::WeakRef<BattleStartHud> _hud;
    vorlApp::models::ChangeSubscription _townChanged;
};

} // namespace battle
