#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "xmasRewardEvent": a Christmas reward was granted.
class XmasRewardEvent final : public AServerEvent<XmasRewardEvent> {
public:
    static constexpr const char* TYPE_NAME = "xmasRewardEvent";
    using OnXmasRewardEventDelegate = std::function<void(const XmasRewardEvent&)>;
};

} // namespace vorlApp::core::serverEvent
