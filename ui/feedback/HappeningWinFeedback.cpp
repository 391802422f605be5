/*
 * Shows the player's own result in a happening that ended. The event's type, place, coins and
 * score go through SetData into a message, while the coins also fill a text of their own and the
 * place picks the badge through the inherited ShowBadge.
 */
#include "ui/feedback/HappeningWinFeedback.h"

#include "core/serverEvent/HappeningWinEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/feedback/HappeningEndFeedback.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

namespace {

// The coins' orange, deep enough to read on the popup's paper.
constexpr std::string_view ORANGE = "#935A00";
// Used for the player's place in the message, to set it apart from the orange coins and the blue
// score.
constexpr std::string_view PLACE_RED = "#CC2123";

} // namespace

HappeningWinFeedback::HappeningWinFeedback() : AHofFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& HappeningWinFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& won = As<vorlApp::core::serverEvent::HappeningWinEvent>(e, TYPE_NAME);
    SetData(won.type, won.pos, won.coins, won.score);
    return *this;
}

void HappeningWinFeedback::SetData(const std::string& type, int pos, int coins, int score)
{
    const engine::Culture& culture = engine::Culture::Current();
    // Formats numbers alike for the message and the amount, so the coins read the same in both. It
    // captures the culture by reference and is used only within this call.
    auto n0 = [&culture](int value) { return culture.FormatNumber(value, "N0"); };
    if (message)
        message->SetText(HappeningEndFeedback::EndedLine(type) +
                         vorlApp::models::Localization::Get("happening.winner.player",
                             {"coins", StringExtensions::Color(StringExtensions::Bold(n0(coins)), ORANGE), "score",
                                 StringExtensions::Color(n0(score), StringExtensions::BLUE), "place",
                                 StringExtensions::Color(StringExtensions::Bold(n0(pos)), PLACE_RED)}) +
                         "\n");
    // Independent of the message: either text may be gone and the other is still filled.
    if (amount)
        amount->SetText(n0(coins));
    ShowBadge(pos);
}

} // namespace scene::ui
