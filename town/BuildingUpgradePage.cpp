/*
 * Shows one building with its effect, requirement, costs and running upgrade. Open gives the page
 * its type, and while the page is enabled a model listener redraws it. Draw reads the town anew
 * each time and, for a running job that leaves no further upgrade open, registers a timer whose
 * ticks rewrite just the countdown and the percentage. A tap on the button looks the building up
 * again and leaves the decision to BuildingPurchase.
 */
#include "town/BuildingUpgradePage.h"

#include <cmath>
#include <exception>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/UnitClass.h"
#include "models/Wares.h"
#include "town/BuildingPurchase.h"
#include "town/BuildingTexts.h"
#include "town/PageParts.h"
#include "ui/Window.h"
#include "ui/hud/HudActions.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::town {
namespace {

using models::Localization;
using models::Models;

void SetSprite(engine::Image* image, const models::Picture& picture)
{
    if (image)
        image->SetSprite(picture);
}

// Plain numbers, as the bar writes its value and maximum.
std::string Plain(double value)
{
    return engine::Culture::Current().FormatNumber(value, "G");
}

} // namespace

void BuildingUpgradePage::Open(const std::string& buildingType)
{
    // The type is captured by value, so the callback does not depend on the caller's string.
    scene::ui::Window::Show<BuildingUpgradePage>(TAG, [buildingType](BuildingUpgradePage* page) {
        if (page)
            page->type = buildingType;
    });
}

std::string BuildingUpgradePage::GetTitle() const
{
    return Localization::Get("building." + type + ".name");
}

void BuildingUpgradePage::OnEnable()
{
    // The second model is included because the storage effect takes its trade prices from it.
    _models = Models::AddListener(Models::Types::town | Models::Types::all, [this] { Refresh(); });
}

void BuildingUpgradePage::OnDisable()
{
    _models.Reset();
    // A countdown left running would tick a hidden page.
    _countdownTimer.Reset();
}

void BuildingUpgradePage::Refresh()
{
    // Catches the unknown building thrown by Draw and the unknown resource thrown by TradePrice,
    // so that neither reaches the model's notification. What was drawn before the exception stays
    // on the page.
    try {
        Draw();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "building upgrade page of \"" + type + "\"");
    }
}

