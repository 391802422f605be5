#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class ViewThreadsPage;

// The thread list tab of one list type ("user" or "group"), hidden, with its thread panel.
ViewThreadsPage& BuildThreadList(engine::GameObject& parent, const std::string& type);

} // namespace vorlApp::social
