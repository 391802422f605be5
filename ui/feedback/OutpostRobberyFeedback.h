#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// The computer opponent is robbing an outpost of a ware.
class OutpostRobberyFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "OutpostRobberyFeedback";

    OutpostRobberyFeedback();

    engine::WeakRef<engine::Text> message;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& wareType);
    // The text of a robbery of that ware, which a blocked transport shows too.
    static std::string Message(const std::string& wareType);
    // The computer opponent, as the map's popups name it.
    static std::string Aggressor();
};

} // namespace scene::ui
