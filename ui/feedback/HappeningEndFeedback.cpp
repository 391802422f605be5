/*
 * Fills the popup for a happening that ended from two sources: the server event gives type, winner
 * and score, while the ranking's end date comes from the shared models. The parts are handled
 * apart, so a missing winner, an unreadable picture or an unknown happening still leaves a message
 * to show.
 */
#include "ui/feedback/HappeningEndFeedback.h"

#include <exception>

#include "base/Debug.h"
#include "core/serverEvent/HappeningEndEvent.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/All.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/profiles/IUserProfile.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::core::Debug;
using vorlApp::models::Localization;

HappeningEndFeedback::HappeningEndFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& HappeningEndFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& ended = As<vorlApp::core::serverEvent::HappeningEndEvent>(e, TYPE_NAME);
    SetData(ended.type, ended.winner, ended.winnerScore);
    return *this;
}

// The type becomes part of the localization key: type "x" looks up "happening.x.title".
// HappeningWinFeedback calls this too, so both popups open with the same line.
std::string HappeningEndFeedback::EndedLine(const std::string& type)
{
    return StringExtensions::Bold(Localization::Get("happening.end") + " " + Localization::Get("happening." + type + ".title")) +
           "\n";
}

void HappeningEndFeedback::SetData(const std::string& type,
    const std::shared_ptr<const vorlApp::models::profiles::IUserProfile>& winner, int winnerScore)
{
    if (winnerLogo) {
        // Visibility is set on every call, so a picture hidden by an earlier call comes back when
        // there is a winner.
        winnerLogo->GetGameObject().SetActive(winner != nullptr);
        try {
            if (winner)
                winnerLogo->SetData(winner->image());
        } catch (const std::exception& error) {
            // The logo was switched on above, before its data was read, so it has to be switched
            // off again here.
            Debug::LogException(error, "the happening's winner shows without a picture");
            winnerLogo->GetGameObject().SetActive(false);
        }
    }
    const engine::Culture& culture = engine::Culture::Current();
    std::string end;
    // The pointer is kept in a local so that the check and the read use the same models. When no
    // happening is known, end stays empty and the message is still written.
    auto all = vorlApp::models::Models::all();
    if (all && all->happening)
        end = culture.FormatDate(all->happening->dtEnd, engine::Culture::DateStyle::General, engine::TimeZoneChoice::Utc);
    else
        Debug::LogError("happening '" + type + "' ended while none is known: its ranking's end is left out");
    // Literal is applied to the name first, before Bold and Color add their markup; applied last,
    // it would treat those tags as text as well.
    std::string name = StringExtensions::Color(StringExtensions::Bold(StringExtensions::Literal(winner ? winner->name() : "")),
        StringExtensions::GREEN);
    std::string points = StringExtensions::Color(culture.FormatNumber(winnerScore, "N0"), StringExtensions::BLUE);
    if (message)
        message->SetText(EndedLine(type) + Localization::Get("happening.winner", {"winner", name, "points", points}) + "\n" +
                         Localization::Get("happening.ranking",
                             {"end", StringExtensions::Color(StringExtensions::Bold(end), StringExtensions::BLUE)}) +
                         "\n");
}

} // namespace scene::ui
