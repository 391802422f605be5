#pragma once

#include <optional>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/constants/TownDecoration.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
class UpgradeResource;
} // namespace scene::ui

namespace vorlApp::town {

// One decoration of the decorations page: bought for money or coins, then shown in the town or
// hidden again, and its visitors listed. It redraws on every change of the town and the player while enabled.
class DecorationItem final : public engine::Component {
public:
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::GameObject> costsContainer;
    engine::WeakRef<scene::ui::UpgradeResource> costs;
    engine::WeakRef<engine::GameObject> moneyIcon;
    engine::WeakRef<engine::GameObject> coinIcon;
    engine::WeakRef<scene::ui::UpgradeButton2> btnUpgrade;
    engine::WeakRef<engine::Button> btnActivate;
    engine::WeakRef<engine::Image> btnActivateImage;
    engine::WeakRef<engine::Text> btnActivateText;
    // Shown with an owned decoration: the list of the players who visited it.
    engine::WeakRef<engine::Button> btnVisitors;

    void Init(const models::constants::TownDecoration& item);
    void Refresh();
    void OnClick();
    void OnUpgradeButtonClick();
    void OnActivateButtonClick();
    // Closes the construction overlay and opens the window page "visitors" for this decoration.
    void OnVisitorsButtonClick();

    int Id() const { return _item ? _item->id : 0; }

    // The confirmation of a decoration bought with coins for the money the town lacks.
    static std::string BuyAndStartMessage(int missingMoney, int coins);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Owned() const;
    bool Shown() const;

    std::optional<models::constants::TownDecoration> _item;
    bool _init = false;
    models::ChangeSubscription _townChanged;
    models::ChangeSubscription _userChanged;
    engine::Subscription _picture;
};

} // namespace vorlApp::town
