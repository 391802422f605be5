#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace vorlApp::core::actions {
class SetTownDefense;
}

namespace battle {

class ABattleController;
class BattleDefenseHud;
class DefensePositionController;
class LocationBattleController;
class PositionController;

// The town's defense setup in the own town: each defense slot shows the units the town keeps
// there, the player rearranges them slot by slot on the unit page and switches defense boosters,
// and "setTownDefense" stores a changed arrangement. What is shown but not saved is forgotten: the
// next opening shows the stored defense again. The save button, its mark, the booster bar and the
// panel are the HUD's part "BattleDefenseHUD", bound while the setup is shown.
class BattleDefenseController final : public engine::Component {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    engine::WeakRef<LocationBattleController> battleController;
    // Where the units come from, and where they look once they stand.
    engine::WeakRef<engine::GameObject> spawnPoint;
    engine::WeakRef<engine::GameObject> defaultShootAtPoint;
    // Slot i is bound to the rules' defense position i.
    std::vector<engine::WeakRef<DefensePositionController>> positions;
    engine::Prefab defenderLabelTemplate;

    // The slot at that index, bound first to its rules position; null beyond the field's slots or
    // the rules' positions.
    DefensePositionController* GetPosition(int index);
    void OpenBattleDefenceUnitPage(DefensePositionController& slot);
    void OnUnitPageSubmit(PositionController& slot, const std::string& unitType, int unitNumber);
    bool IsTypeAssigned(const std::string& unitType) const;
    void Clear();
    // The shown slots differ from the stored defense.
    bool UnitsDirty() const;
    // Stores the shown arrangement when it holds units and differs from the stored one.
    void SetTownDefense();
    void OnSaveDefenseClick();
    void OnCloseClick();

    int Placed() const;
    static int Owned();
    ABattleController* locationController() const;
    BattleDefenseHud* hud() const { return _hud.Get(); }
    // The arrangement on the slots with these boosters, as "setTownDefense" stores it.
    std::shared_ptr<vorlApp::core::actions::SetTownDefense> SaveRequest(const std::vector<std::string>& boosters) const;

    // Whether a slot number the stored defense gives to two types is logged.
    enum class Conflicts { Log, Quiet };
    // The stored defense by slot number: a slot number given to two types keeps the first.
    static std::map<std::int32_t, std::string> StoredTypesBySlot(Conflicts conflicts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void InitPositions();
    void UpdateUiComponents();
    void UpdateSaveState();
    bool BoostersDirty() const;
    void SetUnitToPosition(PositionController& slot, const std::string& unitType, int n);

    bool _enabled = false;
    engine::WeakRef<BattleDefenseHud> _hud;
    vorlApp::models::ChangeSubscription _townChanged;
    engine::Subscription _boosterChanged;
};

} // namespace battle
