#pragma once

#include <string>

#include "core/TimerHandle.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/PictureRegistry.h"
#include "models/Town.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
class UpgradeResource;
} // namespace scene::ui

namespace vorlApp::town {

// The window page "buildingUpgrade": one building of the own town with its level, effect, first
// missing requirement, the costs of the next level, its description and the upgrade button. The
// opener sets `type` before the page shows. It redraws on every change of the town or the global
// model (trade prices) while shown.
class BuildingUpgradePage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "buildingUpgrade";

    engine::WeakRef<engine::Image> buildingImage;
    engine::WeakRef<engine::Text> level;
    engine::WeakRef<engine::Text> costsTitle;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<scene::ui::UpgradeButton2> btnUpgrade;
    models::Picture moneyIcon;
    engine::WeakRef<engine::Text> countdown;
    engine::WeakRef<engine::Image> upgradeImage;
    engine::WeakRef<engine::Text> upgradeText;
    engine::WeakRef<engine::GameObject> unlockHint;
    engine::WeakRef<engine::GameObject> maxLevelHint;
    engine::WeakRef<engine::GameObject> requirementContainer;
    engine::WeakRef<engine::Text> requirementText;
    engine::WeakRef<engine::GameObject> costsContainer;
    engine::WeakRef<scene::ui::UpgradeResource> money;
    engine::WeakRef<scene::ui::UpgradeResource> time;
    engine::WeakRef<engine::GameObject> defaultEffect;
    engine::WeakRef<engine::Image> defaultEffectIcon;
    engine::WeakRef<engine::Text> defaultEffectText;
    engine::WeakRef<engine::GameObject> storageEffect;
    engine::WeakRef<engine::Image> storageEffectIcon;
    engine::WeakRef<engine::Text> storageEffectText;
    engine::WeakRef<engine::Slider> storageEffectBar;
    std::string type;

    // Opens the page for the building type.
    static void Open(const std::string& buildingType);

    std::string GetTitle() const override;
    // Logs and leaves what was drawn when the town or the catalogue lacks the type.
    void Refresh();
    void OnSecondTick(double remaining);
    void OnUpgradeButtonClick();
    void OnUnlockHintClick();

    // The sale price of a trade ware as the page writes it; ArgumentException "resource = " + the
    // resource for any other.
    static std::string TradePrice(const std::string& resource, double price);

    bool HasCountdown() const { return _countdownTimer.Registered(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
    void DrawEffect(const models::Town& town, const models::Town::Building& building);
    void ShowBar(const models::Picture& icon, float max, float value, const std::string& text);

    core::TimerHandle _countdownTimer;
    models::ChangeSubscription _models;
};

} // namespace vorlApp::town
