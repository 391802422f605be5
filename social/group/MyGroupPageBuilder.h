#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupPagesController;
class MyGroupPage;

// The group window's own group page under `pages`, hidden, with its editors, the war history and
// the member editor over it.
MyGroupPage& BuildMyGroupPage(engine::GameObject& pages, GroupPagesController& window);

} // namespace vorlApp::social
