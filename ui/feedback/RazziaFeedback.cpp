/*
 * Turns a raid event into one sentence about the lost wares. InitFromEvent passes ware type and
 * amount to SetData, which puts the formatted phrase from Loss into the message.
 */
#include "ui/feedback/RazziaFeedback.h"

#include "core/serverEvent/TransportRazziaEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

RazziaFeedback::RazziaFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& RazziaFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& razzia = As<vorlApp::core::serverEvent::TransportRazziaEvent>(e, TYPE_NAME);
    SetData(razzia.wareType, razzia.amount);
    return *this;
}

void RazziaFeedback::SetData(const std::string& wareType, int amount)
{
    if (text)
        text->SetText(Localization::Get("feedback.message.razzia", {"loss", Loss(wareType, amount)}));
}

// Static, so the phrase can be had without a popup. The ware type is appended to the key
// "outpost.tradeWare." and the amount fills "num"; bold is applied first and the colour wraps it.
std::string RazziaFeedback::Loss(const std::string& wareType, int amount)
{
    return StringExtensions::Color(
        StringExtensions::Bold(Localization::Get("outpost.tradeWare." + wareType, {"num", amount})), StringExtensions::RED);
}

} // namespace scene::ui
