#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/hud/AResourceAnimator.h"

namespace scene::ui {

// The HUD's four trade wares. A ware's plate shows only while a transport carries that ware, so
// it follows the map as well as the town.
class MainHudTopRightController final : public AResourceAnimator {
public:
    engine::WeakRef<engine::Text> whisky;
    engine::WeakRef<engine::Text> bubbly;
    engine::WeakRef<engine::Text> schnaps;
    engine::WeakRef<engine::Text> beer;
    engine::WeakRef<ResourceFlyer> whiskyFlyer;
    engine::WeakRef<ResourceFlyer> bubblyFlyer;
    engine::WeakRef<ResourceFlyer> schnapsFlyer;
    engine::WeakRef<ResourceFlyer> beerFlyer;
    engine::WeakRef<engine::GameObject> whiskyContainer;
    engine::WeakRef<engine::GameObject> bubblyContainer;
    engine::WeakRef<engine::GameObject> schnapsContainer;
    engine::WeakRef<engine::GameObject> beerContainer;

    // The outpost of that ware with its sell section.
    void OnOpenOutpostPageClick(const std::string& type);
    void OnShowFirstOutpostClick();

    void OnTownChanged();
    void OnMapChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    vorlApp::models::ChangeSubscription _townChanged;
    vorlApp::models::ChangeSubscription _mapChanged;
};

} // namespace scene::ui
