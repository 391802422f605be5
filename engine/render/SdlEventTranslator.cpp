/*
 * Turns one SDL event at a time into queued Input events or a call to a window handler; a handler
 * that was not set is skipped. Button and finger events first settle a pointer number, and are
 * dropped when none fits. The last mouse position, the numbers of the fingers down and the paused
 * state carry over between calls, so events must come in the order SDL gave them.
 */
#include "engine/render/SdlEventTranslator.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>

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
        // 0 is also the first finger's number, so Translate must drop the event instead of
        // queueing it.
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

void SdlEventTranslator::SetPaused(bool paused)
{
    // Minimising and entering the background can both report a pause; only the first one reaches
    // the handler.
    if (paused == _paused)
        return;
    // Stored before the call, so Paused() already gives the new state inside the handler.
    _paused = paused;
    if (_onPause)
        _onPause(paused);
}

// Only a touch going down may take a number; for a finger it does not know, a move or release gets
// -1.
int SdlEventTranslator::FingerNumber(std::int64_t finger, bool allocate)
{
    if (auto it = _fingers.find(finger); it != _fingers.end())
        return it->second;
    if (!allocate)
        return -1;
    auto taken = [&](int number) {
        return std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == number; });
    };
    // With fingers 0 and 2 down, 0 is taken and 1 is free, so the new finger becomes 1.
    int number = 0;
    while (taken(number))
        ++number;
    _fingers[finger] = number;
    return number;
}

void SdlEventTranslator::Translate(const SDL_Event& event)
{
    const auto frameHeight = static_cast<float>(Screen::Height());
    const auto frameWidth = static_cast<float>(Screen::Width());
    // Whole window pixels count from the top; a pixel's bottom-left corner stands for it.
    auto fromWindow = [&](int x, int y) {
        // At scale 1 and frame height 100, row 0 gives y = 99 and row 99 gives y = 0.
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
            if (_onResize)
                _onResize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Later moves and releases of fingers still down find no number and are dropped; the
            // next touch starts at 0 again.
            _fingers.clear();
            if (_onFocusLost)
                _onFocusLost();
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
        _mouse = position;
        Input::Enqueue(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(position, pointer) : InputEvent::Up(position, pointer));
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            _mouse = fromWindow(event.motion.x, event.motion.y);
            Input::Enqueue(InputEvent::Move(_mouse, PointerOfButtons(event.motion.state)));
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        // A flipped wheel reports both axes with the opposite sign, so -1 turns them back.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::Enqueue(InputEvent::Scroll(_mouse, Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip)));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int number = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (number < 0)
            break;
        // SDL gives touch positions as fractions of the window, so the window scale is not
        // applied: y = 0.25 in a frame 400 high gives 300.
        const Vector2 position{event.tfinger.x * frameWidth, frameHeight - event.tfinger.y * frameHeight};
        if (event.type == SDL_FINGERDOWN) {
            Input::Enqueue(InputEvent::Down(position, number));
        } else if (event.type == SDL_FINGERMOTION) {
            Input::Enqueue(InputEvent::Move(position, number));
        } else {
            Input::Enqueue(InputEvent::Up(position, number));
            // Frees the number for the next touch, after the release event has used it.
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

} // namespace engine
