/*
 * Declares the popup that turns an OutpostRobbedEvent, or a ware type and amount given directly,
 * into a single message, held by a weak reference that SetData checks before writing.
 */
#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// Wares the computer opponent robbed from an outpost.
class OutpostRobbedFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "OutpostRobbedFeedback";

    OutpostRobbedFeedback();

    engine::WeakRef<engine::Text> message;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& wareType, int amount);
};

} // namespace scene::ui
