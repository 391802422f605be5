#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class FriendsPages;

// The friends window's page "friends", hidden, with its tabs "friends.list" and "friends.search".
FriendsPages& BuildFriendsPage(engine::GameObject& content);

} // namespace vorlApp::social
