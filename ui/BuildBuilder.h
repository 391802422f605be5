#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class Build;

// The construction overlay "Build", hidden, in the overlay layer: a dimmed background, a panel
// that slides up from the bottom with the tab strip, the page area and a close button, and the
// pages of the installed builder.
Build& BuildConstructionOverlay(engine::GameObject& overlay);

} // namespace scene::ui
