/*
 * Delivers a started battle's number and end time to the subscribers of its class, read from a
 * nested "battleStart" object.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "battleStartEvent": a battle of the player started.
class BattleStartEvent final : public AServerEvent<BattleStartEvent> {
public:
    // The base class also builds its subscriber list's name from this, here "battleStartEvent.On".
    static constexpr const char* TYPE_NAME = "battleStartEvent";
    using OnBattleStartEventDelegate = std::function<void(const BattleStartEvent&)>;

    struct BattleStart {
        int battleID = 0;
        // When the battle ends (UTC).
        engine::DateTime dtEnd{};

        // Having its own MEMBERS lets the nested record be read by the same from_json template as
        // the event.
        static constexpr auto MEMBERS = [](auto& record, auto&& member) {
            member("battleID", record.battleID);
            member("dtEnd", record.dtEnd);
        };
    };

    BattleStart battleStart;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("battleStart", event.battleStart);
    };
};

} // namespace vorlApp::core::serverEvent
