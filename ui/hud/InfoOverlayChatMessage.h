#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/chat/Message.h"

namespace engine {
class Text;
}

namespace scene::ui {

class Logo;

// One line of the info overlay's chat preview: the writer's picture without its frame, the name
// in gold and the message.
class InfoOverlayChatMessage final : public engine::Component {
public:
    static constexpr std::string_view USERNAME_COLOR = "#DEB530FF";
    static constexpr int USERNAME_SIZE = 40;

    // Set in the layout (the builder wires them).
    engine::WeakRef<Logo> logo;
    engine::WeakRef<engine::Text> msg;

    void Init(const vorlApp::models::chat::Message& message);
};

} // namespace scene::ui
