/*
 * Writes the message that an outpost is being robbed. InitFromEvent needs only the ware type from
 * the event, and the wording is kept in static functions so that other popups can use it without
 * an instance.
 */
#include "ui/feedback/OutpostRobberyFeedback.h"

#include "core/serverEvent/OutpostRobberyEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

namespace {

// The gang's yellow, deep enough to read on the popup's paper.
constexpr std::string_view YELLOW = "#7A6500";

} // namespace

OutpostRobberyFeedback::OutpostRobberyFeedback() : AbstractFeedback(nullptr) {}

AbstractFeedback& OutpostRobberyFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::OutpostRobberyEvent>(e, TYPE_NAME).wareType);
    return *this;
}

void OutpostRobberyFeedback::SetData(const std::string& wareType)
{
    if (message)
        message->SetText(Message(wareType));
}

// Looks the name up on each call, so it follows the localization in use at that moment;
// OutpostRobbedFeedback inserts the result into its own text.
std::string OutpostRobberyFeedback::Aggressor()
{
    return StringExtensions::Color(StringExtensions::Bold(Localization::Get("npc")), YELLOW);
}

// The ware type completes the key, so "x" reads "outpost.title.x". The styled title and the
// aggressor are then put into the sentence by name.
std::string OutpostRobberyFeedback::Message(const std::string& wareType)
{
    std::string ware = StringExtensions::Color(StringExtensions::Bold(Localization::Get("outpost.title." + wareType)),
        StringExtensions::BLUE);
    return Localization::Get("outpostRobbery.feedback.text", {"aggressor", Aggressor(), "wareType", ware});
}

} // namespace scene::ui
