#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "models/types/Ware.h"

namespace engine {
class Text;
}

namespace scene::ui {

class ResourceFlyer;

// Base of the counters that show the player's money, coins and trade wares: the counter texts and
// the flyers that show each change. The remembered coins and wares outlive disabling, so the first
// change after enabling again shows the difference to the last value shown.
class AResourceAnimator : public engine::Component {
public:
    static const engine::Color _resourceColorGain;
    static const engine::Color _resourceColorLoss;

    // The value as a signed short number on the flyer, in the gain colour when positive and the
    // loss colour otherwise, its animation started anew; 0 shows nothing.
    void AnimateResourceFlyer(ResourceFlyer* flyer, int value);

protected:
    using WareFlyers = std::vector<std::pair<std::string_view, ResourceFlyer*>>;

    AResourceAnimator() = default;

    // A stock as a short number ("2.40k"), white below its storage limit and red at or above it.
    static void ShowStock(engine::Text* text, int stock, int limit);
    // The town's energy level in whole percent, white from 0.9 on and red below.
    static void ShowEnergy(engine::Text* text, float level);
    // Flies every listed resource that went down since the wares last shown; gains show nothing.
    // The first wares seen fly nothing.
    void FlyWareLosses(const vorlApp::models::types::Ware& wares, const WareFlyers& flyers);
    // The user's coins in "N0", any change since the count last shown flown (the first count
    // seen excepted).
    void ShowCoins(engine::Text* text, ResourceFlyer* flyer);

    int _prevCoin = -1;
    std::optional<vorlApp::models::types::Ware> _prevWares;
};

} // namespace scene::ui
