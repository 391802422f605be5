/*
 * Gives the shared season reward popup its Xmas names, then passes the class, type and number of
 * each reward event to the inherited SetData.
 */
#include "ui/feedback/XmasRewardFeedback.h"

#include "core/serverEvent/XmasRewardEvent.h"

namespace scene::ui {

XmasRewardFeedback::XmasRewardFeedback() : ASeasonRewardFeedback("xmasEvent", "xmasReward", false) {}

AbstractFeedback& XmasRewardFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& reward = As<vorlApp::core::serverEvent::XmasRewardEvent>(e, TYPE_NAME);
    SetData(reward.clazz, reward.type, reward.num);
    return *this;
}

} // namespace scene::ui
