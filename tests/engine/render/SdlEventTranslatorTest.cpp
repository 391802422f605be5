/*
 * Feeds hand-built SDL events to the translator and checks what comes out: input events in
 * engine::Input's queue, and calls to the close, pause and focus-lost handlers. The helpers build
 * one SDL event apiece and translate it at once, while Queued() later drains the queue for
 * comparison. The input queue and the screen size are static state that outlives a test, so the
 * fixture sets them up before the test and resets them after it.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    SdlEventTranslatorTest()
    {
        engine::Input::Clear();
        // A height of 50 gives the flipped rows their numbers: window row 0 becomes 49 and row 49
        // becomes 0.
        engine::Screen::SetSize(100, 50);
        translator.SetCloseHandler([this] { ++closes; });
        translator.SetPauseHandler([this](bool paused) { pauses.push_back(paused); });
    }
    ~SdlEventTranslatorTest() override
    {
        engine::Input::Clear();
        engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    }

    // What the translator queued so far, handed out as the runtime's input phase would.
    std::vector<InputEvent> Queued()
    {
        std::vector<InputEvent> events;
        // The subscriber writes into the local vector by reference, so the subscription is held in
        // a local of the same scope until the dispatch is over.
        auto subscription = engine::Input::Events().Subscribe([&](const InputEvent& e) { events.push_back(e); });
        engine::Input::DispatchQueued();
        return events;
    }

    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        // The state field stays 0 for presses and releases alike, so a press differs from a
        // release by the event type alone.
        event.button = {type, 0, 1, which, button, 0, 1, 0, x, y};
        translator.Translate(event);
    }
    void Motion(int x, int y, Uint32 state, Uint32 which = 0)
    {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, 1, which, state, x, y, 0, 0};
        translator.Translate(event);
    }
    void Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
    {
        SDL_Event event{};
        // Just the precise amounts are filled in; the whole-step x and y stay 0, so a translator
        // reading those would report no scrolling.
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.direction = direction;
        event.wheel.preciseX = x;
        event.wheel.preciseY = y;
        translator.Translate(event);
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window from 0 to 1, with y growing
        // downwards.
        event.tfinger.x = x;
        event.tfinger.y = y;
        translator.Translate(event);
    }
    void Window(Uint8 what)
    {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        translator.Translate(event);
    }
    void Plain(Uint32 type)
    {
        SDL_Event event{};
        event.type = type;
        translator.Translate(event);
    }

    engine::SdlEventTranslator translator;
    int closes = 0;
    std::vector<bool> pauses;
};

TEST_F(SdlEventTranslatorTest, MouseEventsCountFromTheBottomInFramePixelsAndTouchCopiesAreDropped)
{
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
    Motion(12, 4, SDL_BUTTON_RMASK);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 12, 49);
    // SDL marks the mouse events it makes up from touches with this id; letting them through would
    // count one touch twice. They must not move the remembered mouse position either, which the
    // scrolls below expect to be (12, 0) and not (30, 19).
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 30, SDL_TOUCH_MOUSEID);
    Motion(30, 30, 0, SDL_TOUCH_MOUSEID);
    Wheel(0, 2);
    Wheel(1, -1, SDL_MOUSEWHEEL_FLIPPED);
    // The scale applies to events translated from here on. The numbers checked for the next press
    // are x = 10 * 2 = 20 and y = 50 - (5 + 1) * 2 = 38.
    translator.SetScale(2, 2);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 5);

    const auto events = Queued();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_EQ(events[0].pointerId, InputEvent::MOUSE_LEFT);
    EXPECT_EQ(events[0].position, Vector2(10, 49)) << "the top row is the highest";
    EXPECT_EQ(events[1].type, InputEventType::PointerMove);
    EXPECT_EQ(events[1].pointerId, InputEvent::MOUSE_RIGHT) << "a move belongs to the button held";
    EXPECT_EQ(events[2].pointerId, InputEvent::MOUSE_RIGHT);
    EXPECT_EQ(events[2].position, Vector2(12, 0));
    EXPECT_EQ(events[3].type, InputEventType::Scroll);
    EXPECT_EQ(events[3].position, Vector2(12, 0)) << "where the mouse was last";
    EXPECT_EQ(events[3].scrollDelta, Vector2(0, 2));
    EXPECT_EQ(events[4].scrollDelta, Vector2(-1, 1)) << "a flipped wheel turns back";
    EXPECT_EQ(events[5].pointerId, InputEvent::MOUSE_MIDDLE);
    EXPECT_EQ(events[5].position, Vector2(20, 38)) << "window pixels scaled to frame pixels";
}

TEST_F(SdlEventTranslatorTest, FingersTakeTheLowestFreeNumberAndUnknownOrForgottenFingersAreIgnored)
{
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 1002, 0.1f, 0.1f);
    // Freeing number 0 while finger 1002 keeps number 1 leaves a gap, which 1003 must fill instead
    // of taking 2.
    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 1003, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 1002, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 999, 0.3f, 0.5f);
    Finger(SDL_FINGERUP, 999, 0.3f, 0.5f);
    int focusLosses = 0;
    translator.SetFocusLostHandler([&] { ++focusLosses; });
    // Losing the focus drops the finger numbers without queueing a PointerUp: the six events
    // expected below are accounted for by the other calls. The motion of 1002 that follows then
    // comes from an unknown finger and is ignored.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(focusLosses, 1);
    Finger(SDL_FINGERMOTION, 1002, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 1004, 0.25f, 0.5f);

    const auto events = Queued();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].pointerId, 0);
    // 0.5 * 100 = 50 across, and (1 - 0.25) * 50 = 37.5 up from the bottom.
    EXPECT_EQ(events[0].position, Vector2(50, 37.5f));
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].type, InputEventType::PointerUp);
    EXPECT_EQ(events[2].pointerId, 0);
    EXPECT_EQ(events[3].pointerId, 0) << "the freed number is taken again";
    EXPECT_EQ(events[4].type, InputEventType::PointerMove);
    EXPECT_EQ(events[4].pointerId, 1);
    EXPECT_EQ(events[4].position, Vector2(25, 25));
    EXPECT_EQ(events[5].pointerId, 0) << "fingers down when the focus went are forgotten with it";
}

TEST_F(SdlEventTranslatorTest, MinimisingAndTheDesktopsSuspendPauseOnceAndQuitClosesTheWindow)
{
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // The window is already paused by the minimising, so the suspend adds no second call.
    Plain(SDL_APP_WILLENTERBACKGROUND);
    Window(SDL_WINDOWEVENT_RESTORED);
    Plain(SDL_APP_WILLENTERBACKGROUND);
    Plain(SDL_APP_DIDENTERBACKGROUND);
    // Coming to the foreground ends the pause, so the RESTORED after it has nothing left to resume
    // and must stay silent.
    Plain(SDL_APP_DIDENTERFOREGROUND);
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Queued().empty());
    Plain(SDL_QUIT);
    EXPECT_EQ(closes, 1);
}

TEST_F(SdlEventTranslatorTest, KeysAndTypedTextBecomeKeyAndTextEvents)
{
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    translator.Translate(key);
    key.key.type = SDL_KEYUP;
    translator.Translate(key);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The text goes into a fixed-size array inside the SDL event, so the literal and its
    // terminator have to fit there.
    std::strcpy(text.text.text, "é!");
    translator.Translate(text);

    const auto events = Queued();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEventType::KeyDown);
    // The key keeps SDL's own keycode, with no separate engine numbering in between.
    EXPECT_EQ(events[0].key, SDLK_RETURN);
    EXPECT_EQ(events[1].type, InputEventType::KeyUp);
    EXPECT_EQ(events[2].text, "é!");
}

} // namespace
