#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace scene::ui {

class Page;

// One page of the content window: its builder makes the page, hidden, under the window's content
// object and tags it with the page's tag.
struct PageBuilder {
    std::string tag;
    std::function<Page&(engine::GameObject& content)> build;
};

// Every page of the window, in the order the window lists them.
const std::vector<PageBuilder>& PageBuilders();

} // namespace scene::ui
