/*
 * Checks that queued input is handed out during a runtime step, ahead of Update, and that the
 * pointer state follows it. Enqueue only stores an event; handlers run and positions change when
 * Step is called.
 */
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputEventType;

TEST(Input, EventsReachHandlersInTheInputPhaseBeforeUpdateInOrder)
{
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    std::vector<std::string> journal;
    struct Probe : engine::Component {
        std::vector<std::string>& journal;
        explicit Probe(std::vector<std::string>& j) : journal(j) {}
        void Update() override { journal.push_back("Update"); }
    };
    engine::GameObject::Create("probe").AddComponent<Probe>(journal);
    // The token is kept in a variable because dropping it would end the subscription.
    auto subscription = Input::Events().Subscribe([&](const InputEvent& e) {
        journal.push_back(e.type == InputEventType::PointerDown ? "down" : "up");
        // Queued while the phase runs: handed out in the next frame.
        if (e.type == InputEventType::PointerUp)
            Input::Enqueue(InputEvent::Move({5, 5}));
    });
    Input::Enqueue(InputEvent::Down({10, 20}));
    Input::Enqueue(InputEvent::Up({12, 22}));
    EXPECT_EQ(Input::QueuedCount(), 2u);
    runtime.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "Update"}));
    // The position is that of the Up event: the move to (5, 5), queued by the handler, is the one
    // event still waiting.
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(12, 22));
    EXPECT_EQ(Input::QueuedCount(), 1u);
}

TEST(Input, TracksWhichPointersAreDown)
{
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    Input::Enqueue(InputEvent::Down({1, 1}, 0));
    Input::Enqueue(InputEvent::Down({2, 2}, 1));
    // Without an id, Down means the left mouse button, which counts as a pointer that is down but
    // not as a touch: two touches, not three.
    Input::Enqueue(InputEvent::Down({3, 3}));
    runtime.Step(0.1);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::IsPointerDown(InputEvent::MOUSE_LEFT));
    // Only pointer 1 is lifted; pointer 0 remains as the single touch.
    Input::Enqueue(InputEvent::Up({2, 2}, 1));
    runtime.Step(0.1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::IsPointerDown(1));
}

} // namespace
