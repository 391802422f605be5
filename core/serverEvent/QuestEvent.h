#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "questEvent": a quest changed.
class QuestEvent final : public AServerEvent<QuestEvent> {
public:
    static constexpr const char* TYPE_NAME = "questEvent";
    using OnQuestEventDelegate = std::function<void(const QuestEvent&)>;
};

} // namespace vorlApp::core::serverEvent
