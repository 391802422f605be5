#pragma once

#include <functional>

#include "engine/registry/Registry.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

class FullscreenWindow;
class Page;

// Builds one page of the content window, hidden, under the window's content object, tagged with
// the tag it is registered under.
using PageBuilder = std::function<Page&(engine::GameObject& content)>;
// Builds one window of the overlay's fullscreen layer, hidden, under the layer, tagged likewise.
using FullscreenBuilder = std::function<FullscreenWindow&(engine::GameObject& layer)>;

// Every page of the window by tag, in the order the window lists them: the UI's own (the game
// menu), then those the feature folders offer from their Register().
engine::Registry<PageBuilder>& PageRegistry();
// Every window of the fullscreen layer by tag, as the feature folders offer them.
engine::Registry<FullscreenBuilder>& FullscreenRegistry();

} // namespace scene::ui
