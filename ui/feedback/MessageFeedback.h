#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace scene::ui {

// A popup of the feedback queue with one text. Its callback (a sound, mostly) runs when it comes
// on screen.
class MessageFeedback final : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::WeakRef<engine::Text> text;

    // The message is rich text: whatever a player or the server wrote must come in through
    // StringExtensions::Literal.
    void SetData(const std::string& message, Callback callback);

protected:
    void OnEnable() override;

private:
    Callback _callback;
};

} // namespace scene::ui
