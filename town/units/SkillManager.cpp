/*
 * Edits unit training on a local copy and sends it to the server only on save. Picking a unit card
 * enables the editor, and the step buttons share one edit routine that changes a skill in the
 * copy, recounts the free points and redraws. Town change events bring the server's state back:
 * they renew prices and buttons and, when points were spent or no copy exists yet, replace the
 * copy. Resets are requested directly when they cost no coins, otherwise after a confirmation. The
 * saved training is the floor of an edit.
 */
#include "town/units/SkillManager.h"

#include <algorithm>
#include <cmath>

#include "core/BuyAndStart.h"
#include "core/actions/TownRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "town/CoinPurchase.h"
#include "town/units/TrainingUnit.h"
#include "town/units/UnitDisplay.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::town {
namespace {

using models::Localization;
using scene::ui::StringExtensions;
using Skills = models::Town::UnitTraining;

// Takes the place of a unit type in Reset and OnResetDone, and goes to the reset requests as it
// is.
constexpr const char* RESET_ALL = "all";

// Returns a reference so that Edit can read and write a skill through one selector.
int& ValueOf(Skills& training, SkillManager::Skill skill)
{
    switch (skill) {
    case SkillManager::Skill::Power:
        return training.power;
    case SkillManager::Skill::Health:
        return training.health;
    case SkillManager::Skill::MedEvac:
        break;
    }
    return training.medEvac;
}

int MaxOf(SkillManager::Skill skill)
{
    auto con = models::Models::con();
    // Without constants the limit is 0; Edit lifts it to the saved value, so the skill then can't
    // be changed.
    if (!con)
        return 0;
    switch (skill) {
    case SkillManager::Skill::Power:
        return con->game.maxSkillPower;
    case SkillManager::Skill::Health:
        return con->game.maxSkillHealth;
    case SkillManager::Skill::MedEvac:
        break;
    }
    return con->game.maxSkillMedEvac;
}

std::string SkillText(int value)
{
    return value >= 1 ? "+" + std::to_string(value) + "%" : "--";
}

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get())
        t->SetText(value);
}

void SetShown(scene::ui::UpgradeButton2* button, scene::ui::UpgradeResource* costs, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
    if (costs)
        costs->GetGameObject().SetActive(shown);
}

} // namespace

// A missing town or an untrained type gives default skills, which spares callers a null check.
Skills SkillManager::Saved(const std::string& type)
{
    auto town = models::Models::town();
    const Skills* saved = town ? town->training.Find(type) : nullptr;
    return saved ? *saved : Skills{};
}

void SkillManager::Start()
{
    SetText(pointsHintCaption, Localization::Get("training.points.hint",
        {"building", StringExtensions::Color(Localization::Get("building.gym.name"), StringExtensions::BLUE)}));
}

void SkillManager::OnEnable()
{
    _townChanged = models::Town::Changed.Add([this] { OnTownChange(); });
}

void SkillManager::OnDisable()
{
    _townChanged.Reset();
}

void SkillManager::CopyTraining()
{
    auto town = models::Models::town();
    // Drops all unsaved edits, and leaves an empty but present copy when there is no town.
    _training.emplace();
    if (town)
        for (const auto& [type, training] : town->training)
            _training->InsertOrAssign(type, training.Clone());
}

void SkillManager::RecountFreePoints()
{
    auto town = models::Models::town();
    int unsaved = 0;
    // Counted per type and never negative, so a type below its saved total can't lend points to
    // another. With 10 free in the town, one type at 8 over a saved 5 and another at 4 under a
    // saved 6, the unsaved points are 3 + 0 and 7 remain.
    if (_training)
        for (const auto& [type, training] : *_training)
            unsaved += std::max(0, training.total() - Saved(type).total());
    _freePoints = std::max(0, (town ? town->trainingPointsFree() : 0) - unsaved);
}

void SkillManager::OnTownChange()
{
    auto town = models::Models::town();
    if (!town)
        return;
    const int free = town->trainingPointsFree();
    // Fewer free points: the server spent them (a save), and its training replaces the edits.
    if (!_training || free < _baseFreePoints)
        CopyTraining();
    // Stored after the comparison, as the mark for the next event. With 10 stored, an event with 7
    // replaces the copy, while one with 12 keeps the edits and just offers more points.
    _baseFreePoints = free;
    RecountFreePoints();
    RedrawFreePoints();
    RefreshPrices();
    RedrawButtons();
    RefreshNavigation();
}

