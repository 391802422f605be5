#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "deleteGroupEvent": the player's group was deleted.
class DeleteGroupEvent final : public AServerEvent<DeleteGroupEvent> {
public:
    static constexpr const char* TYPE_NAME = "deleteGroupEvent";
    using OnDeleteGroupEventDelegate = std::function<void(const DeleteGroupEvent&)>;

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
