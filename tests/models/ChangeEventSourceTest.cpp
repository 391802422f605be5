/*
 * Drives the change events of Town and User through their static interface. MaybeUpdate stores a
 * snapshot if its version allows and marks it as unannounced, FireIfUpdated tells the handlers
 * once about such a snapshot, and MaybeFire tells them about whatever is loaded. Handlers come in
 * through Changed.Add, which hands back a ChangeSubscription token that holds the registration
 * until it is reset, overwritten or destroyed. Instances and handler lists are static, so a test
 * that needs a second clean start calls Models::ResetForTests.
 */
#include "HubTest.h"

#include "models/Town.h"
#include "models/User.h"

#include <optional>
#include <stdexcept>

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;

using ChangeEventSourceTest = HubTest;

TEST_F(ChangeEventSourceTest, VersionRuleDecidesWhetherASnapshotReplacesTheCurrentOne)
{
    struct Case {
        const char* name;
        std::optional<int> current;
        int offered;
        bool replaces;
    };
    // With 12 loaded, 11 is dropped while 12, 13 and 0 are taken; 0 stands outside the ordering,
    // and -1 means no data and is refused even when nothing is loaded.
    const Case cases[] = {
        {"first snapshot, any version", std::nullopt, 7, true},
        {"first snapshot, version 0", std::nullopt, 0, true},
        {"first snapshot, no data", std::nullopt, -1, false},
        {"stale", 12, 11, false},
        {"equal", 12, 12, true},
        {"newer", 12, 13, true},
        {"server reset to 0", 12, 0, true},
        {"no data over data", 12, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Models::ResetForTests();
        std::shared_ptr<Town> current;
        if (c.current) {
            current = Snapshot<Town>(*c.current);
            Town::MaybeUpdate(current);
            // Announcing the current snapshot clears its pending flag, so the FireIfUpdated
            // further down answers for the offered one alone; otherwise the stale case would
            // report town.
            ASSERT_EQ(Town::FireIfUpdated(), Types::town);
        }
        int calls = 0;
        auto subscription = Town::Changed.Add([&] { ++calls; });
        // Add has already called the handler once if a current snapshot is loaded, so the count
        // starts over.
        calls = 0;

        auto offered = Snapshot<Town>(c.offered);
        Town::MaybeUpdate(offered);

        EXPECT_EQ(calls, 0) << "MaybeUpdate announces nothing by itself";
        // Pointers are compared, which tells the two snapshots apart even when both have version
        // 12.
        EXPECT_EQ(Town::instance(), c.replaces ? offered : current);
        EXPECT_EQ(Town::FireIfUpdated(), c.replaces ? Types::town : Types::none);
        EXPECT_EQ(calls, c.replaces ? 1 : 0);
        // CanFire goes by what is loaded, not by the pending flag, which is already cleared here.
        EXPECT_EQ(Town::CanFire(), Town::instance() ? Types::town : Types::none);
    }
}

TEST_F(ChangeEventSourceTest, AbsentSnapshotLeavesTheCurrentOne)
{
    auto current = Snapshot<User>(3);
    User::MaybeUpdate(current);
    User::MaybeUpdate(nullptr);
    EXPECT_EQ(User::instance(), current);
}

TEST_F(ChangeEventSourceTest, FireIfUpdatedAnnouncesOnceAndMaybeFireAlways)
{
    int calls = 0;
    auto subscription = User::Changed.Add([&] { ++calls; });
    EXPECT_EQ(User::MaybeFire(), Types::none) << "nothing loaded";

    User::MaybeUpdate(Snapshot<User>(5));
    EXPECT_EQ(User::FireIfUpdated(), Types::user);
    EXPECT_EQ(User::FireIfUpdated(), Types::none);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(User::MaybeFire(), Types::user);
    EXPECT_EQ(User::MaybeFire(), Types::user);
    // One call came from FireIfUpdated and two from MaybeFire.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(User::FireIfUpdated(), Types::none) << "MaybeFire leaves the flag alone";
}

TEST_F(ChangeEventSourceTest, LateSubscriberIsCalledAtOnceOnlyWhenLoaded)
{
    int early = 0;
    auto earlySubscription = User::Changed.Add([&] { ++early; });
    EXPECT_EQ(early, 0);

    User::MaybeUpdate(Snapshot<User>(1));
    int accepted = 0;
    auto acceptedSubscription = User::Changed.Add([&] { ++accepted; });
    EXPECT_EQ(accepted, 1) << "an accepted, not yet announced instance counts as loaded";

    User::FireIfUpdated();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(accepted, 2);
    int late = 0;
    auto lateSubscription = User::Changed.Add([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(ChangeEventSourceTest, NotificationWalksTheListAsItStoodWhenItBegan)
{
    User::MaybeUpdate(Snapshot<User>(1));
    std::vector<std::string> calls;
    ChangeSubscription second;
    ChangeSubscription joiner;
    auto first = User::Changed.Add([&] {
        calls.push_back("first");
        // The at-once call on Add finds second still empty and just records itself; the branch
        // runs in the first notification, and the Reset keeps it from running again.
        if (second) {
            second.Reset();
            joiner = User::Changed.Add([&] { calls.push_back("joiner"); });
        }
    });
    second = User::Changed.Add([&] { calls.push_back("second"); });
    calls.clear();

    User::MaybeFire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "joiner", "second"}))
        << "the joiner's own at-once call only; the removed one still runs this time";

    calls.clear();
    User::MaybeFire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "joiner"}));
}

