#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace scene::ui {

// A highlight over one area of the HUD that the intro points the player to. Hidden until the
// intro shows it.
// FIXME: its pulse and its transparent form come with the intro's steps.
class IntroOverlay final : public engine::Component {
public:
    engine::WeakRef<engine::Image> img;

    // Each returns the overlay, so that calls can be chained.
    IntroOverlay& Enable();
    IntroOverlay& Disable();

    // A hidden ring named `name` in `parent`, of `size` with its centre at `centre` from the point
    // of the parent at `anchor`.
    static IntroOverlay& Build(const char* name, engine::GameObject& parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 centre);
};

} // namespace scene::ui