// Adds the type on first use with its saved values, so merely looking at a unit doesn't make the
// copy dirty. The pointer leads into the copy and must not be kept across CopyTraining, which
// destroys the old one.
Skills* SkillManager::WorkingEntry(const std::string& type)
{
    if (!_training)
        return nullptr;
    if (Skills* entry = _training->Find(type))
        return entry;
    return &_training->InsertOrAssign(type, Saved(type));
}

void SkillManager::Enable(TrainingUnit& navItem)
{
    _navigationItem = &navItem;
    _currentUnitType = navItem.type;
    _selected = true;
    if (engine::GameObject* cover = disabler.Get())
        cover->SetActive(false);
    // Before the first town event there is no working copy, so the display is left as it was.
    if (UnitDisplay* display = unitDisplay.Get())
        if (Skills* entry = WorkingEntry(navItem.type))
            display->Enable(navItem.type, *entry);
    if (engine::CanvasGroup* group = skills.Get())
        group->SetAlpha(1);
    for (auto* button : {powerUp.Get(), powerDown.Get(), healthUp.Get(), healthDown.Get(), medEvacUp.Get(), medEvacDown.Get()})
        if (button)
            button->SetInteractable(true);
    RedrawSkills();
    RedrawButtons();
}

void SkillManager::Disable()
{
    // Only the flag is cleared. The last unit type stays known, so Edit is refused while reverting
    // or resetting that unit still has a target.
    _selected = false;
    if (engine::GameObject* cover = disabler.Get())
        cover->SetActive(true);
    if (engine::CanvasGroup* group = skills.Get())
        group->SetAlpha(0.4f);
    if (UnitDisplay* display = unitDisplay.Get())
        display->Disable();
    for (const auto* text : {&powerDisplay, &healthDisplay, &medEvacDisplay})
        SetText(*text, "--");
    for (auto* button : {powerUp.Get(), powerDown.Get(), healthUp.Get(), healthDown.Get(), medEvacUp.Get(), medEvacDown.Get()})
        if (button)
            button->SetInteractable(false);
    RedrawButtons();
}

// Wraps around: at the maximum, or with no points left, the next step returns to the saved value.
// From a saved 3 with 2 free points and a maximum of 10 the steps are 4, 5, then 3 again.
int SkillManager::Up(int value, int minValue, int maxValue) const
{
    if (_freePoints != 0 && value != maxValue)
        return value + 1;
    return minValue;
}

// The counterpart of Up: stepping down from the saved value jumps to the highest one the points
// can pay. A saved 3 with 2 free points gives 5, or 4 if the maximum is 4.
int SkillManager::Down(int value, int minValue, int maxValue) const
{
    if (value == minValue)
        return std::min(minValue + _freePoints, maxValue);
    return value - 1;
}

void SkillManager::Edit(Skill skill, bool up)
{
    scene::sound::Sound::BUTTON.Play();
    if (!_selected || !_currentUnitType)
        return;
    Skills* entry = WorkingEntry(*_currentUnitType);
    if (!entry)
        return;
    Skills saved = Saved(*_currentUnitType);
    // Refers into the working copy, so assigning to it is the edit itself; the recount in
    // MaybeRefresh relies on that having happened.
    int& value = ValueOf(*entry, skill);
    const int minValue = ValueOf(saved, skill);
    // A saved value above the limit becomes the limit, which keeps the range valid: saved 12 with
    // a limit of 10 allows just 12.
    const int maxValue = std::max(MaxOf(skill), minValue);
    const int oldValue = value;
    // Never below what the server holds, even for a working value that was.
    value = std::max(minValue, up ? Up(value, minValue, maxValue) : Down(value, minValue, maxValue));
    MaybeRefresh(oldValue, value);
}

