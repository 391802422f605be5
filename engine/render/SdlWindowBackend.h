#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SdlEventTranslator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// A resizable window on the desktop. PollEvents hands SDL's events to engine::Input through an
// SdlEventTranslator: closing the window calls the close handler; minimising it or the desktop
// suspending the application calls the pause handler with true, restoring it with false; losing
// the focus forgets the pointers held down (engine::Input::Clear). A minimised window draws
// nothing. Frames are kept (SdlDrawer::DrawFrame): only what changed is drawn again, and a frame
// like the last one is not presented again.
class SdlWindowBackend final : public IRenderBackend {
public:
    // Opens the window; throws std::runtime_error when there is no display to open it on.
    SdlWindowBackend(const std::string& title, int width, int height);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    void SetCloseHandler(std::function<void()> handler) { _events.SetCloseHandler(std::move(handler)); }
    void SetPauseHandler(std::function<void(bool paused)> handler) { _events.SetPauseHandler(std::move(handler)); }

    void PollEvents() override;
    void RenderFrame() override;
    // Draws the last frame again and reads it back from the window.
    bool SaveScreenshot(const std::string& path) override;

    // The window's id, for tests that find it on the display.
    std::uint32_t WindowId() const;
    // The name of SDL's renderer behind the window ("opengl", "software", ...).
    std::string RendererName() const;

    // How the windows opened from now on draw their frames: kept, with only what changed drawn
    // again (the default), or each one whole (for measuring what keeping saves).
    static SdlDrawer::Keeping DefaultKeeping() { return DefaultKeepingStorage(); }
    static void SetDefaultKeeping(SdlDrawer::Keeping keeping) { DefaultKeepingStorage() = keeping; }

private:
    void UpdateScreenSize();
    void OutputSize(int& width, int& height) const;
    // Whether what the renderer drew is still there after presenting it, so that the next frame
    // can be drawn over it.
    bool KeepsWhatItShows() const;
    static SdlDrawer::Keeping& DefaultKeepingStorage();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    DrawList _list;
    long _frames = 0;
    // The window needs its picture presented again (it was exposed or shown).
    bool _showAgain = true;
    SdlEventTranslator _events;
};

} // namespace engine