void BuildingUpgradePage::Draw()
{
    auto town = Models::town();
    if (!town)
        return;
    // A missing town ends the draw quietly, while a town without this building is treated as an
    // error.
    const models::Town::Building* found = town->buildings.Find(type);
    if (!found)
        throw KeyNotFoundException("the town has no building \"" + type + "\"");
    const models::Town::Building building = *found;
    const models::constants::Building con = building.GetCon();
    const models::Town::NextEntry* next = town->GetNextBuilding(type);

    SetSprite(buildingImage.Get(), con.image);
    PageParts::SetText(level.Get(), Localization::Get("buildingUpgrade.level") + ": " + BuildingTexts::LevelAndMax(building.level, con.maxLevel));
    DrawEffect(*town, building);

    PageParts::SetActive(unlockHint.Get(), false);
    // For shops the outpost lock replaces the building requirements, so their container is hidden
    // even if a requirement is unmet.
    if (BuildingTexts::IsShop(type)) {
        PageParts::SetActive(unlockHint.Get(), BuildingTexts::IsShopLocked(type));
        PageParts::SetActive(requirementContainer.Get(), false);
    } else {
        const std::optional<std::string> missing = BuildingTexts::MissingRequirement(building, *town);
        if (missing)
            PageParts::SetText(requirementText.Get(), *missing);
        PageParts::SetActive(requirementContainer.Get(), missing.has_value());
    }

    // The title names the level being paid for: at level 4 of 10 it says 5. At the maximum its
    // text is not rewritten, as the title is hidden further down.
    const bool belowMax = building.level < con.maxLevel;
    if (belowMax)
        PageParts::SetText(costsTitle.Get(), Localization::Get("costs") + " " + Localization::Get("titleLevel") + " " + std::to_string(building.level + 1));
    PageParts::SetText(description.Get(), building.GetDescription());
    if (auto* duration = time.Get())
        duration->SetTime(building.upgradeDuration);
    if (auto* price = money.Get())
        price->SetValues(building.upgradeCosts.money(), town->wares.money());

    const bool mayUpgrade = town->MayUpgrade(building);
    const bool runs = next != nullptr;
    // The button serves two purposes, starting an upgrade or completing the running one, so either
    // condition shows it. During a job from level 9 to 10 neither costs nor the maximum hint
    // appear; at level 10 of 10 without a job just the hint does.
    PageParts::SetActive(btnUpgrade.Get(), runs || mayUpgrade);
    PageParts::SetActive(maxLevelHint.Get(), !belowMax);
    PageParts::SetActive(costsTitle.Get(), !runs && belowMax);
    PageParts::SetActive(costsContainer.Get(), !runs && belowMax);
    PageParts::SetActive(countdown.Get(), runs);
    PageParts::SetActive(upgradeImage.Get(), runs);
    PageParts::SetActive(upgradeText.Get(), runs);

    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (mayUpgrade) {
        if (button) {
            button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
            button->SetLabel(Localization::Get("building.upgrade"));
        }
    } else if (runs) {
        if (button) {
            button->SetStyle(scene::ui::UpgradeButton2::Style::COINS);
            button->SetLabel(Localization::Get("building.complete"));
        }
        const engine::DateTime end = next->dtEnd;
        // The previous timer is released first, since each redraw during a job comes through here
        // and registers a new one.
        _countdownTimer.Reset();
        _countdownTimer = core::TimerController::RegisterTimer(end, [this](double remaining) { OnSecondTick(remaining); }, 1);
        // Ticks once at once, so the texts are right before the timer's first second has passed.
        // The remaining time is measured against the server's clock, not the device's.
        OnSecondTick(engine::ToSeconds(end - App::ServerNow()));
    }
}

// Starts from a shown text line and a hidden bar; the branch for the building's class then hides
// the line or brings up the bar as needed. At level 0 there is no effect, and both stay hidden.
void BuildingUpgradePage::DrawEffect(const models::Town& town, const models::Town::Building& building)
{
    PageParts::SetActive(defaultEffect.Get(), true);
    PageParts::SetActive(storageEffect.Get(), false);
    if (building.level <= 0) {
        PageParts::SetActive(defaultEffect.Get(), false);
        return;
    }
    const models::constants::Building con = building.GetCon();
    auto line = [this](const models::Picture& icon, const std::string& text) {
        SetSprite(defaultEffectIcon.Get(), icon);
        PageParts::SetText(defaultEffectText.Get(), text);
    };
    auto noLine = [this] { PageParts::SetActive(defaultEffect.Get(), false); };
    const std::string& clazz = con.clazz;
    if (clazz == "production") {
        line(con.primaryEffectIcon, Localization::Get("outpost.resourceData.text", {"prod", BuildingTexts::N0(building.primaryEffect)}));
        auto wares = Models::wares();
        // The bar appears just when the wares model has a store for this building; the production
        // line is shown either way.
        const models::Wares::BuildingWares* store = wares ? wares->buildings.Find(building.type) : nullptr;
        if (store)
            ShowBar(con.secondaryEffectIcon, static_cast<float>(store->maxWares), static_cast<float>(store->wares), {});
    } else if (clazz == "storage") {
        // Money has no trade price, and TradePrice would throw for it, so it gets the bar alone.
        if (con.resource == "money") {
            noLine();
        } else {
            auto all = Models::all();
            const double* price = all ? all->tradePrices.Find(con.resource) : nullptr;
            // Without a known price the line shows 0 in the resource's format.
            line(moneyIcon, Localization::Get("outpost.sell.price") + ": " + TradePrice(con.resource, price ? *price : 0));
        }
        ShowBar(con.primaryEffectIcon, static_cast<float>(town.maxWares[con.resource]), static_cast<float>(town.wares[con.resource]), {});
    } else if (clazz == "energy") {
        noLine();
        // The level is used as a fraction of 1: 0.6 fills the bar to 0.6 and is written as 60
        // percent.
        const float energy = town.GetEnergyLevel();
        ShowBar(con.iconTransparent, 1, energy, BuildingTexts::P0(energy));
    } else if (clazz == "barracks" && building.type == "defense") {
        // The defense building shares the class of the barracks, so it has to be tested before the
        // general case below.
        line(con.iconTransparent, building.GetPrimaryEffect());
    } else if (clazz == "barracks") {
        noLine();
        // The primary effect is the bar's maximum, and the number of battle units fills it.
        ShowBar(con.iconTransparent, building.primaryEffect, static_cast<float>(models::UnitClass::BATTLE.GetUnitCount()), {});
    } else if (clazz == "training") {
        line(con.iconTransparent, Localization::Get("training.points.total", {"num", BuildingTexts::N0(building.primaryEffect)}));
        ShowBar(con.iconTransparent, building.primaryEffect, static_cast<float>(town.trainingPointsSpent()), {});
    } else if (!clazz.empty()) {
        // Any other named class falls back to the building's own effect text; without a class
        // there is no line.
        line(con.iconTransparent, building.GetPrimaryEffect());
    } else {
        noLine();
    }
}

