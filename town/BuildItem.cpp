/*
 * Fills and refreshes one construction row from the current town. Init subscribes to town changes,
 * and for production buildings to ware changes as well, then draws once; DeInit ends the
 * subscriptions and the timer. A town change copies the row's building into _model and redraws the
 * whole row through Refresh and Draw, while a ware change redraws just the bar through
 * SetAdditionalInfo. Draw settles on one outcome in a fixed order: locked shop, missing
 * requirement, upgradable, job running, maximum level. A running job also registers a timer that
 * feeds OnSecondTick.
 */
#include "town/BuildItem.h"

#include <cmath>
#include <exception>

#include "base/Debug.h"
#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/UnitClass.h"
#include "models/Wares.h"
#include "town/BuildingPurchase.h"
#include "town/BuildingTexts.h"
#include "town/PageParts.h"
#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudActions.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::town {
namespace {

using models::Localization;
using models::Models;

// Halves go to the even neighbour (the default rounding mode).
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

std::string CurrentOfMax(double current, double max)
{
    return BuildingTexts::N0(current) + " | " + BuildingTexts::N0(max);
}

} // namespace

// The match is exact and case-sensitive. The result also decides in Init whether the row follows
// the wares, so moving a type into or out of PRODUCTION changes its subscriptions as well as its
// bar.
std::optional<BuildItem::BarKind> BuildItem::BarOf(std::string_view type)
{
    if (type == "barracks")
        return BarKind::BATTLE_UNITS;
    if (type == "defense")
        return BarKind::DEFENSE_UNITS;
    if (type == "gym")
        return BarKind::TRAINING_POINTS;
    if (type == "wall")
        return BarKind::WALL;
    if (type == "energy")
        return BarKind::ENERGY;
    for (std::string_view storage : {"moneyDepot", "whisky", "bubbly", "schnaps", "beer"})
        if (type == storage)
            return BarKind::STORAGE;
    for (std::string_view production : {"pizza", "betwin", "butcher", "hotel", "export", "variete", "veggie"})
        if (type == production)
            return BarKind::PRODUCTION;
    return std::nullopt;
}

void BuildItem::Init(const std::string& buildingType)
{
    _type = buildingType;
    // While the flag is set both change handlers return at once, so a callback during subscribing
    // draws nothing. The explicit OnTownChanged below then does the first draw, after the flag is
    // cleared.
    _initializing = true;
    _townChanged = models::Town::Changed.Add([this] { OnTownChanged(); });
    _hasBuildingWares = BarOf(_type) == BarKind::PRODUCTION;
    if (_hasBuildingWares)
        _waresChanged = models::Wares::Changed.Add([this] { OnWaresChanged(); });
    _initializing = false;
    OnTownChanged();
}

void BuildItem::DeInit()
{
    _townChanged.Reset();
    _waresChanged.Reset();
    _timer.Reset();
}

void BuildItem::OnTownChanged()
{
    if (_initializing)
        return;
    auto town = Models::town();
    const models::Town::Building* building = town ? town->buildings.Find(_type) : nullptr;
    // No town at all and a town without this building end the same way: model and timer are
    // dropped and the row is hidden. The subscription stays, so a later town that lists the
    // building shows the row again.
    if (!building) {
        // An already hidden row is not logged again, so repeated town changes without the building
        // give one warning and not one per change.
        if (GetGameObject().ActiveSelf())
            core::Debug::LogWarning("construction: the town does not list \"" + _type + "\"; its row is hidden");
        _model.reset();
        _timer.Reset();
        GetGameObject().SetActive(false);
        return;
    }
    // The row keeps its own copy, which ware changes and button clicks use later without looking
    // the building up again.
    _model = *building;
    GetGameObject().SetActive(true);
    Refresh();
}

void BuildItem::OnWaresChanged()
{
    // Without a model the row is hidden and there is no level or effect to draw a bar from.
    if (_initializing || !_model)
        return;
    try {
        SetAdditionalInfo();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "construction row \"" + _type + "\"");
    }
}

// An exception ends the drawing of this row alone: it is logged with the building type and does
// not reach the caller. Whatever Draw had set before the throw stays on screen.
void BuildItem::Refresh()
{
    try {
        Draw();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "construction row \"" + _type + "\"");
    }
}

