#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"

namespace scene::ui {

// The overlay's fullscreen layer: its direct children are the fullscreen windows, one visible at
// a time, chosen by their object tags.
class FullscreenWindowController final : public engine::Component {
public:
    template<class T>
    using FullscreenWindowInit = std::function<void(T&)>;

    void Show(const std::string& tag) { Show<FullscreenWindow>(tag, {}); }
    // Fails with an InvalidOperationException when the window of the tag is not a T (a class of T
    // declares its TYPE_NAME). A tag no window has (one of a feature not built yet) is one warning,
    // and what was open stays.
    template<class T>
    void Show(const std::string& tag, FullscreenWindowInit<T> init)
    {
        FullscreenWindow* found = Open(tag);
        if (!found)
            return;
        FullscreenWindow& window = *found;
        T* typed = dynamic_cast<T*>(&window);
        if (!typed)
            throw vorlApp::InvalidOperationException("fullscreen window w/ tag = " + tag + " is not a " + T::TYPE_NAME);
        if (init)
            init(*typed);
        _activeTag = tag;
        window.GetGameObject().SetActive(true);
        Shown(tag);
    }
    void Hide();
    bool IsVisible() const { return GetGameObject().ActiveSelf(); }
    const std::string& activeTag() const { return _activeTag; }
    // The window shown, or null.
    FullscreenWindow* Active() const;

protected:
    void OnEnable() override;

private:
    // Hides what is open, activates the layer and finds the window of the tag; null, with nothing
    // changed, when there is none.
    FullscreenWindow* Open(const std::string& tag);
    // The line the window tests wait on.
    static void Shown(const std::string& tag);

    std::optional<std::map<std::string, engine::WeakRef<FullscreenWindow>, std::less<>>> _pages;
    std::string _activeTag;
};

} // namespace scene::ui
