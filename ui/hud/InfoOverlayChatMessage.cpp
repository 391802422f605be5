/*
 * Fills one preview line from a message, skipping the picture or the text if its widget is gone.
 */
#include "ui/hud/InfoOverlayChatMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

void InfoOverlayChatMessage::Init(const vorlApp::models::chat::Message& message)
{
    if (Logo* picture = logo.Get()) {
        picture->SetData(message.writer, true);
        if (auto* avatar = picture->GetGameObject().GetComponentInChildren<AvatarLogo>(true))
            if (engine::Image* frame = avatar->frame.Get())
                frame->GetGameObject().SetActive(false);
    }
    if (engine::Text* text = msg.Get()) {
        // A message without a writer gets an empty name, so its line starts with the colon.
        const std::string name = message.writer ? message.writer->name() : std::string();
        // Literal wraps the name and the message but not the markup that Color and Size add. The
        // message stays outside both, so it keeps the label's own size and colour.
        text->SetText(StringExtensions::Size(StringExtensions::Color(StringExtensions::Literal(name + ": "), USERNAME_COLOR), USERNAME_SIZE) +
                      StringExtensions::Literal(message.message));
    }
}

} // namespace scene::ui
