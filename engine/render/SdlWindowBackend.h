#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/SdlEventTranslator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlDrawer;

// A resizable window on the desktop. PollEvents hands SDL's events to engine::Input through an
// SdlEventTranslator: closing the window calls the close handler; minimising it or the desktop
// suspending the application calls the pause handler with true, restoring it with false; losing
// the focus forgets the pointers held down (engine::Input::Clear). A minimised window draws
// nothing.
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

private:
    void UpdateScreenSize();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    DrawList _list;
    long _frames = 0;
    SdlEventTranslator _events;
};

} // namespace engine
