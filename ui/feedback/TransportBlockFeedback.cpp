/*
 * Shows which ware's transport is blocked. The sentence comes from
 * OutpostRobberyFeedback::Message, so a change to that wording changes this popup too.
 */
#include "ui/feedback/TransportBlockFeedback.h"

#include "core/serverEvent/TransportBlockEvent.h"
#include "engine/ui/Text.h"
#include "ui/feedback/OutpostRobberyFeedback.h"

namespace scene::ui {

// Passes no sound to the base, unlike the popups that give it Sound::FEEDBACK.
TransportBlockFeedback::TransportBlockFeedback() : AbstractFeedback(nullptr) {}

AbstractFeedback& TransportBlockFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::TransportBlockEvent>(e, TYPE_NAME).wareType);
    return *this;
}

void TransportBlockFeedback::SetData(const std::string& wareType)
{
    if (message)
        message->SetText(OutpostRobberyFeedback::Message(wareType));
}

} // namespace scene::ui
