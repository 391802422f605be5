#pragma once

#include "engine/scene/Rect.h"

namespace engine {

// The size of the frame in pixels: the window's drawable size, the offscreen surface's size, or,
// headless, the size the run was given (1280x720 unless set). Screen positions of pointers and of
// UI elements are in these pixels from the bottom-left corner, y up; the drawers flip them.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    // The part of the frame that nothing of the device covers (notches, rounded corners), in screen
    // pixels: on the desktop the whole frame.
    static Rect SafeArea() { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }
    // Sizes below 1 become 1.
    static void SetSize(int width, int height);

    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
};

} // namespace engine
