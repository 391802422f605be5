#pragma once

#include "engine/scene/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>

union SDL_Event;

namespace engine {

// Turns SDL's events into engine::Input events and the window's own signals: positions flipped to
// count from the bottom-left corner and scaled from window to frame pixels; mouse buttons as
// pointers -1, -2, -3 (SDL's mouse copies of touches are dropped); fingers numbered 0, 1, ... in
// the order they touch, the lowest free number first; wheel steps positive up and right; keys and
// typed text; a wheel turn is where the mouse was last. Quitting calls the close handler; minimising, or the desktop sending the application
// to the background, calls the pause handler with true once, restoring it with false once.
class SdlEventTranslator {
public:
    void SetCloseHandler(std::function<void()> handler) { _onClose = std::move(handler); }
    void SetPauseHandler(std::function<void(bool paused)> handler) { _onPause = std::move(handler); }
    // Frame pixels per window pixel.
    void SetScale(float x, float y)
    {
        _scaleX = x;
        _scaleY = y;
    }
    // Window events that change the frame's size call this before anything else.
    void SetResizeHandler(std::function<void()> handler) { _onResize = std::move(handler); }
    // The window lost the keyboard and mouse: pointers held down may never be released.
    void SetFocusLostHandler(std::function<void()> handler) { _onFocusLost = std::move(handler); }

    void Translate(const SDL_Event& event);
    bool Paused() const { return _paused; }

private:
    void SetPaused(bool paused);
    int FingerNumber(std::int64_t finger, bool allocate);

    float _scaleX = 1;
    float _scaleY = 1;
    bool _paused = false;
    Vector2 _mouse;
    std::map<std::int64_t, int> _fingers;
    std::function<void()> _onClose;
    std::function<void(bool)> _onPause;
    std::function<void()> _onResize;
    std::function<void()> _onFocusLost;
};

} // namespace engine
