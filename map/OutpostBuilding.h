#pragma once

#include <optional>

#include "core/TimerHandle.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Constants.h"
#include "models/Town.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
class UpgradeResource;
} // namespace scene::ui

namespace vorlApp::map {

// One town building of a ware's outpost tab: its level, the cost of the next level or the running
// upgrade, its first unmet requirement and a bar with what the building holds or makes. A tap on
// the row buys the upgrade like every other upgrade button.
class OutpostBuilding : public engine::Component {
public:
    static constexpr engine::Color DEFAULT_COLOR{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color WARNING_COLOR{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};

    // Set up by the builder.
    engine::WeakRef<engine::Button> outpostButton;
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::GameObject> upgradeImage;
    engine::WeakRef<engine::Text> upgradeText;
    engine::WeakRef<engine::GameObject> countdown;
    engine::WeakRef<engine::Text> countdownText;
    engine::WeakRef<engine::GameObject> costsContainer;
    engine::WeakRef<scene::ui::UpgradeResource> money;
    engine::WeakRef<scene::ui::UpgradeResource> time;
    engine::WeakRef<scene::ui::UpgradeButton2> btnUpgrade;
    engine::WeakRef<engine::Slider> additional;
    engine::WeakRef<engine::Text> additionalInfo;
    engine::WeakRef<engine::Text> requirementText;

    // Binds the row to the building and draws it.
    void Init(const models::Town::Building& building);
    void Refresh();
    void OnClick();
    // The share of a job done with `remaining` seconds left; a job without duration is done.
    static double JobProgress(const models::Town::NextEntry& job, double remaining);

    const std::optional<models::Town::Building>& Model() const { return _model; }

protected:
    void OnDisable() override;

private:
    void ShowBar(float current, float maximum, const std::string& text);
    void OnJobTick(double remaining);

    std::optional<models::Town::Building> _model;
    models::constants::Building _con;
    std::optional<models::Town::NextEntry> _nextBuilding;
    core::TimerHandle _timer;
};

} // namespace vorlApp::map