void BuildItem::Draw()
{
    // The old countdown goes first, because several paths below return without registering a new
    // one and would otherwise leave it ticking.
    _timer.Reset();
    if (!_model)
        return;
    auto town = Models::town();
    if (!town)
        return;
    const models::Town::Building& building = *_model;
    const models::constants::Building con = building.GetCon();
    const models::Town::NextEntry* next = town->GetNextBuilding(building.type);

    if (auto* picture = image.Get())
        picture->SetSprite(con.image);
    PageParts::SetText(titleText.Get(), building.GetName());
    PageParts::SetText(levelText.Get(), Localization::Get("level") + " " + BuildingTexts::LevelAndMax(building.level, con.maxLevel));
    if (auto* price = money.Get())
        price->SetValues(building.upgradeCosts.money(), town->wares.money());
    if (auto* duration = time.Get())
        duration->SetTime(building.upgradeDuration);
    // Has to run before the lock check below, since it can switch the bar on and a locked shop
    // switches it off again.
    SetAdditionalInfo();
    const std::optional<std::string> missing = BuildingTexts::MissingRequirement(building, *town);

    // Common starting point for the outcomes below: no job display, costs visible, no lock. Rows
    // are redrawn in place, so without this reset parts of an earlier outcome, such as the
    // countdown of a finished job, would remain.
    PageParts::SetActive(countdown.Get(), false);
    PageParts::SetActive(upgradeImage.Get(), false);
    PageParts::SetActive(upgradeText.Get(), false);
    PageParts::SetActive(costsContainer.Get(), true);
    PageParts::SetActive(lockPane.Get(), false);

    if (BuildingTexts::IsShopLocked(building.type)) {
        PageParts::SetActive(additional.Get(), false);
        PageParts::SetActive(costsContainer.Get(), false);
        PageParts::SetActive(lockPane.Get(), true);
        return;
    }
    // A missing requirement comes before the upgrade and job checks, so it hides the button and
    // greys the picture whatever those would say. The costs stay visible.
    if (missing) {
        PageParts::SetActive(btnUpgrade.Get(), false);
        SetGrey(true);
        PageParts::SetActive(requirementText.Get(), true);
        PageParts::SetText(requirementText.Get(), *missing);
        return;
    }
    // The note for the maximum level is set before the job check, so a building at its maximum
    // shows it even while a job is listed.
    const bool atMax = building.level >= con.maxLevel;
    PageParts::SetActive(requirementText.Get(), atMax);
    if (atMax)
        PageParts::SetText(requirementText.Get(), Localization::Get("maxLevelReached"));
    PageParts::SetActive(btnUpgrade.Get(), true);
    SetGrey(false);

    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (town->MayUpgrade(building)) {
        if (button) {
            button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
            button->SetLabel(Localization::Get("building.upgrade"));
        }
        return;
    }
    if (next) {
        // Copied before the first OnSecondTick, which returns without a next entry, and kept as a
        // member because the timer calls back after this method has returned and its local pointer
        // is gone.
        _nextBuilding = *next;
        if (button) {
            button->SetStyle(scene::ui::UpgradeButton2::Style::COINS);
            button->SetLabel(Localization::Get("building.complete"));
        }
        // Fills in countdown and percentage directly, so the texts are current before the timer's
        // first call. Remaining time is measured against the server's clock.
        OnSecondTick(engine::ToSeconds(next->dtEnd - App::ServerNow()));
        _timer = core::TimerController::RegisterTimer(next->dtEnd, [this](double remaining) { OnSecondTick(remaining); }, 1);
        PageParts::SetActive(costsContainer.Get(), false);
        PageParts::SetActive(countdown.Get(), true);
        PageParts::SetActive(upgradeImage.Get(), true);
        PageParts::SetActive(upgradeText.Get(), true);
        return;
    }
    if (atMax) {
        PageParts::SetActive(btnUpgrade.Get(), false);
        PageParts::SetActive(costsContainer.Get(), false);
        return;
    }
    // Reached when nothing is missing, no upgrade is allowed, no job is listed and the level is
    // still below the maximum. The two values are logged to show which combination led here.
    core::Debug::LogError("level = " + std::to_string(building.level) + ", maxLevel = " + std::to_string(con.maxLevel));
}

