/*
 * Lets the player arrange defense units on slots and save the arrangement. OnEnable binds the HUD
 * part, fills the slots from the town's stored types and counts, and subscribes to town and
 * booster changes; OnDisable takes the binding and the subscriptions back. The unit page returns
 * its choice through OnUnitPageSubmit, which places the stack and refreshes the counters and the
 * save mark. No flag records unsaved units: UnitsDirty compares the slots with the town at each
 * call, and both the mark and SetTownDefense rely on it.
 */
#include "battle/BattleDefenseController.h"

#include "base/Debug.h"
#include "battle/BattleDefenseHud.h"
#include "battle/BattleDefenseUnitPage.h"
#include "battle/BattlePartyOverlayController.h"
#include "battle/BoosterButtonController.h"
#include "battle/BoosterController.h"
#include "battle/DefensePositionController.h"
#include "battle/LocationBattleController.h"
#include "battle/UnitController.h"
#include "battle/UnitUiController.h"
#include "core/actions/BattleSetupRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/UnitClass.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/AView.h"

namespace battle {

using vorlApp::models::Localization;
using vorlApp::models::Models;

namespace {

// The town's units by type; none without a town.
vorlApp::models::Town::Counts TownUnits()
{
    auto town = Models::town();
    return town ? town->GetUnits() : vorlApp::models::Town::Counts{};
}

int CountOf(const vorlApp::models::Town::Counts& counts, const std::string& type)
{
    const std::int32_t* count = counts.Find(type);
    return count ? *count : 0;
}

void Face(UnitController& unit, const engine::GameObject* point)
{
    if (!point)
        return;
    engine::Vector3 toward = point->GetTransform().Position() - unit.GetTransform().Position();
    // Height is dropped so the unit turns without tilting. A unit standing right at the point
    // leaves a vector too short to give a direction, and it keeps its rotation.
    toward.y = 0;
    if (toward.SqrMagnitude() > 1e-8f)
        unit.SetRotation(engine::Quaternion::LookRotation(toward.Normalized()));
}

} // namespace

void BattleDefenseController::OnEnable()
{
    // The order matters: filling the slots needs the bound HUD for its name plate, and the
    // counters and the mark are computed from the filled slots.
    Bind();
    InitPositions();
    UpdateUiComponents();
    UpdateSaveState();
    // A new subscription calls at once when a town is loaded: that first call is the drawing above.
    _enabled = false;
    // A town change refreshes the counters and the mark but does not refill the slots, so an
    // unsaved arrangement stays on screen.
    _townChanged = vorlApp::models::Town::Changed.Add([this] {
        if (!_enabled)
            return;
        UpdateUiComponents();
        UpdateSaveState();
    });
    _boosterChanged = BoosterButtonController::Changed().Subscribe([this] {
        if (_enabled)
            UpdateSaveState();
    });
    _enabled = true;
}

void BattleDefenseController::OnDisable()
{
    _enabled = false;
    _townChanged = {};
    _boosterChanged = {};
    // Another setup may have bound itself to the HUD in the meantime; only this one's own binding
    // is removed.
    if (_hud && _hud->controller == this)
        _hud->controller = nullptr;
}

void BattleDefenseController::Bind()
{
    _hud = BattleDefenseHud::Current();
    if (_hud)
        _hud->controller = this;
}

ABattleController* BattleDefenseController::locationController() const
{
    return battleController.Get();
}

DefensePositionController* BattleDefenseController::GetPosition(int index)
{
    auto con = Models::con();
    // The index must exist both among the scene's slots and among the rules' positions: with 6
    // slots and 5 positions, index 5 gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= positions.size() || !con
        || static_cast<std::size_t>(index) >= con->defensePositions.size())
        return nullptr;
    DefensePositionController* slot = positions[static_cast<std::size_t>(index)].Get();
    // Bound on the first access only, so GetPosition can be called again without resetting the
    // slot.
    if (slot && !slot->IsBound())
        slot->SetData(*this, BattlePartyType::OWN, con->defensePositions[static_cast<std::size_t>(index)]);
    return slot;
}

std::map<std::int32_t, std::string> BattleDefenseController::StoredTypesBySlot(Conflicts conflicts)
{
    std::map<std::int32_t, std::string> types;
    auto town = Models::town();
    if (!town)
        return types;
    for (const auto& [type, slot] : town->defensePositions) {
        // emplace leaves an existing key alone. If the town lists type A and then type B for slot
        // 3, the map holds A for 3 and B is left out.
        auto [at, added] = types.emplace(slot, type);
        if (!added && conflicts == Conflicts::Log)
            vorlApp::core::Debug::LogError("town defense: slot " + std::to_string(slot) + " is given to " + at->second + " and to " + type +
                                           "; " + at->second + " keeps it");
    }
    return types;
}

