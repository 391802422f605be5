#pragma once

#include "ui/feedback/AQuestFeedback.h"

namespace scene::ui {

// A new quest: its picture and title.
class QuestFeedback final : public AQuestFeedback {
public:
    static constexpr const char* TYPE_NAME = "QuestFeedback";

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const vorlApp::models::types::Quest& quest);
};

} // namespace scene::ui
