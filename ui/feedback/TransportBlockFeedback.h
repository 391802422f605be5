#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// The computer opponent blocks a transport of a ware.
class TransportBlockFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "TransportBlockFeedback";

    TransportBlockFeedback();

    engine::WeakRef<engine::Text> message;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& wareType);
};

} // namespace scene::ui
