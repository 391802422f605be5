#pragma once

#include "engine/event/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace vorlApp::town {

// A group logo's three numbers, from its image "background.middle.foreground".
struct GroupLogo {
    int background = 0;
    int middle = 0;
    int foreground = 0;

    // None for anything but three decimal integers separated by ".".
    static std::optional<GroupLogo> Parse(const std::string& image);
};

// The group's logo in a town scene: three layers drawn over one another.
class GroupPatch : public engine::Component {
public:
    // Shows the patch with the logo's pictures of the three layers from the sprite registry, at once
    // when it has loaded, else once it has; hiding the patch meanwhile drops the waiting logo.
    void ShowLogo(const GroupLogo& logo);
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* middle = nullptr;
    engine::SpriteRenderer* foreground = nullptr;

    void SetSprites(std::shared_ptr<const engine::Sprite> backgroundSprite, std::shared_ptr<const engine::Sprite> middleSprite,
                    std::shared_ptr<const engine::Sprite> foregroundSprite);
    void Show(bool show);

private:
    engine::Subscription _loaded;
};

} // namespace vorlApp::town
