#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "happeningStartEvent": a happening started.
class HappeningStartEvent final : public AServerEvent<HappeningStartEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningStartEvent";
    using OnHappeningStartEventDelegate = std::function<void(const HappeningStartEvent&)>;

    std::string type;
    engine::DateTime dtEnd;
};

void from_json(const engine::Json& json, HappeningStartEvent& event);

} // namespace vorlApp::core::serverEvent
