/*
 * Runs the attack setup from the chosen target to the battle request. SetData fills the opponent's
 * slots and empties the own ones; the unit page then submits stacks, which are placed before the
 * counters are refreshed. The models on the own slots are the single source for the counters, the
 * type check and the formation that is sent. The HUD part is shared, so a setup binds itself when
 * enabled and lets go when disabled. A good answer replaces the setup with the playback, a failed
 * one leads back.
 */
#include "battle/BattleStartController.h"

#include "base/Debug.h"
#include "battle/BattleController.h"
#include "battle/BattlePartyOverlayController.h"
#include "battle/BattleStartHud.h"
#include "battle/BattleStartUnitPage.h"
#include "battle/BoosterController.h"
#include "battle/LocationBattleController.h"
#include "battle/StartPositionController.h"
#include "battle/UnitController.h"
#include "battle/UnitUiController.h"
#include "core/actions/BattleSetupRequests.h"
#include "core/actions/ReportClientError.h"
#include "engine/codec/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/UnitClass.h"
#include "models/User.h"
#include "models/profiles/IUserProfile.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/AView.h"

namespace battle {

using vorlApp::models::Localization;
using vorlApp::models::Models;
using scene::transitions::Transitions;

void BattleStartController::OnEnable()
{
    Bind();
    // Town changes before the first SetData are ignored, because the slots are not set up yet.
    _townChanged = vorlApp::models::Town::Changed.Add([this] {
        if (_initialized)
            UpdateUiComponents();
    });
}

void BattleStartController::OnDisable()
{
    _townChanged = {};
    // Another setup may have bound the shared HUD part already, and its binding must survive this
    // one's disabling.
    if (_hud && _hud->controller == this)
        _hud->controller = nullptr;
}

void BattleStartController::Bind()
{
    _hud = BattleStartHud::Current();
    if (_hud) {
        _hud->controller = this;
        // PrepareForIntro may have run before this setup had a HUD part, so a running intro is
        // applied now.
        if (_introRunning)
            ApplyIntroMode(*_hud.Get());
    }
}

void BattleStartController::ReportMissing(const std::string& what)
{
    const std::string error = "missing reference for " + what + " (BattleStartController::InitPosotions)";
    vorlApp::core::Debug::LogError(error);
    std::make_shared<vorlApp::core::actions::ReportClientError>(std::vector<std::pair<std::string, std::string>>{{"error", error}})->Run();
}

void BattleStartController::SetData(const vorlApp::town::BattleTargetModel& target)
{
    if (!_hud)
        Bind();
    _target = target;
    // InitPositions reads _target, and UpdateUiComponents counts what stands on the slots
    // afterwards, so this order matters. _initialized comes last and lets town changes through
    // from then on.
    InitPositions();
    UpdateUiComponents();
    _initialized = true;
}

void BattleStartController::InitPositions()
{
    BattleStartHud* hud = _hud.Get();
    if (hud && hud->ownNamePlate)
        hud->ownNamePlate->SetData(Models::user(), 0);
    // Without the rules or a target the slots keep their state.
    auto con = Models::con();
    if (!con || !_target)
        return;
    for (std::size_t i = 0; i < attackerPositions.size(); ++i) {
        StartPositionController* slot = attackerPositions[i].Get();
        if (!slot)
            continue;
        // A layout with more slots than the rules have positions leaves the rest out.
        const bool used = i < con->battlePositions.size();
        slot->GetGameObject().SetActive(used);
        if (!used)
            continue;
        slot->SetData(*this, BattlePartyType::OWN, con->battlePositions[i]);
        // A used slot is emptied at each SetData, so that units placed against an earlier target
        // do not carry over.
        slot->RemoveUnit();
    }
    // Counts the whole party, including stacks that are left out below for their slot number.
    int total = 0;
    for (const auto& [type, count] : _target->units())
        total += count;
    if (hud && hud->opponentNamePlate)
        hud->opponentNamePlate->SetData(_target->profile(), total);
    const UnitTemplateType kind = ABattleController::GetUnitTemplateType(_target->profile().get());
    scene::ACameraController* camera = battleController && battleController->view ? &battleController->view->GetCamera() : nullptr;
    for (const auto& [type, count] : _target->units()) {
        const std::int32_t* number = _target->positions().Find(type);
        // A slot number the field or the rules do not have: that stack is left out, the rest stands.
        if (!number || *number < 0 || static_cast<std::size_t>(*number) >= defenderPositions.size() || !defenderPositions[*number]
            || static_cast<std::size_t>(*number) >= con->defensePositions.size()) {
            // With 5 defender slots the numbers 0 to 4 can pass and 5 ends up here. The null and
            // negative tests come before the cast, which would turn -1 into a huge index.
            ReportMissing("positionController");
            continue;
        }
        PositionController& slot = *defenderPositions[static_cast<std::size_t>(*number)].Get();
        slot.SetData(battleController.Get(), BattlePartyType::OPPONENT, con->defensePositions[static_cast<std::size_t>(*number)]);
        slot.RemoveUnit();
        auto model = std::make_shared<BattleUnitModel>(BattlePartyType::OPPONENT, type, count);
        UnitController* unit = slot.SetUnit(kind, model, false);
        if (!unit) {
            ReportMissing("unitController");
            continue;
        }
        if (camera)
            unit->RotateUiToCamera(*camera);
        if (attackerSpawnPoint) {
            engine::Vector3 toward = attackerSpawnPoint->GetTransform().Position() - unit->GetTransform().Position();
            // Dropping the height difference keeps the unit upright while it turns towards the
            // attackers' spawn point.
            toward.y = 0;
            // A squared length of 1e-8 is a distance of 0.0001. At or below that there is no
            // usable direction to normalize, and the unit keeps its rotation.
            if (toward.SqrMagnitude() > 1e-8f)
                unit->SetRotation(engine::Quaternion::LookRotation(toward.Normalized()));
        }
        UnitUiController* label = unit->SetDisplayUi(defenderLabelTemplate);
        if (!label) {
            ReportMissing("unitUiController");
            continue;
        }
        label->ShowFullInfo();
        label->HideAmount();
        // The second number is the whole party's total here, while the label of an own unit gets
        // the owned count.
        label->SetData(model, total);
        label->SetSkin(_target->skin());
    }
}

ABattleController* BattleStartController::locationController() const
{
    return battleController.Get();
}

// Sums the amounts on the own slots. Empty slots and expired references add nothing, so slots with
// 20 and 5 and a third left empty give 25.
int BattleStartController::Placed() const
{
    int placed = 0;
    for (const auto& slot : attackerPositions)
        if (slot && slot->unitModel())
            placed += slot->unitModel()->amount();
    return placed;
}

// Gives 0 without a town, which makes OpenBattleStartUnitPage show its error instead of the page.
int BattleStartController::Owned()
{
    return Models::town() ? vorlApp::models::UnitClass::BATTLE.GetUnitCount() : 0;
}

void BattleStartController::UpdateUiComponents()
{
    const int placed = Placed();
    const int owned = Owned();
    BattleStartHud* hud = _hud.Get();
    if (!hud)
        return;
    // With 50 owned and 20 placed the plate gets 50, 20 and 30. The last number turns negative
    // when the town drops below the placed units, a state in which OnStartBattleClick refuses to
    // send.
    if (hud->ownNamePlate)
        hud->ownNamePlate->SetCounters(owned, placed, owned - placed);
    if (hud->startButton)
        hud->startButton->GetGameObject().SetActive(placed > 0);
}

// Callers use this to keep a unit type to one slot. CurrentFormation keys its maps by type, so a
// second stack of the same type would overwrite the first in the request.
bool BattleStartController::IsTypeAssigned(const std::string& unitType) const
{
    for (const auto& slot : attackerPositions)
        if (slot && slot->unitModel() && slot->unitModel()->type == unitType)
            return true;
    return false;
}

void BattleStartController::OpenBattleStartUnitPage(StartPositionController& slot)
{
    const int owned = Owned();
    if (owned <= 0) {
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("errNoBattleUnits"));
        return;
    }
    // An empty slot needs an unlocked type that stands on no other slot; without one the page
    // would have nothing to select, so it does not open.
    if (!slot.unitModel()) {
        bool anyFree = false;
        if (auto con = Models::con())
            for (const auto& unit : con->battleUnits())
                anyFree = anyFree || (unit.IsUnlocked() && !IsTypeAssigned(unit.type));
        if (!anyFree)
            return;
    }
    // With 50 owned and 50 placed an empty slot does not open the page, but an occupied one still
    // does, so that its stack can be changed or cut.
    const int free = owned - Placed();
    if (free <= 0 && !slot.unitModel())
        return;
    // The page may arrive after the setup or the slot is gone, so both are held weakly; free stays
    // the count at the time of the click.
    engine::WeakRef<BattleStartController> self = this;
    engine::WeakRef<StartPositionController> target = &slot;
    scene::ui::Window::Show<BattleStartUnitPage>(BattleStartUnitPage::TAG, [self, target, free](BattleStartUnitPage* page) {
        if (page && self && target)
            page->SetData(self.Get(), target.Get(), free);
    });
}

