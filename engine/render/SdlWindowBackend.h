#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlDrawer;

// A resizable window on the desktop. PollEvents turns SDL's events into engine::Input events
// (positions flipped to count from the bottom-left corner and scaled to the frame's pixels):
// mouse buttons, moves and wheel, fingers (numbered 0, 1, ... in the order they touch, the lowest
// free number first), keys and typed text. Closing the window calls the close handler; minimising
// it or the desktop suspending the application calls the pause handler with true, restoring it
// with false. A minimised window draws nothing.
class SdlWindowBackend final : public IRenderBackend {
public:
    // Opens the window; throws std::runtime_error when there is no display to open it on.
    SdlWindowBackend(const std::string& title, int width, int height);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    void SetCloseHandler(std::function<void()> handler) { _onClose = std::move(handler); }
    void SetPauseHandler(std::function<void(bool paused)> handler) { _onPause = std::move(handler); }

    void PollEvents() override;
    void RenderFrame() override;
    // Draws the last frame again and reads it back from the window.
    bool SaveScreenshot(const std::string& path) override;

    // The window's id, for tests that find it on the display.
    std::uint32_t WindowId() const;
    // The name of SDL's renderer behind the window ("opengl", "software", ...).
    std::string RendererName() const;

private:
    void Translate(const SDL_Event& event);
    void UpdateScreenSize();
    void SetPaused(bool paused);
    int FingerNumber(std::int64_t finger, bool allocate);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    DrawList _list;
    long _frames = 0;
    bool _paused = false;
    // Window pixels to frame pixels (they differ on screens that scale).
    float _scaleX = 1;
    float _scaleY = 1;
    std::map<std::int64_t, int> _fingers;
    std::function<void()> _onClose;
    std::function<void(bool)> _onPause;
};

} // namespace engine
