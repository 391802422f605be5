#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupWarsPage;

// The war history over the own group page, hidden; `back` runs on its back button.
GroupWarsPage& BuildGroupWarsPage(engine::GameObject& page, std::function<void()> back);

} // namespace vorlApp::social
