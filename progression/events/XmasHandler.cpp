/*
 * Switches the tree by whether there is a record and the present by its stars, and keeps the
 * record for Event() even when either object is gone.
 */
#include "progression/events/XmasHandler.h"

#include "engine/scene/GameObject.h"

namespace vorlApp::progression {

void XmasHandler::SetData(const std::optional<models::User::XmasEvent>& event)
{
    _event = event;
    if (engine::GameObject* object = tree.Get())
        object->SetActive(event.has_value());
    if (engine::GameObject* indicator = rewardIndicator.Get(); indicator && event)
        indicator->SetActive(event->stars >= event->starsNeeded);
}

} // namespace vorlApp::progression
