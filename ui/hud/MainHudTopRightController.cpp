/*
 * Shows the stock of four trade wares and opens their outposts. A town change updates the figures,
 * the plates and then the flyers; a map change updates only the plates. Both subscriptions last
 * from OnEnable to OnDisable.
 */
#include "ui/hud/MainHudTopRightController.h"

#include "engine/scene/GameObject.h"
#include "models/Map.h"
#include "models/Town.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

using vorlApp::models::Map;
using vorlApp::models::Town;

void MainHudTopRightController::OnEnable()
{
    _townChanged = Town::Changed.Add([this] { OnTownChanged(); });
    _mapChanged = Map::Changed.Add([this] { OnMapChanged(); });
}

void MainHudTopRightController::OnDisable()
{
    // Both listeners capture `this`, so neither may outlast the enabled time.
    _townChanged.Reset();
    _mapChanged.Reset();
}

void MainHudTopRightController::OnTownChanged()
{
    const auto town = Town::instance();
    if (!town)
        return;
    ShowStock(whisky.Get(), town->wares.whisky(), town->maxWares.whisky());
    ShowStock(bubbly.Get(), town->wares.bubbly(), town->maxWares.bubbly());
    ShowStock(schnaps.Get(), town->wares.schnaps(), town->maxWares.schnaps());
    ShowStock(beer.Get(), town->wares.beer(), town->maxWares.beer());
    // Settles which plates are visible before the flyers below are started.
    OnMapChanged();
    FlyWareLosses(town->wares, {{"whisky", whiskyFlyer.Get()},
                                {"bubbly", bubblyFlyer.Get()},
                                {"schnaps", schnapsFlyer.Get()},
                                {"beer", beerFlyer.Get()}});
}

void MainHudTopRightController::OnMapChanged()
{
    const auto map = Map::instance();
    // Pairs each ware's name with the address of its member, so the weak reference itself is read
    // and not a copy. The names must match those in the map's transports.
    for (auto [ware, container] : {std::pair{"whisky", &whiskyContainer}, std::pair{"bubbly", &bubblyContainer},
                                   std::pair{"schnaps", &schnapsContainer}, std::pair{"beer", &beerContainer}}) {
        // Without a map all four plates are hidden.
        if (engine::GameObject* object = container->Get())
            object->SetActive(map && map->transports.Contains(ware));
    }
}

void MainHudTopRightController::OnOpenOutpostPageClick(const std::string& type)
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowOutpostSell(type);
}

void MainHudTopRightController::OnShowFirstOutpostClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::Logged("first outpost", [] {
        const auto map = Map::instance();
        // There is no outpost tag to open without a map, so the lambda leaves by exception and
        // ShowWindow is not reached.
        if (!map)
            throw std::runtime_error("no map yet");
        HudActions::ShowWindow(map->GetFirstOutpostTag());
    });
}

} // namespace scene::ui