void BuildingUpgradePage::ShowBar(const models::Picture& icon, float max, float value, const std::string& text)
{
    PageParts::SetActive(storageEffect.Get(), true);
    SetSprite(storageEffectIcon.Get(), icon);
    if (auto* bar = storageEffectBar.Get()) {
        // The maximum goes first, so that a value above the previous maximum is set against the
        // new one.
        bar->SetMaxValue(max);
        bar->SetValue(value);
    }
    // An empty text asks for the plain numbers: 250 of 1000 becomes "250 | 1000".
    PageParts::SetText(storageEffectText.Get(), text.empty() ? Plain(value) + " | " + Plain(max) : text);
}

// The number of decimals depends on the resource: 12.347 becomes 12 for whisky, 12.3 for bubbly
// and beer, and 12.35 for schnaps. Other resources throw, so callers have to sort them out first.
std::string BuildingUpgradePage::TradePrice(const std::string& resource, double price)
{
    const engine::Culture& culture = engine::Culture::Current();
    if (resource == "whisky")
        return culture.FormatNumber(price, "N0");
    if (resource == "bubbly" || resource == "beer")
        return culture.FormatNumber(price, "N1");
    if (resource == "schnaps")
        return culture.FormatNumber(price, "N2");
    throw ArgumentException("resource = " + resource);
}

// Takes the remaining seconds, from the timer as well as directly from Draw. The building is
// looked up again because the town may have changed between ticks.
void BuildingUpgradePage::OnSecondTick(double remaining)
{
    PageParts::SetText(countdown.Get(), core::Utilities::FormatTime(remaining));
    auto town = Models::town();
    const models::Town::Building* building = town ? town->buildings.Find(type) : nullptr;
    // Also keeps the division below from a zero duration; the countdown has been written by then.
    if (!building || building->upgradeDuration <= 0)
        return;
    const double duration = building->upgradeDuration;
    // With a duration of 200 seconds and 50 remaining, (200 - 50) / 200 gives 75 percent.
    PageParts::SetText(upgradeText.Get(), BuildingTexts::P0((duration - remaining) / duration));
}

void BuildingUpgradePage::OnUpgradeButtonClick()
{
    auto town = Models::town();
    const models::Town::Building* building = town ? town->buildings.Find(type) : nullptr;
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (!building || !button)
        return;
    // Silent leaves out the click sound that the purchase would otherwise play. Whether the button
    // is locked or hidden is checked there.
    BuildingPurchase::PurchaseBuildingUpgrade(*building, *button, ClickSound::Silent);
}

void BuildingUpgradePage::OnUnlockHintClick()
{
    // Only shops have an outpost window, so the hint does nothing for other types.
    if (BuildingTexts::IsShop(type))
        scene::ui::HudActions::ShowWindow("outpost." + type);
}

} // namespace vorlApp::town
