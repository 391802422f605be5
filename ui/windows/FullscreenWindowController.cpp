/*
 * Finds fullscreen windows by tag and keeps at most one of them open. Show in the header calls
 * Open, which closes the old window and activates the layer, then runs the caller's setup, records
 * the tag and activates the window. The tag map is built once from the direct children and holds
 * weak references, so a window destroyed later counts as not found.
 */
#include "ui/windows/FullscreenWindowController.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void FullscreenWindowController::OnEnable()
{
    // Later activations keep the first map; a child added after that is not found.
    if (_pages)
        return;
    _pages.emplace();
    for (engine::GameObject& child : GetGameObject().Children()) {
        auto* window = child.GetComponent<FullscreenWindow>();
        // emplace does not overwrite, so the first child with a tag keeps it and the second is
        // only logged.
        if (window && !_pages->emplace(child.Tag(), *window).second)
            vorlApp::core::Debug::LogError("two fullscreen windows are tagged \"" + child.Tag() + "\"; the first one opens");
    }
}

FullscreenWindow* FullscreenWindowController::Open(const std::string& tag)
{
    // A layer that has not been enabled yet has no map, and the lookup must work before the layer
    // is activated.
    if (!_pages)
        OnEnable();
    auto found = _pages->find(tag);
    FullscreenWindow* window = found == _pages->end() ? nullptr : found->second.Get();
    if (!window) {
        vorlApp::core::Debug::LogWarning("fullscreen window \"" + tag + "\" is not built yet");
        return nullptr;
    }
    // Comes only after the lookup succeeded, so an unknown tag leaves the open window alone.
    // Switching windows on a visible layer therefore also plays the close sound.
    Hide();
    GetGameObject().SetActive(true);
    return window;
}

FullscreenWindow* FullscreenWindowController::Active() const
{
    // The tag is empty from Open until the caller's setup has run, so null comes back during that
    // time although the layer is active.
    if (!IsVisible() || _activeTag.empty() || !_pages)
        return nullptr;
    auto found = _pages->find(_activeTag);
    return found == _pages->end() ? nullptr : found->second.Get();
}

void FullscreenWindowController::Shown(const std::string& tag)
{
    engine::Log::Info("fullscreen: shows \"" + tag + "\"");
}

void FullscreenWindowController::Hide()
{
    // Sound and log line belong to a layer that was really open; hiding it twice stays silent.
    if (GetGameObject().ActiveSelf()) {
        sound::Sound::WINDOW_CLOSE.Play();
        GetGameObject().SetActive(false);
        if (!_activeTag.empty())
            engine::Log::Info("fullscreen: hides \"" + _activeTag + "\"");
    }
    _activeTag.clear();
    // Goes through all windows and not just the active one, so a window left active in the layout
    // does not show up beside the one opened next.
    if (_pages)
        for (const auto& [tag, window] : *_pages)
            if (FullscreenWindow* w = window.Get())
                w->GetGameObject().SetActive(false);
}

} // namespace scene::ui
