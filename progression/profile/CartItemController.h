#pragma once

#include <optional>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/AvatarItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression {

class AvatarPageController;

// One place of the avatar editor's cart, for one slot: the new item and its price.
class CartItemController final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> coinValue;
    engine::WeakRef<engine::GameObject> coinIcon;

    void Init(AvatarPageController& editor) { _editor = &editor; }
    // Whether the entry changed.
    bool SetItem(const std::optional<models::constants::AvatarItem>& item);
    void OnRemoveClick();

    const std::optional<models::constants::AvatarItem>& item() const { return _item; }

private:
    AvatarPageController* _editor = nullptr;
    std::optional<models::constants::AvatarItem> _item;
    engine::Subscription _loaded;
};

} // namespace vorlApp::progression
