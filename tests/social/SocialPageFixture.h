#pragma once

#include "support/PageFixture.h"

#include "core/UserInterface.h"
#include "engine/scene/GameObject.h"
#include "ui/GameUi.h"
#include "engine/ui/Button.h"
#include "models/chat/Chat.h"
#include "models/profiles/ProfileTypes.h"
#include "social/SocialRegistration.h"

#include <string>

namespace worldtest {

// The pages fixture with everything the social folder offers in the window.
class SocialPageTest : public PageTest {
protected:
    // With the UI's own user interface, so that the core's timers (the requests' time-outs) run.
    SocialPageTest()
        : PageTest([] {
              vorlApp::core::UserInterface::Registry().Install("ui", std::make_shared<scene::ui::GameUi>());
              vorlApp::social::Register();
          })
    {
    }

    // A chat message as the server's push carries it, from the writer's profile JSON.
    static vorlApp::models::chat::Message ChatMessage(const std::string& channel, int id, const std::string& text,
                                                      const std::string& writer = "Neighbour", int writerID = 1002)
    {
        vorlApp::models::chat::Message message;
        from_json(engine::Json{{"chatType", channel},
                               {"messageID", id},
                               {"dt", "2026-05-28T20:00:00Z"},
                               {"message", text},
                               {"writer", {{"$type", "user"}, {"name", writer}, {"userID", writerID}}}},
                  message);
        return message;
    }
    // Stored by the chat model and broadcast, as a push would.
    static void Push(const vorlApp::models::chat::Message& message) { vorlApp::models::chat::Chat::OnChatMessageEvent(message); }

    // A tap on a button, as the player makes it.
    static void Tap(engine::Button& button) { button.Press(); }
    static void Tap(engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->Press();
    }
};

} // namespace worldtest
