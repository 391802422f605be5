/*
 * Delivers the figures and rewards of a cleared map to the subscribers of its class, read from one
 * nested "townMapStats" object.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::core::serverEvent {

// "clearMapEvent": the player cleared the map of an iteration.
class ClearMapEvent final : public AServerEvent<ClearMapEvent> {
public:
    static constexpr const char* TYPE_NAME = "clearMapEvent";
    using OnClearMapEventDelegate = std::function<void(const ClearMapEvent&)>;

    // Each number starts at 0 and is read on its own, so one missing member does not disturb the
    // others; a 0 may therefore mean "not sent".
    struct TownMapStats {
        int iteration = 0;
        int killed = 0;
        int lost = 0;
        int ops = 0;
        // Seconds.
        int duration = 0;
        // Reward kind to amount, in the server's order.
        engine::OrderedMap<std::string, int> rewards;
        int rankPoints = 0;

        // The strings are the payload's keys and must match it exactly. A new field stays at its
        // default until it is also listed here.
        static constexpr auto MEMBERS = [](auto& record, auto&& member) {
            member("iteration", record.iteration);
            member("killed", record.killed);
            member("lost", record.lost);
            member("ops", record.ops);
            member("duration", record.duration);
            member("rewards", record.rewards);
            member("rankPoints", record.rankPoints);
        };
    };

    TownMapStats townMapStats;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("townMapStats", event.townMapStats);
    };
};

} // namespace vorlApp::core::serverEvent
