/*
 * Fills one chat row from a message and lets the player report it. SetData keeps a copy of the
 * message, from which OnClick takes the ID; the report is sent only after a yes in the dialog.
 */
#include "social/chat/ChatWindowMessage.h"

#include <memory>

#include "core/actions/ChatRequests.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

std::string ChatWindowMessage::FormatTime(engine::DateTime dt)
{
    const engine::Culture& culture = engine::Culture::Current();
    return culture.FormatDate(dt, engine::Culture::DateStyle::ShortDate, engine::TimeZoneChoice::Local) + " " +
           culture.FormatDate(dt, engine::Culture::DateStyle::LongTime, engine::TimeZoneChoice::Local);
}

void ChatWindowMessage::SetData(const models::chat::Message& msg)
{
    _msg = msg;
    if (scene::ui::Logo* picture = logo.Get())
        picture->SetData(msg.writer, true);
    // Without a writer the name is set to empty, so a reused row does not keep the previous
    // writer's name.
    if (engine::Text* name = username.Get())
        name->SetText(StringExtensions::Literal(msg.writer ? msg.writer->name() : std::string()));
    if (engine::Text* time = datetime.Get())
        time->SetText(FormatTime(msg.dt));
    if (engine::Text* text = message.Get())
        text->SetText(StringExtensions::Literal(msg.message));
}

void ChatWindowMessage::OnClick()
{
    // Copied by value, because the row may be refilled with a newer message while the dialog is
    // open; the report still names the message that was clicked.
    const int messageID = _msg.messageID;
    scene::ui::Dialog::Show(models::Localization::Get("reportChatTitle"), models::Localization::Get("reportChatText"), "yes",
        [messageID](scene::ui::Dialog& dialog) {
            std::make_shared<core::actions::ReportGlobalChatMessage>(messageID)->Run();
            dialog.SlideOut();
        },
        "no");
}

} // namespace vorlApp::social
