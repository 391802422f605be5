/*
 * Keeps the money, energy and coin displays in step with the models. While enabled it listens to
 * the town for money and energy and to the user for coins; the click handlers only open windows.
 */
#include "ui/hud/MainHudTopLeftController.h"

#include "engine/ui/Text.h"
#include "models/Town.h"
#include "models/User.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

using vorlApp::models::Town;
using vorlApp::models::User;

void MainHudTopLeftController::OnEnable()
{
    _townChanged = Town::Changed.Add([this] { OnTownChanged(); });
    _userChanged = User::Changed.Add([this] { OnUserChanged(); });
}

void MainHudTopLeftController::OnDisable()
{
    // The listeners capture `this`, so they are dropped here and do not run while the component is
    // disabled.
    _townChanged.Reset();
    _userChanged.Reset();
}

void MainHudTopLeftController::OnTownChanged()
{
    const auto town = Town::instance();
    // Without a town the old figures stay.
    if (!town)
        return;
    ShowEnergy(energy.Get(), town->GetEnergyLevel());
    ShowStock(money.Get(), town->wares.money(), town->maxWares.money());
    // The key has to match the ware's name in the town's wares; coins are not among them and go
    // through OnUserChanged.
    FlyWareLosses(town->wares, {{"money", moneyFlyer.Get()}});
}

void MainHudTopLeftController::OnUserChanged()
{
    ShowCoins(coins.Get(), coinsFlyer.Get());
}

void MainHudTopLeftController::AnimateCoins(int amount)
{
    AnimateResourceFlyer(coinsFlyer.Get(), amount);
}

void MainHudTopLeftController::OnShowWindowClick(const std::string& windowTag)
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow(windowTag);
}

void MainHudTopLeftController::OnShowCoinShopClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::Logged("coin shop", [] {
        if (OverlayController* overlay = OverlayController::Current())
            overlay->ShowCoinShop(false);
    });
}

} // namespace scene::ui
