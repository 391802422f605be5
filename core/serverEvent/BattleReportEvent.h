#pragma once

#include <functional>

#include "core/actions/GetBattleInfo.h"
#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "battleReportEvent": a battle ended; carries its record.
class BattleReportEvent final : public AServerEvent<BattleReportEvent> {
public:
    static constexpr const char* TYPE_NAME = "battleReportEvent";
    using OnBattleReportEventDelegate = std::function<void(const BattleReportEvent&)>;

    // The finished battle's record, as "getBattleInfo" answers it.
    actions::GetBattleInfoResult battle;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("battle", event.battle);
    };
};

// Throws engine::CodecError for a side's profile the "$type" table cannot read.

} // namespace vorlApp::core::serverEvent
