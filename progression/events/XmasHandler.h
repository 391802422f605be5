#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

// The town's Christmas tree while the player has a Christmas record, with a present over it once
// enough stars are collected.
class XmasHandler final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> tree;
    engine::WeakRef<engine::GameObject> rewardIndicator;

    void SetData(const std::optional<models::User::XmasEvent>& event);
    const std::optional<models::User::XmasEvent>& Event() const { return _event; }

private:
    std::optional<models::User::XmasEvent> _event;
};

} // namespace vorlApp::progression
