/*
 * Reads place, coins and message ID from the event and leaves showing them to the inherited
 * SetData.
 */
#include "ui/feedback/UserHofFeedback.h"

#include "core/serverEvent/UserHofEvent.h"

namespace scene::ui {

AbstractFeedback& UserHofFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& hof = As<vorlApp::core::serverEvent::UserHofEvent>(e, TYPE_NAME);
    SetData(hof.place, hof.coins, hof.messageID);
    return *this;
}

} // namespace scene::ui