void BattleStartController::OnUnitPageSubmit(PositionController& slot, const std::string& unitType, int unitNumber)
{
    // The counters are read from the slots, so the placement has to come first.
    SetUnitToPosition(slot, unitType, unitNumber);
    UpdateUiComponents();
}

void BattleStartController::SetUnitToPosition(PositionController& slot, const std::string& unitType, int n)
{
    UnitController* unit = slot.PlaceOwnUnits(unitType, n, battleController && battleController->view ? &battleController->view->GetCamera() : nullptr);
    if (!unit)
        return;
    const BattleUnitModelPtr& model = slot.unitModel();
    engine::WeakRef<engine::GameObject> face = defenderSpawnPoint;
    // Clearing first leaves a single arrival handler when the same unit is placed again.
    unit->ClearOnDestinationReached();
    unit->AddOnDestinationReached([face](UnitController& arrived) {
        arrived.ClearOnDestinationReached();
        if (!face)
            return;
        engine::Vector3 toward = face->GetTransform().Position() - arrived.GetTransform().Position();
        toward.y = 0;
        if (toward.SqrMagnitude() > 1e-8f)
            arrived.SetRotation(engine::Quaternion::LookRotation(toward.Normalized()));
    });
    UnitUiController* label = unit->SetDisplayUi(attackerLabelTemplate);
    if (!label) {
        vorlApp::core::Debug::LogError("unit ui is not type of BattleStartUnitUi");
        return;
    }
    label->ShowFullInfo();
    label->SetData(model, Owned());
    auto user = Models::user();
    label->SetSkin(user ? user->currentSkin() : std::string());
}

