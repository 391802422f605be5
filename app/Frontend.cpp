/*
 * Settles once, in the constructor, whether the run has a window, and everything later follows
 * from whether _window is set. Attach gives the runtime its frame rate and, with a window, the
 * hooks that poll input and draw; WriteScreenshot asks the window for the picture or renders one
 * offscreen. _backend owns the window and _window only points into it.
 */
#include "app/Frontend.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>

#include <exception>

namespace vorlApp {
namespace {

// An empty variable counts as unset, so "DISPLAY=" alone does not ask for a window.
bool Set(const Environment& env, const char* name)
{
    if (!env.get)
        return false;
    auto value = env.get(name);
    return value && !value->empty();
}

} // namespace

bool WantsWindow(const Options& options, const Environment& env)
{
    return !options.headless && (Set(env, "DISPLAY") || Set(env, "WAYLAND_DISPLAY"));
}

Frontend::Frontend(const Options& options, const Environment& env) : _headlessFrameRate(options.fps)
{
    engine::Screen::SetSize(options.width, options.height);
    if (WantsWindow(options, env)) {
        try {
            auto window = std::make_unique<engine::SdlWindowBackend>("vorl", options.width, options.height);
            // Reached only when the window could be made: if its constructor throws, both pointers
            // stay null and the null backend below steps in.
            _window = window.get();
            _backend = std::move(window);
        } catch (const std::exception& e) {
            engine::Log::Warning(fmt::format("running headless: {}", e.what()));
        }
    }
    if (!_backend)
        _backend = std::make_unique<engine::NullRenderBackend>();
    // A headless run has nobody to hear it: no output, so that nothing is mixed and no sound thread
    // wakes; the sources still play and end in time.
    if (_window)
        engine::AudioSystem::OpenSdlOutput(engine::AudioDriver::System);
}

Frontend::~Frontend()
{
    // The output is set through static calls and is no member, so it must be dropped by hand; this
    // happens before _backend is destroyed.
    engine::AudioSystem::SetOutput(nullptr);
}

void Frontend::Attach(engine::Runtime& runtime)
{
    if (!_window) {
        runtime.SetTargetFrameRate(_headlessFrameRate);
        return;
    }
    runtime.SetTargetFrameRate(WINDOW_FRAME_RATE);
    // These handlers keep a reference to the runtime and the hooks below keep this, so both
    // objects must outlive the last frame.
    _window->SetCloseHandler([&runtime] { runtime.Quit(); });
    _window->SetPauseHandler([&runtime](bool paused) { runtime.SetApplicationPaused(paused); });
    runtime.SetInputHook([this] { _window->PollEvents(); });
    runtime.SetRenderHook([this] {
        _window->RenderFrame();
        engine::SpriteLibrary::PaintWaiting(SPARE_PAINT_SECONDS);
    });
}

bool Frontend::WriteScreenshot(const std::string& path)
{
    bool written = false;
    if (_window) {
        written = _window->SaveScreenshot(path);
    } else {
        try {
            // The size comes from Screen, which the constructor set from the options.
            engine::OffscreenRenderBackend offscreen(engine::Screen::Width(), engine::Screen::Height());
            offscreen.RenderFrame();
            written = offscreen.SaveScreenshot(path);
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("no screenshot written to {}: {}", path, e.what()));
        }
    }
    if (written)
        engine::Log::Info(fmt::format("screenshot written to {}", path));
    return written;
}

} // namespace vorlApp
