#include "ui/windows/WindowBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/Window.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageBuilders.h"

namespace scene::ui {

using widgets::Place;

Window& BuildWindow(engine::GameObject& contentLayer)
{
    auto& root = widgets::Rect("Window", contentLayer, Place::Stretch());
    auto& window = root.AddComponent<Window>();

    // Blocks taps on the game behind the window.
    auto& shade = widgets::Rect("Shade", root, Place::Stretch());
    widgets::AddImage(shade, "white", {0, 0, 0, 0.35f});

    auto& frame = widgets::Rect("Background", root, Place::Center({760, 480}, {0, -20}));
    window.background = &widgets::AddImage(frame, "window_frame");

    auto& title = widgets::Rect("Title", frame, {{0.5f, 1}, {0.5f, 1}, {760, 64}, {0, 0}, {0.5f, 1}});
    widgets::AddImage(title, "title_bar");
    widgets::Label(title, "", 32);
    window.title = &title;

    // From 20 in on the left to clear of the close button on the right (its left edge is 38 in),
    // so that a strip of tabs filling the width keeps its last tab whole.
    auto& tabs = widgets::Rect("Tabs", frame, {{0, 1}, {1, 1}, {-64, 56}, {-12, 0}, {0.5f, 0}});
    window.tabs = &tabs;

    auto& content = widgets::Rect("Content", frame, {{0.5f, 0}, {0.5f, 0}, {760, 416}, {0, 0}, {0.5f, 0}});
    window.content = &content;
    for (const auto& entry : PageRegistry().Entries())
        window.pages.emplace_back(&entry.value(content));

    auto& close = widgets::Rect("Close", frame, {{1, 1}, {1, 1}, {56, 56}, {-10, -4}, {0.5f, 0.5f}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&window] { window.OnCloseClick(true); });
    return window;
}

} // namespace scene::ui
