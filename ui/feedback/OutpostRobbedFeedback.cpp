/*
 * Turns a robbed event into one sentence naming the aggressor, the ware and the amount. The
 * aggressor's name and styling come from OutpostRobberyFeedback, so both popups show the opponent
 * alike.
 */
#include "ui/feedback/OutpostRobbedFeedback.h"

#include "core/serverEvent/OutpostRobbedEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/feedback/OutpostRobberyFeedback.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

// Passes nullptr where other popups hand over Sound::FEEDBACK.
OutpostRobbedFeedback::OutpostRobbedFeedback() : AbstractFeedback(nullptr) {}

AbstractFeedback& OutpostRobbedFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& robbed = As<vorlApp::core::serverEvent::OutpostRobbedEvent>(e, TYPE_NAME);
    SetData(robbed.wareType, robbed.amount);
    return *this;
}

void OutpostRobbedFeedback::SetData(const std::string& wareType, int amount)
{
    // The amount as a plain integer: 1250, not 1,250.
    std::string num = StringExtensions::Color(StringExtensions::Bold(std::to_string(amount)), StringExtensions::GREEN);
    // The green amount is inserted into the ware's phrase before the whole is made bold and blue,
    // so its own colour tag sits inside the blue one. The type "x" reads "outpost.tradeWare.x".
    std::string ware = StringExtensions::Color(
        StringExtensions::Bold(Localization::Get("outpost.tradeWare." + wareType, {"num", num})), StringExtensions::BLUE);
    if (message)
        message->SetText(Localization::Get("outpostRobbed.feedback.text", {"aggressor", OutpostRobberyFeedback::Aggressor(),
            "wareType", ware}));
}

} // namespace scene::ui
