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

// Every page of the window, in the order the window lists them: the UI's own, then those that the
// folders above it added.
const std::vector<PageBuilder>& PageBuilders();
// Every fullscreen window that the folders above the UI added.
const std::vector<FullscreenBuilder>& FullscreenBuilders();

// The folders above the UI add their pages before the game scene is built (the executable calls
// their registration at start). A builder of a tag that is there already replaces it, so that
// registering twice changes nothing.
void AddPageBuilder(PageBuilder builder);
void AddFullscreenBuilder(FullscreenBuilder builder);

} // namespace scene::ui
