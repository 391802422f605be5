#pragma once

#include <string>

#include "engine/platform/Time.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// A happening (a timed contest) has started: what it is about and when it ends.
class HappeningStartFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "HappeningStartFeedback";

    HappeningStartFeedback();

    engine::WeakRef<engine::Text> message;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    // The end shows as the server sent it, in the culture's short date and time.
    void SetData(const std::string& type, engine::DateTime dtEnd);
};

} // namespace scene::ui