void BattleDefenseController::InitPositions()
{
    BattleDefenseHud* hud = _hud.Get();
    if (hud && hud->ownNamePlate)
        hud->ownNamePlate->SetData(Models::user(), 0);
    const vorlApp::models::Town::Counts counts = TownUnits();
    const std::map<std::int32_t, std::string> types = StoredTypesBySlot(Conflicts::Log);
    // A layout with more slots than the rules have positions leaves the rest out.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        DefensePositionController* slot = GetPosition(static_cast<int>(i));
        if (positions[i])
            positions[i]->GetGameObject().SetActive(slot != nullptr);
        if (!slot)
            continue;
        // Looked up by the rules' position number, not by the index i; the two need not be equal.
        auto stored = types.find(slot->con().position);
        if (stored == types.end())
            SetUnitToPosition(*slot, std::string(), 0);
        else
            SetUnitToPosition(*slot, stored->second, CountOf(counts, stored->second));
    }
}

int BattleDefenseController::Placed() const
{
    int placed = 0;
    for (const auto& slot : positions)
        if (slot && slot->unitModel())
            placed += slot->unitModel()->amount();
    return placed;
}

int BattleDefenseController::Owned()
{
    return Models::town() ? vorlApp::models::UnitClass::DEFENSE.GetUnitCount() : 0;
}

void BattleDefenseController::UpdateUiComponents()
{
    BattleDefenseHud* hud = _hud.Get();
    if (!hud)
        return;
    // With 30 units owned and 12 placed, the plate receives 30, 12 and the 18 left over.
    const int placed = Placed();
    const int owned = Owned();
    if (hud->ownNamePlate)
        hud->ownNamePlate->SetCounters(owned, placed, owned - placed);
    // The button goes away with the last placed unit, which fits SetTownDefense: it sends nothing
    // when no slot holds a stack.
    if (hud->saveButton)
        hud->saveButton->GetGameObject().SetActive(placed > 0);
}

bool BattleDefenseController::BoostersDirty() const
{
    // Without a HUD or a booster bar the boosters count as unchanged, and the units alone decide.
    return _hud && _hud->booster && _hud->booster->dirty();
}

void BattleDefenseController::UpdateSaveState()
{
    if (_hud && _hud->saveStateImage)
        _hud->saveStateImage->SetActive(!UnitsDirty() && !BoostersDirty());
}

bool BattleDefenseController::UnitsDirty() const
{
    const vorlApp::models::Town::Counts counts = TownUnits();
    // Quiet, because this comparison runs at every refresh and would repeat the conflicts that
    // InitPositions has already logged.
    const std::map<std::int32_t, std::string> types = StoredTypesBySlot(Conflicts::Quiet);
    for (const auto& reference : positions) {
        const DefensePositionController* slot = reference.Get();
        if (!slot || !slot->IsBound())
            continue;
        auto stored = types.find(slot->con().position);
        const std::string expected = stored == types.end() ? std::string() : stored->second;
        const int a = expected.empty() ? 0 : CountOf(counts, expected);
        const BattleUnitModelPtr& stack = slot->unitModel();
        const bool has = stack && stack->amount() > 0;
        // A slot agrees when both sides are empty or when type and amount both match. A stored
        // type of which the town has no units counts as empty, so it agrees with a bare slot. 10
        // stored against 8 shown is a difference, and so is the same amount of another type.
        const bool agrees = (a <= 0 && !has) || (has && a > 0 && stack->type == expected && stack->amount() == a);
        if (!agrees)
            return true;
    }
    return false;
}

bool BattleDefenseController::IsTypeAssigned(const std::string& unitType) const
{
    for (const auto& slot : positions)
        if (slot && slot->unitModel() && slot->unitModel()->type == unitType)
            return true;
    return false;
}

