/*
 * Reads the three token counts from the server event and writes them as blue numbers into the
 * popup's texts.
 */
#include "ui/feedback/HalloweenTokenFeedback.h"

#include <string>

#include "core/serverEvent/HalloweenTokenEvent.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

HalloweenTokenFeedback::HalloweenTokenFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& HalloweenTokenFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& tokens = As<vorlApp::core::serverEvent::HalloweenTokenEvent>(e, TYPE_NAME);
    SetData(tokens.spider, tokens.bat, tokens.pumpkin);
    return *this;
}

void HalloweenTokenFeedback::SetData(int spider, int bat, int pumpkin)
{
    // Pairs each text with its count, so one loop serves all three. A text that is gone is skipped
    // without affecting the others, and a count of zero is still written, as "0".
    for (auto [field, count] : {std::pair{spiders.Get(), spider}, std::pair{bats.Get(), bat}, std::pair{pumpkins.Get(), pumpkin}})
        if (field)
            field->SetText(StringExtensions::Color(std::to_string(count), StringExtensions::BLUE));
}

} // namespace scene::ui