void SkillManager::MaybeRefresh(int oldValue, int newValue)
{
    // A step can end where it began, for example with no free points at the saved value; nothing
    // needs redrawing then.
    if (oldValue == newValue)
        return;
    scene::sound::Sound::BUTTON.Play();
    RecountFreePoints();
    RedrawDisplay();
    RedrawFreePoints();
    RedrawButtons();
}

bool SkillManager::IsDirty() const
{
    if (!_training)
        return false;
    // Compares values, not presence: an entry equal to the saved training doesn't count as a
    // change.
    for (const auto& [type, training] : *_training)
        if (training != Saved(type))
            return true;
    return false;
}

void SkillManager::RedrawSkills()
{
    if (!_selected || !_currentUnitType || !_training)
        return;
    const Skills* entry = _training->Find(*_currentUnitType);
    const Skills working = entry ? *entry : Saved(*_currentUnitType);
    SetText(powerDisplay, SkillText(working.power));
    SetText(healthDisplay, SkillText(working.health));
    SetText(medEvacDisplay, SkillText(working.medEvac));
}

void SkillManager::RedrawDisplay()
{
    RedrawSkills();
    if (!_currentUnitType || !_training)
        return;
    const Skills* entry = _training->Find(*_currentUnitType);
    const Skills working = entry ? *entry : Saved(*_currentUnitType);
    // The card in the navigation shows the working values even when the editor is disabled; the
    // large display needs a selection.
    if (TrainingUnit* card = _navigationItem.Get())
        card->Refresh(working);
    if (UnitDisplay* display = unitDisplay.Get(); display && _selected)
        if (TrainingUnit* large = display->unit.Get())
            large->Refresh(working);
}

void SkillManager::RedrawFreePoints()
{
    SetText(freePoints, Localization::Get("training.points.free", {"points", StringExtensions::Color(std::to_string(_freePoints), StringExtensions::GREEN)}));
}

void SkillManager::RedrawButtons()
{
    if (engine::Button* save = saveButton.Get())
        save->SetInteractable(IsDirty());
    auto town = models::Models::town();
    // Both resets depend on what the server holds, so unsaved points alone don't bring them up.
    SetShown(resetAllButton.Get(), resetAllCosts.Get(), town && town->HasTrainingPointsSpent());
    SetShown(resetUnitButton.Get(), resetUnitCosts.Get(), _currentUnitType && Saved(*_currentUnitType).total() > 0);
}

void SkillManager::RefreshPrices()
{
    auto town = models::Models::town();
    if (!town)
        return;
    const double moneyPerHour = core::BuyAndStart::GetMoneyPerHour();
    // Four hours of income for one unit and ten for all, rounded down: 10.25 an hour gives 41 and
    // 102.
    _resetUnitMoney = static_cast<std::int32_t>(std::floor(moneyPerHour * 4));
    _resetAllMoney = static_cast<std::int32_t>(std::floor(moneyPerHour * 10));
    if (scene::ui::UpgradeResource* costs = resetUnitCosts.Get())
        costs->SetValues(_resetUnitMoney, town->wares.money());
    if (scene::ui::UpgradeResource* costs = resetAllCosts.Get())
        costs->SetValues(_resetAllMoney, town->wares.money());
    if (scene::ui::UpgradeButton2* button = resetUnitButton.Get()) {
        button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
        button->SetLabel(Localization::Get("resetTraining.unit"));
    }
    if (scene::ui::UpgradeButton2* button = resetAllButton.Get()) {
        button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
        button->SetLabel(Localization::Get("resetTraining.all"));
    }
    // Kept until the next town change; Reset works with these stored prices instead of computing
    // its own.
    _resetUnitCoins = core::BuyAndStart::GetCoinsForMoney(_resetUnitMoney);
    _resetAllCoins = core::BuyAndStart::GetCoinsForMoney(_resetAllMoney);
}

void SkillManager::RefreshNavigation()
{
    // Draws the saved values, not the working ones; RedrawDisplay is what puts edits on the
    // current card.
    for (const auto& weak : navigation)
        if (TrainingUnit* card = weak.Get())
            card->Refresh(Saved(card->type));
}

void SkillManager::OnRevertUnitClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_currentUnitType || !_training)
        return;
    // A type without an entry already reads as its saved training, so none is added.
    if (_training->Contains(*_currentUnitType))
        _training->InsertOrAssign(*_currentUnitType, Saved(*_currentUnitType));
    RecountFreePoints();
    RedrawDisplay();
    RedrawFreePoints();
    RedrawButtons();
}

