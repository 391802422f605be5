/*
 * Reads the server event as a HalloweenRewardEvent and passes its class, type and number to the
 * inherited SetData; the constructor gives the base its event-specific strings.
 */
#include "ui/feedback/HalloweenRewardFeedback.h"

#include "core/serverEvent/HalloweenRewardEvent.h"

namespace scene::ui {

HalloweenRewardFeedback::HalloweenRewardFeedback() : ASeasonRewardFeedback("halloweenEvent", "halloweenReward", true) {}

AbstractFeedback& HalloweenRewardFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& reward = As<vorlApp::core::serverEvent::HalloweenRewardEvent>(e, TYPE_NAME);
    SetData(reward.clazz, reward.type, reward.num);
    return *this;
}

} // namespace scene::ui
