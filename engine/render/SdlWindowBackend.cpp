#include "engine/render/SdlWindowBackend.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

int PointerOfButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return InputEvent::MOUSE_LEFT;
    case SDL_BUTTON_RIGHT:
        return InputEvent::MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE:
        return InputEvent::MOUSE_MIDDLE;
    default:
        return 0;
    }
}

// A move belongs to the first button held, or to the left button when none is.
int PointerOfButtons(Uint32 state)
{
    if (state & SDL_BUTTON_LMASK)
        return InputEvent::MOUSE_LEFT;
    if (state & SDL_BUTTON_RMASK)
        return InputEvent::MOUSE_RIGHT;
    if (state & SDL_BUTTON_MMASK)
        return InputEvent::MOUSE_MIDDLE;
    return InputEvent::MOUSE_LEFT;
}

} // namespace

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(fmt::format("no display for a window: {}", SDL_GetError()));
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, std::max(1, width),
                               std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("the window could not be opened: {}", error));
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(fmt::format("the window has no renderer: {}", error));
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _drawer = std::make_unique<SdlDrawer>(_renderer);
    UpdateScreenSize();
    Log::Info(fmt::format("window {}x{} through the {} renderer", Screen::Width(), Screen::Height(), RendererName()));
}

SdlWindowBackend::~SdlWindowBackend()
{
    // Textures belong to the renderer: they go first.
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint32_t SdlWindowBackend::WindowId() const
{
    return SDL_GetWindowID(_window);
}

std::string SdlWindowBackend::RendererName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

void SdlWindowBackend::UpdateScreenSize()
{
    int width = 0;
    int height = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        SDL_GetWindowSize(_window, &width, &height);
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    Screen::SetSize(width, height);
    _scaleX = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1;
    _scaleY = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1;
}

void SdlWindowBackend::SetPaused(bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    if (_onPause)
        _onPause(paused);
}

int SdlWindowBackend::FingerNumber(std::int64_t finger, bool allocate)
{
    if (auto it = _fingers.find(finger); it != _fingers.end())
        return it->second;
    if (!allocate)
        return -1;
    auto taken = [&](int number) {
        return std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == number; });
    };
    int number = 0;
    while (taken(number))
        ++number;
    _fingers[finger] = number;
    return number;
}

void SdlWindowBackend::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event);
}

void SdlWindowBackend::Translate(const SDL_Event& event)
{
    const auto frameHeight = static_cast<float>(Screen::Height());
    const auto frameWidth = static_cast<float>(Screen::Width());
    // Whole window pixels count from the top; a pixel's bottom-left corner stands for it.
    auto fromWindow = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * _scaleX, frameHeight - static_cast<float>(y + 1) * _scaleY);
    };
    switch (event.type) {
    case SDL_QUIT:
        if (_onClose)
            _onClose();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches come as finger events; SDL repeats them as mouse events, which are dropped.
        const int pointer = PointerOfButton(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || pointer == 0)
            break;
        const Vector2 position = fromWindow(event.button.x, event.button.y);
        Input::Enqueue(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(position, pointer) : InputEvent::Up(position, pointer));
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::Enqueue(InputEvent::Move(fromWindow(event.motion.x, event.motion.y), PointerOfButtons(event.motion.state)));
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        Input::Enqueue(InputEvent::Scroll(fromWindow(x, y), Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip)));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int number = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (number < 0)
            break;
        const Vector2 position{event.tfinger.x * frameWidth, frameHeight - event.tfinger.y * frameHeight};
        if (event.type == SDL_FINGERDOWN) {
            Input::Enqueue(InputEvent::Down(position, number));
        } else if (event.type == SDL_FINGERMOTION) {
            Input::Enqueue(InputEvent::Move(position, number));
        } else {
            Input::Enqueue(InputEvent::Up(position, number));
            _fingers.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Input::Enqueue(InputEvent::Key(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                                       static_cast<int>(event.key.keysym.sym)));
        break;
    case SDL_TEXTINPUT:
        Input::Enqueue(InputEvent::Text(event.text.text));
        break;
    default:
        break;
    }
}

void SdlWindowBackend::RenderFrame()
{
    if (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED)
        return;
    UpdateScreenSize();
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _list.Clear();
    DrawSources::DrawAll(_list, Screen::Width(), Screen::Height());
    _drawer->Draw(_list);
    SDL_RenderPresent(_renderer);
    ++_frames;
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path)
{
    if (_frames == 0) {
        Log::Error(fmt::format("no screenshot written to {}: no frame was drawn", path));
        return false;
    }
    // What is on screen may be gone from the renderer after presenting: the frame is drawn again.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _drawer->Draw(_list);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(fmt::format("no screenshot written to {}: {}", path, SDL_GetError()));
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        Log::Error(fmt::format("no screenshot written to {}: the window could not be read: {}", path, SDL_GetError()));
    else if (IMG_SavePNG(surface, path.c_str()) != 0)
        Log::Error(fmt::format("the screenshot could not be written to {}: {}", path, SDL_GetError()));
    else
        saved = true;
    SDL_FreeSurface(surface);
    // The frame read back is shown again, so that the window does not stay on a stale picture.
    SDL_RenderPresent(_renderer);
    return saved;
}

} // namespace engine
