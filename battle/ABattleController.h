#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUnitModel.h"
#include "battle/UnitTemplateType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class NavGraph;
}

namespace scene {
class AView;
}

namespace vorlApp::models::profiles {
class IProfile;
}

namespace battle {

class UnitController;

// The base of the seven battle locations: it owns the location's unit actors, at most one per unit
// type, spawns them from the location's templates (indexed like the rules' battle and defense unit
// lists, so that a battle unit and its defense pair share one) and removes them, and declares the
// camera moves of a battle.
class ABattleController : public engine::Component {
public:
    engine::WeakRef<scene::AView> view;
    engine::WeakRef<engine::GameObject> unitsContainer;
    std::vector<engine::Prefab> unitTemplates;
    std::vector<engine::Prefab> unitNpcTemplates;
    engine::WeakRef<engine::GameObject> attackerSpawnPoint;
    engine::WeakRef<engine::GameObject> defenderSpawnPoint;
    // Where the actors walk, and the screen canvas their labels are made on.
    std::shared_ptr<const engine::NavGraph> navGraph;
    engine::WeakRef<engine::GameObject> labelLayer;

    // The actor of the model's unit type, spawned first when the location has none; null (logged)
    // for a type that is no unit type or has no template of that kind.
    UnitController* AddUnit(UnitTemplateType type, const BattleUnitModel& unitModel);
    UnitController* GetUnit(const BattleUnitModel& unitModel) const;
    void RemoveUnit(const BattleUnitModel& unitModel);
    void RemoveAllUnits();
    const std::map<std::string, engine::WeakRef<UnitController>>& Units() const { return _units; }

    // The computer gang's templates for an NPC profile, a player's for any other (and for none).
    static UnitTemplateType GetUnitTemplateType(const vorlApp::models::profiles::IProfile* profile);

    virtual bool IsActive() const = 0;
    virtual void ResetCamera() = 0;
    virtual void PanCameraToMiddle() = 0;
    virtual void PanCameraToEnd() = 0;

private:
    std::map<std::string, engine::WeakRef<UnitController>> _units;
};

} // namespace battle
