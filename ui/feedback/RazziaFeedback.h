#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// Wares lost to a raid on a transport.
class RazziaFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "RazziaFeedback";

    RazziaFeedback();

    engine::WeakRef<engine::Text> text;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& wareType, int amount);
    // The wares lost, in bold red; a patrol's loss reads the same.
    static std::string Loss(const std::string& wareType, int amount);
};

} // namespace scene::ui
