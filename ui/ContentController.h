#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

class Window;

// The content layer of the UI root: it holds the window whose pages open by tag.
class ContentController final : public engine::Component {
public:
    engine::WeakRef<Window> window;

    // Window::Show(contentTag).
    void ShowWindow(const std::string& contentTag);
};

} // namespace scene::ui
