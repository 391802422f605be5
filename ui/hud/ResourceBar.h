#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/hud/AResourceAnimator.h"

namespace scene::ui {

// The strip of counters some windows carry: money, the four trade wares, energy and coins, each
// change shown on its flyer as the HUD shows it.
class ResourceBar final : public AResourceAnimator {
public:
    engine::WeakRef<engine::Text> money;
    engine::WeakRef<engine::Text> whisky;
    engine::WeakRef<engine::Text> bubbly;
    engine::WeakRef<engine::Text> schnaps;
    engine::WeakRef<engine::Text> beer;
    engine::WeakRef<engine::Text> energy;
    engine::WeakRef<engine::Text> coins;
    engine::WeakRef<ResourceFlyer> moneyFlyer;
    engine::WeakRef<ResourceFlyer> whiskyFlyer;
    engine::WeakRef<ResourceFlyer> bubblyFlyer;
    engine::WeakRef<ResourceFlyer> schnapsFlyer;
    engine::WeakRef<ResourceFlyer> beerFlyer;
    engine::WeakRef<ResourceFlyer> coinsFlyer;

    // Every amount of the ware that is not 0 on its own flyer.
    void AnimateWares(const vorlApp::models::types::Ware& ware);
    void AnimateCoins(int amount);
    // The outpost of that ware with its sell section; no sound, unlike the HUD's button.
    void OnWareClicked(const std::string& type);

    void OnTownChanged();
    void OnUserChanged();

    // Seven counters in a row, 1080 by 40 units.
    static void Build(engine::GameObject& root);
    static engine::Prefab Template();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WareFlyers Flyers() const;

    vorlApp::models::ChangeSubscription _townChanged;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace scene::ui
