#pragma once

#include <string_view>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "ui/widgets/AbstractAvatarImage.h"

namespace scene::ui {

// The avatar picture of the logos: the layers over a background and under a frame, both also
// chosen by number in the avatar string.
class AvatarLogo : public AbstractAvatarImage {
public:
    static constexpr engine::Vector2 SIZE{400, 400};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> bg;
    engine::WeakRef<engine::Image> frame;

    // Reads the string at once (its errors go to the caller, see parseAvatarString) and draws it
    // as soon as the sprite registry has loaded; a later call replaces a drawing still waiting.
    void SetData(std::string_view valueString);

    // The picture of SIZE: background, body, eye, scar, lower body, upper body, hat, gun, cigar
    // and frame as its children in that order, the layers anchored at its top-left corner.
    static void Build(engine::GameObject& root);
    static engine::Prefab Template();

private:
    void Draw(const std::vector<int>& values, const ResourceHolder& resources);

    engine::Subscription _loaded;
};

} // namespace scene::ui
