#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/windows/TabPage.h"

namespace engine {
class GameObject;
class InputField;
} // namespace engine

namespace vorlApp::social {

class PlayerSearchScroller;

// The player search "friends.search": players found by name, with friend requests and a short
// mail. Each opening starts empty.
class PlayerSearchPage final : public scene::ui::TabPage {
public:
    static constexpr const char* TAG = "friends.search";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::InputField> searchTerm;
    engine::WeakRef<PlayerSearchScroller> playerSearchScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noData;

    std::string GetTitle() const override;
    void ClearResults();
    void OnStartSearchClick();

protected:
    void OnEnable() override;
};

} // namespace vorlApp::social
