#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "dismissedFromGroupEvent": the player was dismissed from the group.
class DismissedFromGroupEvent final : public AServerEvent<DismissedFromGroupEvent> {
public:
    static constexpr const char* TYPE_NAME = "dismissedFromGroupEvent";
    using OnDismissedFromGroupEventDelegate = std::function<void(const DismissedFromGroupEvent&)>;

    std::string tag;
    std::string name;

    // "[tag] name"; the brackets stay when the tag is empty.
    std::string groupText() const;
};

void from_json(const engine::Json& json, DismissedFromGroupEvent& event);

} // namespace vorlApp::core::serverEvent
