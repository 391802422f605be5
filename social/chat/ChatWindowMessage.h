#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/chat/Message.h"

namespace engine {
class Text;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One row of a chat channel: the writer's picture (a tap opens the profile), name, time and text.
// A tap on the row offers to report the message.
class ChatWindowMessage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> username;
    engine::WeakRef<engine::Text> datetime;
    engine::WeakRef<engine::Text> message;

    void SetData(const models::chat::Message& msg);
    // The report dialog; "yes" sends the report.
    void OnClick();

    const models::chat::Message& Data() const { return _msg; }

    // The local time with the culture's short date and long time ("G").
    static std::string FormatTime(engine::DateTime dt);

private:
    models::chat::Message _msg;
};

} // namespace vorlApp::social
