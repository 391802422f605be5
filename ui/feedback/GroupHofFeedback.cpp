/*
 * Reads the server event as a GroupHofEvent and hands its place, coins and message id to the
 * inherited SetData.
 */
#include "ui/feedback/GroupHofFeedback.h"

#include "core/serverEvent/GroupHofEvent.h"

namespace scene::ui {

AbstractFeedback& GroupHofFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& hof = As<vorlApp::core::serverEvent::GroupHofEvent>(e, TYPE_NAME);
    SetData(hof.place, hof.coins, hof.messageID);
    return *this;
}

} // namespace scene::ui
