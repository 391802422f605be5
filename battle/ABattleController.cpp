/*
 * Keeps a location's unit actors in a map keyed by unit type. AddUnit returns the actor already
 * there, or finds the type's index in the rules, instantiates the template at that index, places
 * it at its side's spawn point and records it. An entry may read as null; GetUnit then returns
 * null, and the next AddUnit spawns again and overwrites it.
 */
#include "battle/ABattleController.h"

#include "base/Debug.h"
#include "battle/UnitArt.h"
#include "battle/UnitController.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/profiles/INpcProfile.h"

namespace battle {
namespace {

// The position of the type in a list of the rules, or -1.
int IndexIn(const std::vector<vorlApp::models::constants::Unit>& units, const std::string& type)
{
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].type == type)
            return static_cast<int>(i);
    return -1;
}

} // namespace

UnitTemplateType ABattleController::GetUnitTemplateType(const vorlApp::models::profiles::IProfile* profile)
{
    // The cast of a null profile gives null, so having no profile means PLAYER.
    return dynamic_cast<const vorlApp::models::profiles::INpcProfile*>(profile) ? UnitTemplateType::NPC : UnitTemplateType::PLAYER;
}

UnitController* ABattleController::AddUnit(UnitTemplateType type, const BattleUnitModel& unitModel)
{
    if (UnitController* unit = GetUnit(unitModel))
        return unit;
    auto con = vorlApp::models::Models::con();
    // The battle list is searched first, so a type found there is an attacker. The third defense
    // unit gets index 2, the same template as the third battle unit.
    int index = con ? IndexIn(con->battleUnits(), unitModel.type) : -1;
    bool attacker = true;
    if (index < 0 && con) {
        index = IndexIn(con->defenseUnits(), unitModel.type);
        attacker = false;
    }
    const std::vector<engine::Prefab>& templates = type == UnitTemplateType::PLAYER ? unitTemplates : unitNpcTemplates;
    // Missing rules also end here, as the index is still -1. The bounds are tested before the
    // subscript.
    if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[static_cast<std::size_t>(index)]) {
        vorlApp::core::Debug::LogError(std::string("couldn't find unit (") + ToString(type) + " = " + unitModel.type + ")");
        return nullptr;
    }
    engine::GameObject* spawn = attacker ? attackerSpawnPoint.Get() : defenderSpawnPoint.Get();
    engine::GameObject& object =
        engine::Object::Instantiate(templates[static_cast<std::size_t>(index)], unitsContainer ? unitsContainer.Get() : &GetGameObject(), true);
    auto* unit = object.GetComponent<UnitController>();
    if (!unit) {
        // The copy is already in the scene and not yet in the map, so nothing else here would
        // remove it.
        engine::Object::Destroy(&object);
        vorlApp::core::Debug::LogError(std::string("couldn't find unit (") + ToString(type) + " = " + unitModel.type + ")");
        return nullptr;
    }
    UnitArt::PaintSide(object, attacker);
    unit->labelLayer = labelLayer;
    if (unit->navMeshAgent)
        unit->navMeshAgent->SetGraph(navGraph);
    // Without a spawn point the actor stands at the location's own position and keeps its
    // rotation.
    engine::Vector3 at = spawn ? spawn->GetTransform().Position() : GetTransform().Position();
    // Side by side by type, so that actors of different types do not stand in one spot.
    const float shift = static_cast<float>(index - 2) * 0.08f;
    // Moves along the diagonal: index 0 by -0.16, index 2 not at all, index 4 by 0.16.
    at.x += shift;
    at.z += shift;
    unit->SetWorldPosition(at);
    if (spawn)
        object.GetTransform().SetRotation(spawn->GetTransform().Rotation());
    _units[unitModel.type] = unit;
    return unit;
}

UnitController* ABattleController::GetUnit(const BattleUnitModel& unitModel) const
{
    auto found = _units.find(unitModel.type);
    return found == _units.end() ? nullptr : found->second.Get();
}

void ABattleController::RemoveUnit(const BattleUnitModel& unitModel)
{
    auto found = _units.find(unitModel.type);
    if (found == _units.end())
        return;
    // Destroys the whole game object, not just the component; the entry goes even when its actor
    // is already gone.
    if (UnitController* unit = found->second.Get())
        engine::Object::Destroy(&unit->GetGameObject());
    _units.erase(found);
}

void ABattleController::RemoveAllUnits()
{
    for (auto& [type, unit] : _units)
        if (unit)
            engine::Object::Destroy(&unit->GetGameObject());
    _units.clear();
}

} // namespace battle
