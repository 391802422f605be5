#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class Window;

// The content window, hidden, centred in the content layer: "Background" (the frame) holding
// "Title" (with its "Text"), "Tabs" (above the frame), "Content" (the pages of every registered
// page builder) and the close button "Close".
Window& BuildWindow(engine::GameObject& contentLayer);

} // namespace scene::ui