TEST_F(ChangeEventSourceTest, ThrowingHandlerEndsTheNotificationAndPassesOn)
{
    std::vector<std::string> calls;
    auto before = User::Changed.Add([&] { calls.push_back("before"); });
    auto thrower = User::Changed.Add([&] {
        calls.push_back("thrower");
        throw std::runtime_error("handler failed");
    });
    auto after = User::Changed.Add([&] { calls.push_back("after"); });

    // Loading after the registrations keeps Add from calling the throwing handler.
    User::MaybeUpdate(Snapshot<User>(1));
    EXPECT_THROW(User::FireIfUpdated(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "thrower"}));
    EXPECT_EQ(User::FireIfUpdated(), Types::none) << "the instance counts as announced";
}

TEST_F(ChangeEventSourceTest, ThrowingAtOnceCallWithdrawsTheRegistration)
{
    User::MaybeUpdate(Snapshot<User>(1));
    int calls = 0;
    EXPECT_THROW(
        {
            auto subscription = User::Changed.Add([&] {
                ++calls;
                throw std::runtime_error("handler failed");
            });
        },
        std::runtime_error);
    User::MaybeFire();
    EXPECT_EQ(calls, 1) << "no token reached the caller, so nothing may stay registered";
}

TEST_F(ChangeEventSourceTest, TokenRemovesExactlyItsRegistration)
{
    User::MaybeUpdate(Snapshot<User>(1));
    int a = 0;
    int b = 0;
    auto handler = [](int& count) { return [&count] { ++count; }; };
    auto first = User::Changed.Add(handler(a));
    std::optional<ChangeSubscription> second = User::Changed.Add(handler(b));
    ChangeSubscription moved = std::move(*second);
    EXPECT_FALSE(*second);
    second.reset();
    User::MaybeFire();
    EXPECT_EQ(b, 2) << "destroying a moved-from token removes nothing";

    // Assigning an empty token releases the registration that moved held. Counter a goes to 1 on
    // Add, then to 2 and 3 with the two MaybeFire calls, while b stops at 2.
    moved = ChangeSubscription();
    User::MaybeFire();
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
}

TEST_F(ChangeEventSourceTest, TokenOutlivingItsListIsHarmless)
{
    User::MaybeUpdate(Snapshot<User>(1));
    auto stale = User::Changed.Add([] {});
    Models::ResetForTests();

    User::MaybeUpdate(Snapshot<User>(1));
    int calls = 0;
    auto fresh = User::Changed.Add([&] { ++calls; });
    // The stale token belongs to the list from before the reset and must not hit the new
    // registration. The count is one at-once call plus one MaybeFire; removing the wrong handler
    // would leave it at 1.
    stale.Reset();
    User::MaybeFire();
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace vorlApp::models::test
