#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/constants/BoosterItem.h"

namespace engine {
class Selectable;
}

namespace battle {

class BoosterButtonController;

// A booster bar of the attack or the defense setup: one toggle per booster type (each button's
// object is named after its type), refreshed from the player's charges while the bar is enabled,
// and the buy page behind it.
class BoosterController final : public engine::Component {
public:
    std::vector<engine::WeakRef<BoosterButtonController>> boosterButtons;

    // The types of the buttons that are on, in button order.
    std::vector<std::string> GetActiveBoosters() const;
    bool dirty() const;
    void OnBoosterButtonOpenPage(const vorlApp::models::constants::BoosterItem& booster);
    // Buys value charges: nothing for none; the coin shop when the coins do not reach.
    void OnBoosterPageSubmit(engine::Selectable* button, const vorlApp::models::constants::BoosterItem& booster, int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _enabled = false;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace battle
