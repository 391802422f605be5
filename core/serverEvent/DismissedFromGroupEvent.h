#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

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
    std::string groupText() const { return fmt::format("[{}] {}", tag, name); }

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("tag", event.tag);
        member("name", event.name);
    };
};

} // namespace vorlApp::core::serverEvent
