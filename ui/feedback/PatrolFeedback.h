/*
 * Declares the popup that reports a patrol's loss from an event or from a ware type and amount,
 * through one weakly held text that is checked before use.
 */
#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// Wares lost to a patrol on a transport.
class PatrolFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "PatrolFeedback";

    PatrolFeedback();

    engine::WeakRef<engine::Text> text;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& wareType, int amount);
};

} // namespace scene::ui
