/*
 * Feeds the strip of counters from the models: while enabled it listens to the town and the user,
 * whose handlers write energy and wares, and coins. AnimateWares and AnimateCoins drive the same
 * flyers with amounts given by the caller. Build ties each counter to its fields through member
 * pointers.
 */
#include "ui/hud/ResourceBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Town.h"
#include "models/User.h"
#include "ui/hud/HudActions.h"
#include "ui/hud/ResourceCounter.h"
#include "ui/hud/ResourceFlyer.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

using vorlApp::models::Town;
using vorlApp::models::User;

void ResourceBar::OnEnable()
{
    _townChanged = Town::Changed.Add([this] { OnTownChanged(); });
    _userChanged = User::Changed.Add([this] { OnUserChanged(); });
}

void ResourceBar::OnDisable()
{
    _townChanged.Reset();
    _userChanged.Reset();
}

// The names double as keys into a Ware in AnimateWares, so they must match the ware's own. Coins
// have their own path, and energy has no flyer.
ResourceBar::WareFlyers ResourceBar::Flyers() const
{
    return {{"money", moneyFlyer.Get()}, {"whisky", whiskyFlyer.Get()}, {"bubbly", bubblyFlyer.Get()},
            {"schnaps", schnapsFlyer.Get()}, {"beer", beerFlyer.Get()}};
}

void ResourceBar::OnTownChanged()
{
    const auto town = Town::instance();
    // Without a town the counters keep what they last showed.
    if (!town)
        return;
    ShowEnergy(energy.Get(), town->GetEnergyLevel());
    ShowStock(money.Get(), town->wares.money(), town->maxWares.money());
    ShowStock(whisky.Get(), town->wares.whisky(), town->maxWares.whisky());
    ShowStock(bubbly.Get(), town->wares.bubbly(), town->maxWares.bubbly());
    ShowStock(schnaps.Get(), town->wares.schnaps(), town->maxWares.schnaps());
    ShowStock(beer.Get(), town->wares.beer(), town->maxWares.beer());
    FlyWareLosses(town->wares, Flyers());
}

void ResourceBar::OnUserChanged()
{
    ShowCoins(coins.Get(), coinsFlyer.Get());
}

void ResourceBar::AnimateWares(const vorlApp::models::types::Ware& ware)
{
    for (const auto& [resource, flyer] : Flyers())
        AnimateResourceFlyer(flyer, ware[resource]);
}

void ResourceBar::AnimateCoins(int amount)
{
    AnimateResourceFlyer(coinsFlyer.Get(), amount);
}

void ResourceBar::OnWareClicked(const std::string& type)
{
    HudActions::ShowOutpostSell(type);
}

void ResourceBar::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta({1080, 40});
    auto& bar = root.AddComponent<ResourceBar>();
    // Runs parallel to the names below: entry i of both describes counter i, so a new counter
    // needs a row in each and a higher loop bound.
    const std::pair<engine::WeakRef<engine::Text> ResourceBar::*, engine::WeakRef<ResourceFlyer> ResourceBar::*> fields[] = {
        {&ResourceBar::money, &ResourceBar::moneyFlyer},     {&ResourceBar::whisky, &ResourceBar::whiskyFlyer},
        {&ResourceBar::bubbly, &ResourceBar::bubblyFlyer},   {&ResourceBar::schnaps, &ResourceBar::schnapsFlyer},
        {&ResourceBar::beer, &ResourceBar::beerFlyer},       {&ResourceBar::energy, nullptr},
        {&ResourceBar::coins, &ResourceBar::coinsFlyer}};
    const char* names[] = {"money", "whisky", "bubbly", "schnaps", "beer", "energy", "coin"};
    for (int i = 0; i < 7; ++i) {
        const std::string name = names[i];
        // Each counter starts 155 units after the one before, 150 of plate and 5 of gap; the
        // seventh runs from 930 to 1080, the width set for the bar above.
        ResourceCounter counter =
            ResourceCounter::Build(root, name, "icon_" + name, {0, 0.5f}, {i * (ResourceCounter::SIZE.x + 5), 0},
                                   fields[i].second ? ResourceCounter::Flyer::With : ResourceCounter::Flyer::Without);
        bar.*fields[i].first = &counter.text;
        // Energy has a null member pointer here, and writing through it would be undefined
        // behaviour.
        if (fields[i].second)
            bar.*fields[i].second = counter.flyer;
    }
}

engine::Prefab ResourceBar::Template()
{
    return engine::Prefab("ResourceBar", [](engine::GameObject& root) { Build(root); });
}

} // namespace scene::ui
