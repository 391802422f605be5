/*
 * Declares the top left resource displays, which pair text fields with flyers and refresh on model
 * changes.
 */
#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/hud/AResourceAnimator.h"

namespace scene::ui {

// The HUD's money, energy and coins.
class MainHudTopLeftController final : public AResourceAnimator {
public:
    engine::WeakRef<engine::Text> money;
    engine::WeakRef<engine::Text> energy;
    engine::WeakRef<engine::Text> coins;
    // Only money and coins have a flyer; energy is just a text.
    engine::WeakRef<ResourceFlyer> moneyFlyer;
    engine::WeakRef<ResourceFlyer> coinsFlyer;

    void AnimateCoins(int amount);

    void OnShowWindowClick(const std::string& windowTag);
    void OnShowCoinShopClick();

    void OnTownChanged();
    void OnUserChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Held from OnEnable to OnDisable; each keeps one listener on its model.
    vorlApp::models::ChangeSubscription _townChanged;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace scene::ui
