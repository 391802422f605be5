#pragma once

#include "engine/async/Promise.h"
#include "engine/async/Routine.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace scene::transitions {

// A camera's black full-screen image: fades the view out to black or in from black. Its object is
// inactive except while a fade runs, and one fade runs at a time: a fade asked while one runs is
// refused with "screen fader is still active". A fade whose routine cannot run to its end (the
// fader's view is hidden, the fader goes) ends there and resolves all the same, so the transitions
// waiting on it go on.
class ScreenFader final : public engine::Component {
public:
    // Fade progress per second: a fade lasts 1 / 1.8 s, about 0.56 s.
    static constexpr float FADE_SPEED = 1.8f;

    // Set up by the builder: the image whose colour is animated.
    engine::WeakRef<engine::Image> background;

    // Clear to opaque black.
    engine::Promise<void> FadeOut();
    // Opaque black to clear.
    engine::Promise<void> FadeIn();

private:
    engine::Promise<void> Fade(engine::Color from, engine::Color to);
    engine::Routine FadeRoutine(engine::Color from, engine::Color to, engine::Promise<void> done);
    void SetColor(engine::Color color);
};

} // namespace scene::transitions
