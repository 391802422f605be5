#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TimerHandle.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Town.h"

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

// One building of the construction pages: its picture, name and level, the next level's costs, a
// small bar of what it holds or produces, its first missing requirement or the maximum-level note,
// and the upgrade / complete button. The row's object is named after the building type. The four
// trade-ware shops are covered by a lock pane while their outpost is locked.
class BuildItem final : public engine::Component {
public:
    // The bar's fills; light enough for the dark text over them.
    static constexpr engine::Color _defaultColor{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color _warningColor{229 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1};

    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Slider> additional;
    engine::WeakRef<engine::Text> additionalInfo;
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::GameObject> upgradeImage;
    engine::WeakRef<engine::Text> upgradeText;
    engine::WeakRef<engine::Text> countdown;
    engine::WeakRef<engine::GameObject> costsContainer;
    engine::WeakRef<scene::ui::UpgradeResource> money;
    engine::WeakRef<scene::ui::UpgradeResource> time;
    engine::WeakRef<scene::ui::UpgradeButton2> btnUpgrade;
    engine::WeakRef<engine::Text> requirementText;
    engine::WeakRef<engine::GameObject> lockPane;

    // The bar's kind of a building type; none for a type without a bar.
    enum class BarKind { BATTLE_UNITS, DEFENSE_UNITS, TRAINING_POINTS, WALL, ENERGY, STORAGE, PRODUCTION };
    static std::optional<BarKind> BarOf(std::string_view type);
    // The energy bar warns below 0.9: the single-precision level widened to double.
    static bool IsEnergyWarning(float energyLevel) { return static_cast<double>(energyLevel) < 0.9; }

    // Binds the row to the building of its type in the current town and follows the town (and the
    // wares of a production building). A row whose building the town does not list is logged and
    // hidden until a town that lists it arrives.
    void Init(const std::string& buildingType);
    void DeInit();
    void Refresh();
    void OnSecondTick(double remaining);
    void OnUpgradeButtonClick();
    void OnLockPaneClick();

    bool HasCountdown() const { return _timer.Registered(); }
    const std::optional<models::Town::Building>& Model() const { return _model; }

private:
    void OnTownChanged();
    void OnWaresChanged();
    void Draw();
    void SetAdditionalInfo();
    void SetAdditional(double current, double max, const std::string& text, bool isWarning);
    void SetGrey(bool grey);

    std::string _type;
    std::optional<models::Town::Building> _model;
    bool _hasBuildingWares = false;
    std::optional<models::Town::NextEntry> _nextBuilding;
    core::TimerHandle _timer;
    bool _initializing = false;
    models::ChangeSubscription _townChanged;
    models::ChangeSubscription _waresChanged;
};

} // namespace vorlApp::town
