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

    models::User::UserQuest quest;
};

void from_json(const engine::Json& json, QuestEvent& event);

} // namespace vorlApp::core::serverEvent
