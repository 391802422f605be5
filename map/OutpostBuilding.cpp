/*
 * Shows one outpost building with its texts, costs, a bar that depends on the building's class,
 * and its upgrade state. Init stores the building and calls Refresh, which rewrites everything and
 * picks one of four endings: a missing requirement, an upgrade that may start, a running job, or
 * no button at all. Only a running job keeps a timer, which feeds OnJobTick until the next Refresh
 * or OnDisable drops it. OnClick passes the stored building on to the purchase.
 */
#include "map/OutpostBuilding.h"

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
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Wares.h"
#include "town/BuildingPurchase.h"
#include "town/BuildingTexts.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;

namespace {

std::string N0(double value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

// A missing widget is skipped, and an unchanged text is not set again, which matters for the texts
// repeated on every tick.
void SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

template<class T>
void SetActive(T* thing, bool active)
{
    if (!thing)
        return;
    // A game object is switched directly, a component through the object it sits on. The choice is
    // made at compile time, so T needs only the call that applies to it.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        thing->SetActive(active);
    else
        thing->GetGameObject().SetActive(active);
}

} // namespace

void OutpostBuilding::OnDisable()
{
    // The timer's callback holds `this`, so it is dropped once the building is no longer shown.
    _timer.Reset();
}

void OutpostBuilding::Init(const models::Town::Building& building)
{
    _model = building;
    Refresh();
}

double OutpostBuilding::JobProgress(const models::Town::NextEntry& job, double remaining)
{
    // The share of the job already done: with 50 of 200 seconds left it is 1 - 50 / 200 = 0.75. A
    // job without length counts as finished, which also avoids dividing by zero.
    const double duration = engine::ToSeconds(job.dtEnd - job.dtStart);
    if (duration <= 0)
        return 1;
    return 1 - remaining / duration;
}

void OutpostBuilding::ShowBar(float current, float maximum, const std::string& text)
{
    engine::Slider* bar = additional.Get();
    if (!bar || !_model)
        return;
    // At level 0 the bar stays hidden, though its values are still set.
    bar->GetGameObject().SetActive(_model->level > 0);
    bar->SetMaxValue(maximum);
    bar->SetValue(current);
    SetText(additionalInfo.Get(), text);
    // A full bar (current equal to maximum, or above) takes the warning colour. Production and
    // transport pass 0 of 1, so theirs stays empty in the default colour and just carries the
    // text.
    bar->SetFillColor(current < maximum ? DEFAULT_COLOR : WARNING_COLOR);
}

void OutpostBuilding::Refresh()
{
    _timer.Reset();
    auto town = Models::town();
    if (!_model || !town)
        return;
    const models::Town::Building& building = *_model;
    _con = building.GetCon();
    const models::Town::NextEntry* job = town->GetNextBuilding(building.type);

    if (engine::Image* picture = image.Get(); picture && _con.image)
        picture->SetSprite(_con.image);
    SetText(titleText.Get(), building.GetName());
    SetText(levelText.Get(), Localization::Get("level") + " " + town::BuildingTexts::LevelAndMax(building.level, _con.maxLevel));
    if (scene::ui::UpgradeResource* cost = money.Get())
        cost->SetValues(building.upgradeCosts.money(), town->wares.money());
    if (scene::ui::UpgradeResource* duration = time.Get())
        duration->SetTime(building.upgradeDuration);

    // Hidden first, because a class that matches no branch below never reaches ShowBar and would
    // keep the bar of an earlier refresh.
    if (engine::Slider* bar = additional.Get()) {
        bar->GetGameObject().SetActive(false);
        bar->SetFillColor(DEFAULT_COLOR);
    }
    const std::string& clazz = _con.clazz;
    if (clazz == "storage") {
        const auto current = static_cast<float>(town->wares[_con.resource]);
        const auto maximum = static_cast<float>(town->maxWares[_con.resource]);
        ShowBar(current, maximum, N0(current) + " | " + N0(maximum));
    } else if (clazz == "shelf") {
        auto wares = Models::wares();
        if (const models::Wares::BuildingWares* shelf = wares ? wares->buildings.Find(building.type) : nullptr)
            ShowBar(static_cast<float>(shelf->wares), static_cast<float>(shelf->maxWares),
                N0(shelf->wares) + " | " + N0(shelf->maxWares));
    } else if (clazz == "production") {
        ShowBar(0, 1, Localization::Get("outpost.resourceData.text", {"prod", N0(building.primaryEffect)}));
    } else if (clazz == "transport") {
        ShowBar(0, 1, N0(building.primaryEffect));
    }

    // The job's parts are hidden and the costs shown before the cases are told apart, so nothing
    // is left over from the previous state. A missing requirement wins over the other cases and
    // returns early.
    const std::optional<std::string> missing = town::BuildingTexts::MissingRequirement(building, *town);
    SetActive(countdown.Get(), false);
    SetActive(upgradeImage.Get(), false);
    SetActive(upgradeText.Get(), false);
    SetActive(costsContainer.Get(), true);
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (missing) {
        SetActive(button, false);
        SetActive(costsContainer.Get(), false);
        SetText(requirementText.Get(), *missing);
        SetActive(requirementText.Get(), true);
        return;
    }
    SetActive(button, true);
    SetActive(requirementText.Get(), false);
    if (town->MayUpgrade(building)) {
        if (button) {
            button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
            button->SetLabel(Localization::Get("building.upgrade"));
        }
    } else if (job) {
        // Stored because the ticks come after this function has returned, when the local pointer
        // is gone.
        _nextBuilding = *job;
        if (button)
            button->SetStyle(scene::ui::UpgradeButton2::Style::COINS);
        const engine::DateTime end = job->dtEnd;
        // The first tick is made by hand, so the label, percentage and countdown are right before
        // the timer first calls.
        OnJobTick(engine::ToSeconds(end - App::ServerNow()));
        _timer = core::TimerController::RegisterTimer(end, [this](double remaining) { OnJobTick(remaining); }, 1);
        SetActive(costsContainer.Get(), false);
        SetActive(upgradeImage.Get(), true);
        SetActive(upgradeText.Get(), true);
        SetActive(countdown.Get(), true);
    } else {
        SetActive(button, false);
        SetActive(costsContainer.Get(), false);
    }
}

void OutpostBuilding::OnJobTick(double remaining)
{
    if (scene::ui::UpgradeButton2* button = btnUpgrade.Get())
        button->SetLabel(Localization::Get("building.complete"));
    if (_nextBuilding)
        SetText(upgradeText.Get(), town::BuildingTexts::P0(JobProgress(*_nextBuilding, remaining)));
    SetText(countdownText.Get(), core::Utilities::FormatTime(remaining));
}

void OutpostBuilding::OnClick()
{
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (!_model || !button)
        return;
    // A failed purchase ends here, logged with the building's type, and does not reach the code
    // that raised the click.
    try {
        town::BuildingPurchase::PurchaseBuildingUpgrade(*_model, *button, town::ClickSound::Play);
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "outpost building \"" + _model->type + "\"");
    }
}

} // namespace vorlApp::map
