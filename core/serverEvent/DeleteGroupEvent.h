#pragma once

#include <functional>
#include <string>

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
    std::string groupText() const;
};

void from_json(const engine::Json& json, DeleteGroupEvent& event);

} // namespace vorlApp::core::serverEvent
