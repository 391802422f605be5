#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression::intro {

// The intro's speech bubble: the guide's picture, the text of the step and the button that moves
// the tour on.
class IntroGuide final : public engine::Component {
public:
    static constexpr engine::Vector2 SPEAKER_POSITION{-65, -60};

    // Its alpha fades the whole bubble.
    engine::WeakRef<engine::CanvasGroup> display;
    engine::WeakRef<engine::Text> msg;
    engine::WeakRef<engine::Button> btn;
    engine::WeakRef<engine::Image> guide;

    // Opaque, empty, the speaker white at its place, the button only with a callback (which
    // replaces its listeners), then hidden.
    void Init(std::function<void()> buttonCallback);
    // Shows the bubble with the text, at that anchored position.
    void Show(const std::string& text, engine::Vector2 position);
    void Hide();
    bool IsShown() const;
    engine::Vector2 Position() const;
    const std::string& Text() const;

private:
    std::function<void()> _callback;
};

} // namespace vorlApp::progression::intro
