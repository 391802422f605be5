/*
 * Gives pages their default behaviour: showing and hiding switch the page's object, while closing
 * goes through the window set by Register.
 */
#include "ui/windows/Page.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Window.h"

namespace scene::ui {

void Page::Register(Window& window)
{
    _window = static_cast<engine::Component*>(&window);
}

Window* Page::GetWindow() const
{
    // The downcast holds because Register alone writes _window, and it stores a Window.
    return static_cast<Window*>(_window.Get());
}

engine::Vector2 Page::GetDimensions() const
{
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    return rect ? rect->Size() : engine::Vector2{};
}

void Page::Show(const std::string&)
{
    GetGameObject().SetActive(true);
}

void Page::Show(const std::string& tag, const InitDelegate& init)
{
    if (init)
        init(*this);
    // Virtual, so a page's own Show(tag) runs after init.
    Show(tag);
}

void Page::Hide()
{
    GetGameObject().SetActive(false);
}

void Page::Close()
{
    if (Window* window = GetWindow())
        window->HideWindow(true);
}

} // namespace scene::ui
