#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "questDailyEvent": a daily quest changed.
class QuestDailyEvent final : public AServerEvent<QuestDailyEvent> {
public:
    static constexpr const char* TYPE_NAME = "questDailyEvent";
    using OnQuestDailyEventDelegate = std::function<void(const QuestDailyEvent&)>;
};

} // namespace vorlApp::core::serverEvent