// Collects the own slots into two maps with the same keys: 20 units of a type on the slot with
// rules position 3 give units[type] = 20 and positions[type] = 3. Empty slots are skipped, so an
// empty units map means that nothing is placed.
BattleStartController::Formation BattleStartController::CurrentFormation() const
{
    Formation formation;
    for (const auto& slot : attackerPositions) {
        if (!slot || !slot->unitModel())
            continue;
        formation.units.InsertOrAssign(slot->unitModel()->type, slot->unitModel()->amount());
        // The rules' slot number, not the slot's place in this layout.
        formation.positions.InsertOrAssign(slot->unitModel()->type, slot->con().position);
    }
    return formation;
}

int BattleStartController::DefenderUserID() const
{
    // The cast gives null for a missing profile as well as for one that is no user profile, and
    // both end at -1.
    if (_target)
        if (const auto* user = dynamic_cast<const vorlApp::models::profiles::IUserProfile*>(_target->profile().get()))
            return user->userID();
    return -1;
}

// Builds the request without sending it. With no target the sector and the original battle go in
// as 0 and the defender as -1.
std::shared_ptr<vorlApp::core::actions::StartBattle> BattleStartController::StartRequest(const std::vector<std::string>& boosters) const
{
    const Formation formation = CurrentFormation();
    return std::make_shared<vorlApp::core::actions::StartBattle>(_target ? _target->sectorID() : 0, formation.units, formation.positions,
                                                                 boosters, DefenderUserID(), _target ? _target->originalBattleID() : 0);
}

