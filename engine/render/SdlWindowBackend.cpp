#include "engine/render/SdlWindowBackend.h"

#include "engine/input/Input.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawSource.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height)
{
    if (engine::Loaded().SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(fmt::format("no display for a window: {}", engine::Loaded().SDL_GetError()));
    _window = engine::Loaded().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, std::max(1, width),
                               std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        const std::string error = engine::Loaded().SDL_GetError();
        engine::Loaded().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("the window could not be opened: {}", error));
    }
    _renderer = engine::Loaded().SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer)
        _renderer = engine::Loaded().SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        const std::string error = engine::Loaded().SDL_GetError();
        engine::Loaded().SDL_DestroyWindow(_window);
        engine::Loaded().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("the window has no renderer: {}", error));
    }
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _drawer = std::make_unique<SdlDrawer>(_renderer, KeepsWhatItShows() ? SdlDrawer::Output::Kept : SdlDrawer::Output::LostOnPresent,
                                          DefaultKeeping());
    _events.SetResizeHandler([this] { UpdateScreenSize(); });
    // What came before the loss is handed out first; then the pointers held down are forgotten,
    // which the event system takes as their end.
    _events.SetFocusLostHandler([] {
        Input::DispatchQueued();
        Input::Clear();
    });
    UpdateScreenSize();
    Log::Info(fmt::format("window {}x{} through the {} renderer", Screen::Width(), Screen::Height(), RendererName()));
    if (DefaultKeeping() == SdlDrawer::Keeping::WholeFrames)
        Log::Info("every frame is drawn whole");
}

SdlWindowBackend::~SdlWindowBackend()
{
    // Textures belong to the renderer: they go first.
    _drawer.reset();
    engine::Loaded().SDL_DestroyRenderer(_renderer);
    engine::Loaded().SDL_DestroyWindow(_window);
    // The video subsystem stays up until the process ends: quitting it unloads the X11 libraries
    // and leaves D-Bus's caches behind, which the leak checker reports against code it can no
    // longer name.
}

bool SdlWindowBackend::KeepsWhatItShows() const
{
    // SDL's software renderer draws on the window's surface, which it never clears.
    const std::string renderer = RendererName();
    if (renderer == "software")
        return true;
    if (renderer.rfind("opengl", 0) != 0)
        return false;
    // Mesa's software rasterisers present by copying the back buffer to the window, so it still
    // holds the frame afterwards; a graphics card's driver may swap buffers and hand back an older
    // one, and copying the kept frame costs it next to nothing.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER = 0x1F01;
    auto getString = reinterpret_cast<GetString>(engine::Loaded().SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name)
        return false;
    const std::string glRenderer(reinterpret_cast<const char*>(name));
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"})
        if (glRenderer.find(rasteriser) != std::string::npos)
            return true;
    return false;
}

SdlDrawer::Keeping& SdlWindowBackend::DefaultKeepingStorage()
{
    static SdlDrawer::Keeping keeping = SdlDrawer::Keeping::ChangedParts;
    return keeping;
}

std::uint32_t SdlWindowBackend::WindowId() const
{
    return engine::Loaded().SDL_GetWindowID(_window);
}

std::string SdlWindowBackend::RendererName() const
{
    SDL_RendererInfo info{};
    if (engine::Loaded().SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

void SdlWindowBackend::OutputSize(int& width, int& height) const
{
    if (engine::Loaded().SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        engine::Loaded().SDL_GetWindowSize(_window, &width, &height);
}

void SdlWindowBackend::UpdateScreenSize()
{
    int width = 0;
    int height = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    if (engine::Loaded().SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        engine::Loaded().SDL_GetWindowSize(_window, &width, &height);
    engine::Loaded().SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    Screen::SetSize(width, height);
    // Window pixels and frame pixels differ on screens that scale.
    _events.SetScale(windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1,
                     windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1);
}

void SdlWindowBackend::PollEvents()
{
    SDL_Event event;
    while (engine::Loaded().SDL_PollEvent(&event)) {
        // A reset device loses every texture's pixels, the kept frame's too; an exposed window
        // needs its picture again although nothing in it changed.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            _drawer->ForgetFrame();
        if (event.type == SDL_WINDOWEVENT
            && (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN
                || event.window.event == SDL_WINDOWEVENT_RESTORED))
            _showAgain = true;
        _events.Translate(event);
    }
}

void SdlWindowBackend::RenderFrame()
{
    if (engine::Loaded().SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED)
        return;
    UpdateScreenSize();
    _list.Clear();
    DrawSources::DrawAll(_list, Screen::Width(), Screen::Height());
    int width = 0;
    int height = 0;
    OutputSize(width, height);
    const bool always = _showAgain || _frames == 0;
    // A frame like the last one is not presented again: the window still shows it.
    if (_drawer->DrawFrame(_list, width, height, always ? SdlDrawer::Show::Always : SdlDrawer::Show::IfChanged) || always)
        engine::Loaded().SDL_RenderPresent(_renderer);
    _showAgain = false;
    ++_frames;
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path)
{
    if (_frames == 0) {
        Log::Error(fmt::format("no screenshot written to {}: no frame was drawn", path));
        return false;
    }
    // What is on screen may be gone from the renderer after presenting: the kept frame is shown
    // again.
    int width = 0;
    int height = 0;
    OutputSize(width, height);
    _drawer->DrawFrame(_list, width, height, SdlDrawer::Show::Always);
    SDL_Surface* surface = engine::Loaded().SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(fmt::format("no screenshot written to {}: {}", path, engine::Loaded().SDL_GetError()));
        return false;
    }
    bool saved = false;
    if (engine::Loaded().SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        Log::Error(fmt::format("no screenshot written to {}: the window could not be read: {}", path, engine::Loaded().SDL_GetError()));
    else if (const auto error = WritePng(*surface, path))
        Log::Error(fmt::format("the screenshot could not be written to {}: {}", path, *error));
    else
        saved = true;
    engine::Loaded().SDL_FreeSurface(surface);
    // The frame read back is shown again, so that the window does not stay on a stale picture.
    engine::Loaded().SDL_RenderPresent(_renderer);
    return saved;
}

} // namespace engine
