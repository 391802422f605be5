#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "battleStartEvent": a battle of the player started.
class BattleStartEvent final : public AServerEvent<BattleStartEvent> {
public:
    static constexpr const char* TYPE_NAME = "battleStartEvent";
    using OnBattleStartEventDelegate = std::function<void(const BattleStartEvent&)>;

    struct BattleStart {
        int battleID = 0;
        // When the battle ends (UTC).
        engine::DateTime dtEnd{};
    };

    BattleStart battleStart;
};

void from_json(const engine::Json& json, BattleStartEvent& event);
void from_json(const engine::Json& json, BattleStartEvent::BattleStart& record);

} // namespace vorlApp::core::serverEvent
