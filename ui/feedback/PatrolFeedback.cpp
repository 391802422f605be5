/*
 * Reads the ware type and amount from a patrol event and shows them as a loss in one localized
 * sentence.
 */
#include "ui/feedback/PatrolFeedback.h"

#include "core/serverEvent/TransportPatrolEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/feedback/RazziaFeedback.h"
#include "ui/sound/Sound.h"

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
    // The wording of the loss is taken from RazziaFeedback::Loss, so a change made there changes
    // this popup as well.
    if (text)
        text->SetText(Localization::Get("feedback.message.patrol", {"loss", RazziaFeedback::Loss(wareType, amount)}));
}

} // namespace scene::ui