void SkillManager::OnRevertAllClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Overwrites the entries in place, which makes the unsaved points 0 in the recount that
    // follows.
    if (_training)
        for (auto& [type, training] : *_training)
            training = Saved(type);
    RecountFreePoints();
    RedrawFreePoints();
    RedrawButtons();
    Disable();
    RefreshNavigation();
}

void SkillManager::OnSaveButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto town = models::Models::town();
    if (!_training || !town)
        return;
    // The town's unit types in its order, then the types the player trained first.
    WorkingCopy params;
    // The whole training is sent, not just the changes: types without a working entry go along
    // with their saved values.
    for (const auto& [type, saved] : town->training)
        params.InsertOrAssign(type, _training->Find(type) ? *_training->Find(type) : saved);
    // A type the town doesn't have is sent only if it holds points, which leaves out units that
    // were merely looked at.
    for (const auto& [type, training] : *_training)
        if (!params.Contains(type) && training.total() > 0)
            params.InsertOrAssign(type, training);
    // The callback only redraws. The copy is replaced in OnTownChange, once the town reports fewer
    // free points.
    std::make_shared<core::actions::SetTraining>(params)->Run([this](const core::actions::DefaultResult&) {
        RedrawDisplay();
        RefreshNavigation();
        RedrawButtons();
    });
}

void SkillManager::OnResetUnitClick()
{
    if (_currentUnitType)
        Reset(*_currentUnitType);
}

void SkillManager::OnResetAllClick()
{
    Reset(RESET_ALL);
}

void SkillManager::Reset(const std::string& resetType)
{
    const bool all = resetType == RESET_ALL;
    scene::ui::UpgradeButton2* button = all ? resetAllButton.Get() : resetUnitButton.Get();
    // The button is locked while its reset runs: a second tap buys nothing twice.
    if (button && !button->Interactable())
        return;
    scene::sound::Sound::BUTTON.Play();
    const std::int32_t coins = all ? _resetAllCoins : _resetUnitCoins;
    auto done = [this, resetType](const core::actions::DefaultResult&) { OnResetDone(resetType); };
    // Held weakly because the button may be gone by the time the player answers the dialog.
    engine::WeakRef<scene::ui::UpgradeButton2> locked = button;
    // No coins needed, so the request runs at once without a dialog.
    if (coins <= 0) {
        auto request = std::make_shared<core::actions::BuyTrainingReset>(resetType);
        if (button)
            request->SetButton(*button);
        request->Run(done);
        return;
    }
    auto town = models::Models::town();
    const std::int32_t money = all ? _resetAllMoney : _resetUnitMoney;
    // Names the money that is missing, not the full price: a reset for 1000 with 400 in the town
    // shows 600.
    const std::string message =
        Localization::Get("buyAndStart.training.resources", {"num", CoinPurchase::N0(money - (town ? town->wares.money() : 0))}) + "\n" +
        Localization::Get("buy.confirm.text", {"price", CoinPurchase::N0(coins)});
    scene::ui::Dialog::ConfirmBuy(coins, [resetType, done, locked] {
        auto request = std::make_shared<core::actions::BuyAndStartTrainingReset>(resetType);
        if (scene::ui::UpgradeButton2* b = locked.Get())
            request->SetButton(*b);
        request->Run(done);
    }, Localization::Get("buyAndStart.training.title"), message);
}

// A reset gives points back, so the free points rise and OnTownChange keeps the old copy; the
// reset values have to be taken over here. Resetting all replaces the whole copy, unsaved edits
// included, while a single reset leaves the edits of other units alone.
void SkillManager::OnResetDone(const std::string& resetType)
{
    if (!_training)
        return;
    if (resetType == RESET_ALL) {
        CopyTraining();
        RefreshNavigation();
    } else if (_training->Contains(resetType)) {
        _training->InsertOrAssign(resetType, Saved(resetType));
    }
    RecountFreePoints();
    RedrawDisplay();
    RedrawFreePoints();
    RedrawButtons();
}

} // namespace vorlApp::town
