#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class FriendlistItem;

// One row of the friend grid: five friend cells, and in the first row the add-friend cell before
// them.
class FriendlistRowEntity final : public engine::Component {
public:
    static constexpr int CELLS = 5;

    // Set in the layout (the builder wires them).
    std::array<engine::WeakRef<FriendlistItem>, CELLS> friendlistItems;
    engine::WeakRef<engine::GameObject> addFriendButton;

    // Friends [start, end); start -1 is the first row, which begins with the add-friend cell.
    void SetData(const std::vector<std::shared_ptr<const models::User::Friend>>& friends, int startIndex, int endIndex);
};

} // namespace vorlApp::social
