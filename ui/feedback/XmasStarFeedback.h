#pragma once

#include <string>

#include "core/serverEvent/XmasStarEvent.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// Christmas stars collected, and how many more the reward needs.
class XmasStarFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "XmasStarFeedback";

    // How a single star is written: "a star" or "1 star".
    enum class StarsType { ARTICLE = 0, NUMBER = 1 };

    XmasStarFeedback();

    engine::WeakRef<engine::Text> text;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const vorlApp::core::serverEvent::XmasStarEvent& e);

    static std::string StarsText(int stars, StarsType type);

private:
    vorlApp::core::serverEvent::XmasStarEvent _event;
};

} // namespace scene::ui
