#include "ui/feedback/PatrolFeedback.h"

#include "core/serverEvent/TransportPatrolEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

PatrolFeedback::PatrolFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& PatrolFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& patrol = As<vorlApp::core::serverEvent::TransportPatrolEvent>(e, TYPE_NAME);
    SetData(patrol.wareType, patrol.amount);
    return *this;
}

void PatrolFeedback::SetData(const std::string& wareType, int amount)
{
    std::string loss = StringExtensions::Color(
        StringExtensions::Bold(Localization::Get("outpost.tradeWare." + wareType, {"num", amount})), StringExtensions::RED);
    if (text)
        text->SetText(Localization::Get("feedback.message.patrol", {"loss", loss}));
}

} // namespace scene::ui
