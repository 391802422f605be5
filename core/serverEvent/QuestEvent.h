/*
 * Carries one quest record, declared by the user model, to the callbacks of its delegate type.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/User.h"

namespace vorlApp::core::serverEvent {

// "questEvent": a quest changed.
class QuestEvent final : public AServerEvent<QuestEvent> {
public:
    static constexpr const char* TYPE_NAME = "questEvent";
    using OnQuestEventDelegate = std::function<void(const QuestEvent&)>;

    // Held by value, so the event owns its own record apart from the user model's.
    models::User::UserQuest quest;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("quest", event.quest);
    };
};

} // namespace vorlApp::core::serverEvent
