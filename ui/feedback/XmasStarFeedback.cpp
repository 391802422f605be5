/*
 * Builds one sentence from an Xmas star event: the title in bold, the stars held and what is still
 * needed. StarsText words both counts.
 */
#include "ui/feedback/XmasStarFeedback.h"

#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

XmasStarFeedback::XmasStarFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& XmasStarFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::XmasStarEvent>(e, TYPE_NAME));
    return *this;
}

void XmasStarFeedback::SetData(const vorlApp::core::serverEvent::XmasStarEvent& e)
{
    _event = e;
    // With nothing left to collect, zero or below, the "ready" text takes the place of the count.
    // One star held and two needed gives the article form for the first and the plural with "num"
    // 2 for the second.
    std::string needed = e.needed <= 0 ? Localization::Get("xmasEvent.ready")
                                       : Localization::Get("xmasEvent.needed", {"needed", StarsText(e.needed, StarsType::NUMBER)});
    if (text)
        text->SetText(Localization::Get("xmasEvent.text", {"title", StringExtensions::Bold(Localization::Get("xmasEvent.title")),
            "stars", StarsText(e.stars, StarsType::ARTICLE), "needed", needed}));
}

std::string XmasStarFeedback::StarsText(int stars, StarsType type)
{
    // The type matters for exactly one star; 0 and 5 both take the plural with the number.
    if (stars == 1)
        return Localization::Get(type == StarsType::NUMBER ? "xmasEvent.stars.number.sg" : "xmasEvent.stars.article");
    return Localization::Get("xmasEvent.stars.number.pl", {"num", stars});
}

} // namespace scene::ui
