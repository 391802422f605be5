#pragma once

#include "app/Options.h"

#include <memory>
#include <string>

namespace engine {
class IRenderBackend;
class Runtime;
class SdlWindowBackend;
} // namespace engine

namespace vorlApp {

// Whether a run draws into a window: unless --headless is asked, whenever there is a display to
// open one on ($DISPLAY or $WAYLAND_DISPLAY).
bool WantsWindow(const Options& options, const Environment& env);

// Where the frames and the sound of a run go. In a window: 60 frames a second, input from the
// window, closing it quits, minimising and restoring it pause and resume the application, sound
// on the system's device. Headless: no drawing work at all, as many frames a second as --fps asks
// and sound into SDL's dummy driver; a screenshot is drawn once, offscreen, at the end. A window
// that cannot be opened leaves a warning and a headless run, a sound device that cannot be opened
// a warning and a silent one.
class Frontend {
public:
    Frontend(const Options& options, const Environment& env);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    bool Windowed() const { return _window != nullptr; }
    // Hooks the runtime up to the window or to nothing; call once, before its frames.
    void Attach(engine::Runtime& runtime);
    // The frame shown now, as a PNG file; false (with a log line) when it could not be written.
    // Call while the scene is still there.
    bool WriteScreenshot(const std::string& path);

    static constexpr int WINDOW_FRAME_RATE = 60;
    // Of each window frame, the time given to painting pictures made but not drawn yet.
    static constexpr double SPARE_PAINT_SECONDS = 0.002;

private:
    std::unique_ptr<engine::IRenderBackend> _backend;
    engine::SdlWindowBackend* _window = nullptr;
    int _headlessFrameRate;
};

} // namespace vorlApp
