#pragma once

#include <memory>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One friend of the grid: picture, name, rank, whether online, and a cover while the friendship
// is not active yet.
class FriendlistItem final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> _textName;
    engine::WeakRef<engine::Image> _imgOnline;
    engine::WeakRef<engine::Image> _imgRank;
    engine::WeakRef<scene::ui::Logo> _logo;
    engine::WeakRef<engine::GameObject> _pendingLayer;
    engine::Color _colorOnline{0.0f, 0.67f, 0.24f, 1};
    engine::Color _colorOffline{0.55f, 0.55f, 0.55f, 1};

    // A rank the rules catalogue has no picture for shows the empty picture (logged).
    void SetData(std::shared_ptr<const models::User::Friend> friendProfile);

    const std::shared_ptr<const models::User::Friend>& Friend() const { return _friend; }

private:
    std::shared_ptr<const models::User::Friend> _friend;
};

} // namespace vorlApp::social
