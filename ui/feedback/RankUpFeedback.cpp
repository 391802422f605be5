/*
 * Fills the rank popup from the new rank in the event. Picture, header and message are set one
 * after the other, and each is skipped when its widget is gone.
 */
#include "ui/feedback/RankUpFeedback.h"

#include <exception>
#include <string>

#include "base/Debug.h"
#include "core/serverEvent/RankUpEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

RankUpFeedback::RankUpFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& RankUpFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::RankUpEvent>(e, TYPE_NAME).newRank);
    return *this;
}

void RankUpFeedback::SetData(int newRank)
{
    // The try covers the picture alone, so a failure there still leaves header and message to be
    // written.
    try {
        auto con = vorlApp::models::Models::con();
        if (rankIcon && con)
            rankIcon->SetSprite(con->GetRankSprite(newRank));
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e, "no picture of rank " + std::to_string(newRank));
    }
    // Two lookups are nested: rank 3 is translated through the key "rank_3", and the result fills
    // the "rank" placeholder.
    if (header)
        header->SetText(Localization::Get("rankUp.header", {"rank", Localization::Get("rank_" + std::to_string(newRank))}));
    auto user = vorlApp::models::Models::user();
    // Without a user the message is still written, with an empty name.
    if (text)
        text->SetText(Localization::Get("rankUp.message", {"name", StringExtensions::Literal(user ? user->name() : "")}));
}

} // namespace scene::ui
