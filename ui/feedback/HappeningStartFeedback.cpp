/*
 * Turns a start event's type and end time into one message: a bold heading, the happening's
 * description and its end date.
 */
#include "ui/feedback/HappeningStartFeedback.h"

#include "core/serverEvent/HappeningStartEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

HappeningStartFeedback::HappeningStartFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& HappeningStartFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& started = As<vorlApp::core::serverEvent::HappeningStartEvent>(e, TYPE_NAME);
    SetData(started.type, started.dtEnd);
    return *this;
}

void HappeningStartFeedback::SetData(const std::string& type, engine::DateTime dtEnd)
{
    // Formatting in UTC keeps the date the same for players in different time zones; only its
    // style follows the current culture.
    std::string end = engine::Culture::Current().FormatDate(dtEnd, engine::Culture::DateStyle::General,
        engine::TimeZoneChoice::Utc);
    // The type selects the description, so "x" reads "happening.x.description". The end line
    // follows it directly, so a break between the two has to come from the localized description.
    if (message)
        message->SetText(StringExtensions::Bold(Localization::Get("happening.started")) + "\n" +
                         Localization::Get("happening." + type + ".description") + Localization::Get("happening.end") + " " +
                         end);
}

} // namespace scene::ui
