#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "battleStartEvent": a battle of the player started.
class BattleStartEvent final : public AServerEvent<BattleStartEvent> {
public:
    static constexpr const char* TYPE_NAME = "battleStartEvent";
    using OnBattleStartEventDelegate = std::function<void(const BattleStartEvent&)>;
};

} // namespace vorlApp::core::serverEvent