void BattleStartController::OnStartBattleClick()
{
    // Reset first, so that the early returns below read as NOT_SENT and not as the outcome of an
    // earlier click.
    _lastStart = StartOutcome::NOT_SENT;
    if (!_target || CurrentFormation().units.empty())
        return;
    // The page's limit was taken when it opened, and the town may have lost units since.
    if (Placed() > Owned()) {
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("errUnitsExceedingMax"));
        return;
    }
    // Always a list: [] when no booster is on.
    const std::vector<std::string> boosters = _hud && _hud->booster ? _hud->booster->GetActiveBoosters() : std::vector<std::string>{};
    auto request = StartRequest(boosters);
    if (_hud && _hud->startButton)
        request->SetButton(*_hud->startButton.Get());
    // Set before Run, so that an outcome reported while Run is still going is not overwritten.
    _lastStart = StartOutcome::SENT;
    engine::WeakRef<BattleStartController> self = this;
    // The end comes first on every road; only the answer with the battle makes it a start.
    request->SetOnEnd([self] {
        if (self)
            self->_lastStart = StartOutcome::FAILED;
    });
    request->Run(
        [self](const vorlApp::core::actions::GetBattleInfoResult& result) {
            // ANSWERED tells that the battle came, not that its playback opened: without a current
            // BattleController or a play state no replacement follows.
            if (self)
                self->_lastStart = StartOutcome::ANSWERED;
            BattleController* battles = BattleController::Current();
            if (!battles)
                return;
            if (scene::ViewStatePtr play = battles->GetBattlePlay(std::make_shared<vorlApp::core::actions::GetBattleInfoResult>(result)))
                Transitions::InstantReplace(std::move(play));
        },
        [](const vorlApp::core::actions::GetBattleInfoResult&) { Transitions::BackInstant(); });
}

void BattleStartController::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    Transitions::BackInstant();
}

// Takes the units off both sides but keeps the target, and leaves the counters to the next
// UpdateUiComponents.
void BattleStartController::Clear()
{
    for (const auto& slot : attackerPositions)
        if (slot)
            slot->RemoveUnit();
    for (const auto& slot : defenderPositions)
        if (slot)
            slot->RemoveUnit();
}

void BattleStartController::PrepareForIntro(bool introRunning)
{
    // Stored even when no HUD part is found, since Bind applies a running intro later.
    _introRunning = introRunning;
    // Before the setup first showed, the HUD part it will bind.
    BattleStartHud* hud = _hud ? _hud.Get() : BattleStartHud::Current();
    if (hud)
        ApplyIntroMode(*hud);
}

void BattleStartController::ApplyIntroMode(BattleStartHud& hud) const
{
    // The close button is only made inert during the intro, while the booster bar is switched off
    // altogether.
    if (hud.closeButton)
        hud.closeButton->SetInteractable(!_introRunning);
    if (hud.booster)
        hud.booster->GetGameObject().SetActive(!_introRunning);
    if (hud.introUserOverlay)
        hud.introUserOverlay->SetActive(_introRunning);
}

// Sets the start button directly, whatever is placed; the next UpdateUiComponents goes by the
// placed count again. Unlike PrepareForIntro, it does nothing until a HUD part is bound.
void BattleStartController::EnableFightOverlay(bool active)
{
    BattleStartHud* hud = _hud.Get();
    if (!hud)
        return;
    if (hud->startButton)
        hud->startButton->GetGameObject().SetActive(active);
    if (hud->introFightOverlay)
        hud->introFightOverlay->SetActive(active);
}

void BattleStartController::PlaceStartButton(std::optional<float> y, bool moveIntroFightOverlay)
{
    BattleStartHud* hud = _hud ? _hud.Get() : BattleStartHud::Current();
    if (!hud || !hud->startButton)
        return;
    auto* rect = hud->startButton->GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    engine::Vector2 at = rect->AnchoredPosition();
    // Only the height changes: from (40, -60) a y of 120 gives (40, 120), and no value brings back
    // templateStartButtonY.
    at.y = y.value_or(hud->templateStartButtonY);
    rect->SetAnchoredPosition(at);
    // The overlay takes over the button's whole anchored position, x included.
    if (moveIntroFightOverlay && hud->introFightOverlay)
        if (auto* overlay = hud->introFightOverlay->GetComponent<engine::RectTransform>())
            overlay->SetAnchoredPosition(at);
}

} // namespace battle
