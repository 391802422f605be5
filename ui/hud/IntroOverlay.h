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
// intro shows it; while it pulses it grows and shrinks around its centre once a second. A
// transparent one stays in place, unseen, so that what the intro showed keeps its frame.
class IntroOverlay final : public engine::Component {
public:
    static constexpr float PULSE_SECONDS = 1.0f;
    static constexpr float PULSE_GROWTH = 0.12f;

    engine::WeakRef<engine::Image> img;

    // Each returns the overlay, so that calls can be chained.
    IntroOverlay& Enable();
    IntroOverlay& Disable();
    IntroOverlay& Animate(bool animate);
    // The picture's alpha 0 (transparent) or 1.
    IntroOverlay& Transparent(bool transparent);
    bool IsAnimating() const { return _animating; }

    // A hidden ring named `name` in `parent`, of `size` with its centre at `centre` from the point
    // of the parent at `anchor`.
    static IntroOverlay& Build(const char* name, engine::GameObject& parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 centre);

protected:
    void Update() override;

private:
    bool _animating = false;
    float _phase = 0;
};

} // namespace scene::ui
