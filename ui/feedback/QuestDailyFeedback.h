#pragma once

#include "ui/feedback/AQuestFeedback.h"

namespace scene::ui {

// A new daily quest: its picture, its title and the time left to do it.
class QuestDailyFeedback final : public AQuestFeedback {
public:
    static constexpr const char* TYPE_NAME = "QuestDailyFeedback";

    engine::WeakRef<engine::Text> iconTimerText;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const vorlApp::models::types::Quest& quest);
};

} // namespace scene::ui
