#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace vorlApp::map {

// The icon of one trade ware's transport on the map (object tag "transportIcon", named after its
// ware): the map moves it along its outpost's path and picks its picture; a tap opens the
// transport's opponent when one blocks it, else the ware's outpost tab.
class TransportIcon : public engine::Component {
public:
    static constexpr const char* TAG = "transportIcon";

    // Set up by the builder.
    std::string type;
    engine::WeakRef<engine::SpriteRenderer> icon;
    std::shared_ptr<const engine::Sprite> transporting;
    std::shared_ptr<const engine::Sprite> returning;
    std::shared_ptr<const engine::Sprite> blocked;

    void SetBlocked();
    void SetReturning();
    void SetTransporting();
    void OnClick();

private:
    // Logs each change of look.
    void Show(const std::shared_ptr<const engine::Sprite>& sprite, const char* look);
};

} // namespace vorlApp::map
