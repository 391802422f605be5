#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

class Window;

// A page of the content window. The window shows one page at a time, chosen by the object tag of
// the page; a page made of tabs also receives the whole tag ("chat.group") to pick its tab.
class Page : public engine::Component {
public:
    // Receives the page before it is shown; Typed adapts a callback for a page class.
    using InitDelegate = std::function<void(Page&)>;
    template<class T>
    static InitDelegate Typed(std::function<void(T*)> init)
    {
        if (!init)
            return {};
        return [init = std::move(init)](Page& page) { init(dynamic_cast<T*>(&page)); };
    }

    virtual void Register(Window& window);
    // The size the window fits itself to: the page object's own rectangle by default.
    virtual engine::Vector2 GetDimensions() const;
    // Already localized.
    virtual std::string GetTitle() const = 0;
    virtual void Show(const std::string& tag);
    // Calls init with this page, then Show(tag).
    virtual void Show(const std::string& tag, const InitDelegate& init);
    virtual void Hide();
    // Closes the whole window.
    virtual void Close();

protected:
    Window* GetWindow() const;

private:
    // As a component: the window's header includes this one.
    engine::WeakRef<engine::Component> _window;
};

} // namespace scene::ui
