#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace scene::ui {

class FullscreenWindow;
class Page;

// One page of the content window: its builder makes the page, hidden, under the window's content
// object and tags it with the page's tag.
struct PageBuilder {
    std::string tag;
    std::function<Page&(engine::GameObject& content)> build;
};

// One window of the overlay's fullscreen layer: its builder makes the window, hidden, under the
// layer and tags it.
struct FullscreenBuilder {
    std::string tag;
    std::function<FullscreenWindow&(engine::GameObject& layer)> build;
};

// Every page of the window, in the order the window lists them: the UI's own, then those the
// layers above registered.
const std::vector<PageBuilder>& PageBuilders();
// Every fullscreen window the layers above registered.
const std::vector<FullscreenBuilder>& FullscreenBuilders();

// Adds a page of a layer above the UI (the town's pages); the executable registers them before the
// game scene is built. A tag that is registered already keeps its first builder.
void RegisterPageBuilder(PageBuilder builder);
// The same for a fullscreen window (the unit training).
void RegisterFullscreenBuilder(FullscreenBuilder builder);

} // namespace scene::ui
