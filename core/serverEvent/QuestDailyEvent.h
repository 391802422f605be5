/*
 * Carries one daily quest, in the same record type that the user model declares for its quests.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/User.h"

namespace vorlApp::core::serverEvent {

// "questDailyEvent": a daily quest changed.
class QuestDailyEvent final : public AServerEvent<QuestDailyEvent> {
public:
    static constexpr const char* TYPE_NAME = "questDailyEvent";
    using OnQuestDailyEventDelegate = std::function<void(const QuestDailyEvent&)>;

    models::User::UserQuest quest;

    // Same key and type as in QuestEvent; only the class and TYPE_NAME tell the two apart.
    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("quest", event.quest);
    };
};

} // namespace vorlApp::core::serverEvent
