#pragma once

#include <optional>
#include <string>

#include "core/GOPool.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/PictureRegistry.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::town {

class MoneyInfoItem;

// The window page "money": the money produced per hour at the town's energy level, the energy
// level, how full the money storage is, and a row per money-producing building. It redraws on
// every change of the town while shown.
class MoneyPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "money";
    // The gauges turn red below this energy level (compared in single precision).
    static constexpr float ENERGY_WARNING = 0.9f;

    engine::WeakRef<engine::Image> productionDisplay;
    engine::WeakRef<engine::Image> productionDisplayBg;
    engine::WeakRef<engine::Text> productionText;
    engine::WeakRef<engine::Text> productionPercent;
    engine::WeakRef<engine::Image> storageDisplay;
    engine::WeakRef<engine::Text> storageText;
    engine::WeakRef<engine::Text> storagePercent;
    engine::WeakRef<engine::GameObject> moneyInfoContainer;
    engine::Prefab moneyInfoTemplate;
    models::Picture redIconBg;
    models::Picture greenIconBg;

    std::string GetTitle() const override;
    void Refresh();

    // The share of the storage in use; 0 without a limit.
    static double StorageLevel(double money, double limit) { return limit > 0 ? money / limit : 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<core::GOPool<MoneyInfoItem>> _moneyInfoItems;
    models::ChangeSubscription _townChanged;
};

} // namespace vorlApp::town
