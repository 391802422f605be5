/*
 * Checks that a handler stays subscribed exactly as long as its Subscription token, and that
 * emitting copes with changes made by the handlers themselves. Most tests record calls in a list
 * or counter and compare it after one or more emissions. They cover order, token lifetime, joining
 * and leaving during an emission, exceptions, and the end of the event while it emits.
 */
#include "engine/event/Event.h"

#include "../scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Subscription;

TEST(Event, HandlersRunInOrderUntilTheirTokenGoes)
{
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    std::optional<Subscription> b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Subscription c = event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

    event.Emit(1);
    // Destroying a token and calling Reset on it both end the subscription; only "a" is left for
    // the second emission.
    b.reset();
    c.Reset();
    event.Emit(2);
    // The subscription goes with the move and leaves the source inactive.
    Subscription moved = std::move(a);
    EXPECT_FALSE(a.Active());
    event.Emit(3);
    // Assigning over a live token ends its subscription, so the fourth emission reaches nobody.
    moved = Subscription();
    event.Emit(4);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "a3"}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, TokenMayOutliveTheEvent)
{
    Subscription token;
    {
        Event<> event;
        token = event.Subscribe([] {});
        EXPECT_TRUE(token.Active());
    }
    EXPECT_FALSE(token.Active());
    // With the event gone, Reset must not reach into it.
    token.Reset();
}

TEST(Event, SubscribersMayJoinAndLeaveDuringAnEmission)
{
    Event<> event;
    std::vector<std::string> calls;
    Subscription first, second, third, joined;
    first = event.Subscribe([&] {
        calls.push_back("first");
        // The third handler is dropped before its turn comes in the first emission, so it never
        // runs.
        third.Reset();
        // A handler added during an emission first runs in the next one. The check keeps the
        // second emission from subscribing it again.
        if (!joined.Active())
            joined = event.Subscribe([&] { calls.push_back("joined"); });
    });
    second = event.Subscribe([&] {
        calls.push_back("second");
        second.Reset();
    });
    third = event.Subscribe([&] { calls.push_back("third"); });

    event.Emit();
    event.Emit();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "joined"}));
    // Left are "first" and "joined"; "second" removed itself while running.
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, ThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    enginetest::CapturedLog log;
    Event<std::string> event("Town changed");
    int calls = 0;
    Subscription a = event.Subscribe([&](const std::string&) { ++calls; });
    // The throwing handler sits between two counting ones, so a count of 2 proves that the one
    // after it ran.
    Subscription b = event.Subscribe([](const std::string& s) { throw std::runtime_error("bad " + s); });
    Subscription c = event.Subscribe([&](const std::string&) { ++calls; });

    event.Emit("town");

    EXPECT_EQ(calls, 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Exception);
    EXPECT_EQ(log.lines[0].second, "handler of Town changed: bad town");
}

TEST(Event, TwoHandlersOfOneObjectAreTwoSubscriptions)
{
    struct Listener {
        int changes = 0;
        int redraws = 0;
        Subscription onChange, onRedraw;
    } listener;
    Event<> event;
    listener.onChange = event.Subscribe([&] { ++listener.changes; });
    listener.onRedraw = event.Subscribe([&] { ++listener.redraws; });
    listener.onChange.Reset();
    event.Emit();
    EXPECT_EQ(listener.changes, 0);
    EXPECT_EQ(listener.redraws, 1);
}

TEST(Event, HandlerMayDestroyTheEventItself)
{
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription a = event->Subscribe([&] {
        ++calls;
        // The event dies inside its own Emit, yet the second handler still gets its call. Emit
        // therefore must not use the event's own members once a handler has returned.
        event.reset();
    });
    Subscription b = event->Subscribe([&] { ++calls; });
    event->Emit();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(a.Active());
}

} // namespace
