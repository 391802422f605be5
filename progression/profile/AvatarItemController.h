#pragma once

#include <optional>

#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/AvatarItem.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace vorlApp::progression {

class AvatarPageController;

// One button of the avatar editor's item grid: blue-bordered when owned, ticked when selected.
class AvatarItemController final : public engine::Component {
public:
    static constexpr engine::Color boughtColor{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color defaultColor{0, 0, 0, 1};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Image> border;
    engine::WeakRef<engine::GameObject> activeIcon;

    void Init(AvatarPageController& editor, const models::constants::AvatarItem& item);
    void Show(bool bought, bool active);
    void Hide();
    void OnClick();

    const std::optional<models::constants::AvatarItem>& item() const { return _item; }

private:
    AvatarPageController* _editor = nullptr;
    std::optional<models::constants::AvatarItem> _item;
    std::optional<bool> _bought;
    std::optional<bool> _active;
    engine::Subscription _loaded;
};

} // namespace vorlApp::progression