void BuildItem::SetAdditionalInfo()
{
    const std::optional<BarKind> kind = BarOf(_type);
    auto town = Models::town();
    // Types without a bar end here, as does a row with no town or no model.
    if (!kind || !town || !_model) {
        PageParts::SetActive(additional.Get(), false);
        return;
    }
    const models::Town::Building& building = *_model;
    switch (*kind) {
    case BarKind::BATTLE_UNITS: {
        const double current = models::UnitClass::BATTLE.GetUnitCount();
        const double max = models::UnitClass::BATTLE.GetMaxUnitCount();
        // The warning colour means that units can still be recruited, not that the quarters are
        // full.
        SetAdditional(current, max, CurrentOfMax(current, max), models::UnitClass::BATTLE.GetRecruitableUnitCount() > 0);
        return;
    }
    case BarKind::DEFENSE_UNITS: {
        const double max = models::UnitClass::DEFENSE.GetMaxUnitCount();
        // Current and maximum are the same number, so this bar is drawn full and its text shows
        // the capacity alone.
        SetAdditional(max, max, BuildingTexts::N0(max), false);
        return;
    }
    case BarKind::TRAINING_POINTS: {
        const std::int32_t spent = town->trainingPointsSpent();
        const std::int32_t total = town->trainingPointsTotal();
        // Warns while points are left to spend: 3 of 5 spent gives "3 | 5" in the warning colour,
        // 5 of 5 the default one.
        SetAdditional(spent, total, std::to_string(spent) + " | " + std::to_string(total), spent < total);
        return;
    }
    case BarKind::WALL: {
        const models::constants::Building* wall = Models::con() ? Models::con()->buildings.Find("wall") : nullptr;
        // The bar runs up to the wall's maximum level from the constants, or to 0 when they are
        // not loaded or have no wall.
        const double max = wall ? wall->maxLevel : 0;
        // Only the bar is rounded, the text keeps the fraction. An effect of 12.5 fills the bar to
        // 12, the even neighbour, while the text still shows the half.
        SetAdditional(RoundHalfEven(building.primaryEffect), max,
            "+" + engine::Culture::Current().FormatNumber(building.primaryEffect, "G") + "%", false);
        return;
    }
    case BarKind::ENERGY: {
        const float level = town->GetEnergyLevel();
        // The level is a fraction and the bar a percentage: 0.75 fills it to 75. The warning uses
        // the unrounded level, and a float 0.9 widens to about 0.89999998, so it still warns
        // although the bar stands at 90.
        SetAdditional(RoundHalfEven(level * 100.0), 100, BuildingTexts::P0(level), IsEnergyWarning(level));
        return;
    }
    case BarKind::STORAGE: {
        const std::string resource = building.GetCon().resource;
        const double current = town->wares[resource];
        const double max = town->maxWares[resource];
        // A full store warns, and so does one above its limit: 500 of 500 is already a warning,
        // 499 is not.
        SetAdditional(current, max, CurrentOfMax(current, max), current >= max);
        return;
    }
    case BarKind::PRODUCTION: {
        auto wares = Models::wares();
        const models::Wares::BuildingWares* store = wares ? wares->buildings.Find(_type) : nullptr;
        // Wares may be absent or may not list this building; the bar then stays hidden until a
        // later ware or town change finds an entry.
        if (!store) {
            PageParts::SetActive(additional.Get(), false);
            return;
        }
        SetAdditional(store->wares, store->maxWares, CurrentOfMax(store->wares, store->maxWares), store->wares >= store->maxWares);
        return;
    }
    }
}

void BuildItem::SetAdditional(double current, double max, const std::string& text, bool isWarning)
{
    engine::Slider* bar = additional.Get();
    if (!bar)
        return;
    // A building at level 0 has its bar hidden, yet values and text are still written.
    bar->GetGameObject().SetActive(_model && _model->level > 0);
    bar->SetMaxValue(static_cast<float>(max));
    bar->SetValue(static_cast<float>(current));
    bar->SetFillColor(isWarning ? _warningColor : _defaultColor);
    PageParts::SetText(additionalInfo.Get(), text);
}

void BuildItem::SetGrey(bool grey)
{
    // A null material takes the greyscale off again.
    if (auto* picture = image.Get())
        picture->SetMaterial(grey ? engine::UiMaterial::Greyscale() : nullptr);
}

void BuildItem::OnSecondTick(double remaining)
{
    if (!_nextBuilding)
        return;
    // Progress is the elapsed share of the job: with 200 seconds in total and 50 remaining, 1 - 50
    // / 200 gives 0.75. A job without a positive length skips the percentage, which avoids
    // dividing by zero, but still updates the countdown.
    const double total = engine::ToSeconds(_nextBuilding->dtEnd - _nextBuilding->dtStart);
    if (total > 0)
        PageParts::SetText(upgradeText.Get(), BuildingTexts::P0(1 - remaining / total));
    PageParts::SetText(countdown.Get(), core::Utilities::FormatTime(remaining));
}

void BuildItem::OnUpgradeButtonClick()
{
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    // Upgrading and completing a running job share this call; the button's style does not pick a
    // different path here.
    if (_model && button)
        BuildingPurchase::PurchaseBuildingUpgrade(*_model, *button, ClickSound::Play);
}

void BuildItem::OnLockPaneClick()
{
    // The construction overlay slides out before the window opens. The window is requested even
    // when there is no overlay, under a name built from the type, so "pizza" would give
    // "outpost.pizza".
    if (auto* overlay = scene::ui::OverlayController::Current())
        if (scene::ui::Build* build = overlay->build.Get())
            build->SlideOut();
    scene::ui::HudActions::ShowWindow("outpost." + _type);
}

} // namespace vorlApp::town