void BattleDefenseController::OpenBattleDefenceUnitPage(DefensePositionController& slot)
{
    const int owned = Owned();
    if (owned <= 0) {
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("errNoDefenseUnits"));
        return;
    }
    // An empty slot is worth opening only if some unlocked type does not stand on a slot yet. A
    // filled slot skips this test, because it already has a type of its own.
    if (!slot.unitModel()) {
        bool anyFree = false;
        if (auto con = Models::con())
            for (const auto& unit : con->defenseUnits())
                anyFree = anyFree || (unit.IsUnlocked() && !IsTypeAssigned(unit.type));
        if (!anyFree)
            return;
    }
    // Units standing on no slot; the stack on this slot is not counted as free. With 30 owned and
    // 30 placed this is 0: an empty slot then stays closed, while a filled one still opens.
    const int free = owned - Placed();
    if (free <= 0 && !slot.unitModel())
        return;
    // The page is filled in a callback, and the setup or the slot may be gone by then; weak
    // references let it skip the filling.
    engine::WeakRef<BattleDefenseController> self = this;
    engine::WeakRef<DefensePositionController> target = &slot;
    scene::ui::Window::Show<BattleDefenseUnitPage>(BattleDefenseUnitPage::TAG, [self, target, free](BattleDefenseUnitPage* page) {
        if (page && self && target)
            page->SetData(self.Get(), target.Get(), free);
    });
}

void BattleDefenseController::OnUnitPageSubmit(PositionController& slot, const std::string& unitType, int unitNumber)
{
    // The placement comes first, since both refreshes read the slots.
    SetUnitToPosition(slot, unitType, unitNumber);
    UpdateUiComponents();
    UpdateSaveState();
}

void BattleDefenseController::SetUnitToPosition(PositionController& slot, const std::string& unitType, int n)
{
    UnitController* unit = slot.PlaceOwnUnits(unitType, n, battleController && battleController->view ? &battleController->view->GetCamera() : nullptr);
    if (!unit)
        return;
    const BattleUnitModelPtr& model = slot.unitModel();
    // Every arrival faces the way attackers come, also after a later move of the stack.
    engine::WeakRef<engine::GameObject> face = defaultShootAtPoint;
    // Old handlers are removed first, so a unit that is placed again ends up with one handler
    // instead of one for each placement.
    unit->ClearOnDestinationReached();
    unit->AddOnDestinationReached([face](UnitController& arrived) { Face(arrived, face.Get()); });
    UnitUiController* label = unit->SetDisplayUi(defenderLabelTemplate);
    if (!label) {
        vorlApp::core::Debug::LogError("unit ui is not type of BattleDefenseUnitUi");
        return;
    }
    label->ShowFullInfo();
    label->ShowAmount();
    // The label gets the total of defense units owned next to the stack's own model, so it depends
    // on the town as well as on the slot.
    label->SetData(model, Owned());
    auto user = Models::user();
    label->SetSkin(user ? user->currentSkin() : std::string());
}

std::shared_ptr<vorlApp::core::actions::SetTownDefense> BattleDefenseController::SaveRequest(const std::vector<std::string>& boosters) const
{
    Counts units;
    Counts numbers;
    for (const auto& slot : positions) {
        if (!slot || !slot->unitModel())
            continue;
        // Both maps are keyed by type, so the request can express one slot per type: 5 units of
        // type A on position 2 become A to 5 and A to 2. Were A on two slots, the later one would
        // replace the earlier in both maps.
        units.InsertOrAssign(slot->unitModel()->type, slot->unitModel()->amount());
        numbers.InsertOrAssign(slot->unitModel()->type, slot->con().position);
    }
    return std::make_shared<vorlApp::core::actions::SetTownDefense>(units, numbers, boosters);
}

void BattleDefenseController::SetTownDefense()
{
    bool anyStack = false;
    for (const auto& slot : positions)
        anyStack = anyStack || (slot && slot->unitModel());
    // A change of boosters alone is enough to save, but only while at least one slot holds a
    // stack.
    if (!anyStack || (!UnitsDirty() && !BoostersDirty()))
        return;
    // Always a list: [] when no booster is on.
    const std::vector<std::string> boosters = _hud && _hud->booster ? _hud->booster->GetActiveBoosters() : std::vector<std::string>{};
    auto request = SaveRequest(boosters);
    if (_hud && _hud->saveButton)
        request->SetButton(*_hud->saveButton.Get());
    engine::Log::Info("battle: saves the town's defense");
    request->Run();
}

void BattleDefenseController::OnSaveDefenseClick()
{
    scene::sound::Sound::BUTTON.Play();
    SetTownDefense();
}

void BattleDefenseController::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::transitions::Transitions::BackInstant();
}

void BattleDefenseController::Clear()
{
    // Works on the shown slots only: no request is sent, and this method itself refreshes neither
    // the counters nor the save mark.
    for (const auto& slot : positions)
        if (slot)
            slot->RemoveUnit();
}

} // namespace battle
