#pragma once

#include "ui/windows/PageCollection.h"

namespace vorlApp::social {

// The friends window "friends": the grid of the player's friends ("friends.list") and the player
// search ("friends.search").
class FriendsPages final : public scene::ui::PageCollection {
public:
    static constexpr const char* TAG = "friends";
};

} // namespace vorlApp::social
