/*
 * Checks the hub that holds the current models: which listeners are called, when, and with which
 * set of types. Apply first puts the accepted models in place, then raises the per-type events in
 * a fixed order, and last sends one combined notification with the whole set. Handlers run within
 * the call that causes them, so a test can compare its recorded calls right afterwards. A listener
 * added when a matching model is already loaded is called at once, which is why some tests clear
 * their record before the step they check.
 */
#include "HubTest.h"

#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

#include <stdexcept>
#include <utility>

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;

using ModelsTest = HubTest;

// A null pointer leaves that type out of the offer, so a test can load just one of the two.
void Load(std::shared_ptr<User> user, std::shared_ptr<Town> town)
{
    Models::Apply({.user = std::move(user), .town = std::move(town)}, Models::ApplyOrder::Answer);
}

TEST_F(ModelsTest, LateListenerIsCalledAtOnceWithEveryLoadedTypeWhenItsMaskMeetsThem)
{
    Load(Snapshot<User>(1), Snapshot<Town>(1));

    std::vector<Types> townCalls;
    auto town = Models::AddListener(Types::town, [&](Types types) { townCalls.push_back(types); });
    // The listener asked only for town but gets everything loaded: 1 for user plus 2 for town, 3.
    // The mask decides whether it is called, not what it is told.
    EXPECT_EQ(townCalls, std::vector<Types>{Types::user | Types::town});
    EXPECT_EQ(int(townCalls.at(0)), 3);

    int mapCalls = 0;
    auto map = Models::AddListener(Types::map, [&](Types) { ++mapCalls; });
    EXPECT_EQ(mapCalls, 0);

    int simpleCalls = 0;
    // One loaded type of the mask is enough, and the handler is called once however many match. A
    // handler may also leave out the parameter.
    auto simple = Models::AddListener(Types::user | Types::group, [&] { ++simpleCalls; });
    EXPECT_EQ(simpleCalls, 1);
}

TEST_F(ModelsTest, ListenerOnAnEmptyHubWaitsForTheFirstChange)
{
    int calls = 0;
    auto listener = Models::AddListener(Types::user, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Load(Snapshot<User>(1), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(ModelsTest, MaybeFireReachesListenersWhoseMaskMeetsTheSetAndPassesTheWholeSet)
{
    std::vector<Types> userOrMap;
    int townCalls = 0;
    auto a = Models::AddListener(Types::user | Types::map, [&](Types types) { userOrMap.push_back(types); });
    auto b = Models::AddListener(Types::town, [&] { ++townCalls; });

    // The empty set meets no mask, so nobody is called.
    Models::MaybeFire(Types::none);
    EXPECT_TRUE(userOrMap.empty());
    EXPECT_EQ(townCalls, 0);

    Models::MaybeFire(Types::user | Types::wares);
    // Wares is passed on too although this listener did not ask for it, so a handler must test for
    // the types it cares about.
    EXPECT_EQ(userOrMap, std::vector<Types>{Types::user | Types::wares});
    EXPECT_EQ(townCalls, 0);

    Models::MaybeFire(Types::town);
    EXPECT_EQ(townCalls, 1);
}

TEST_F(ModelsTest, SameHandlerRegisteredTwiceIsRemovedOneRegistrationAtATime)
{
    std::vector<Types> calls;
    // Registering one handler twice gives two independent registrations, each with its own mask
    // and subscription. That is why a change of both types calls it twice.
    Models::ChangeHandler handler = [&](Types types) { calls.push_back(types); };
    auto earlier = Models::AddListener(Types::user, handler);
    auto later = Models::AddListener(Types::town, handler);

    Models::MaybeFire(Types::user | Types::town);
    EXPECT_EQ(calls.size(), 2u);

    later.Reset();
    calls.clear();
    Models::MaybeFire(Types::user | Types::town);
    EXPECT_EQ(calls.size(), 1u);
    // Only the town registration was withdrawn, so a town change now reaches nobody and the count
    // stays at 1.
    Models::MaybeFire(Types::town);
    EXPECT_EQ(calls.size(), 1u) << "the earlier registration keeps its own mask";

    earlier.Reset();
    Models::MaybeFire(Types::user);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ModelsTest, ListenerRemovedDuringANotificationIsStillCalledInIt)
{
    std::vector<std::string> calls;
    // Declared ahead of the first listener so that its handler can refer to it; the real
    // subscription is assigned further down.
    ChangeSubscription second;
    auto first = Models::AddListener(Types::user, [&] {
        calls.push_back("first");
        second.Reset();
    });
    second = Models::AddListener(Types::user, [&] { calls.push_back("second"); });

    Models::MaybeFire(Types::user);
    Models::MaybeFire(Types::user);
    // The round in progress still calls the removed listener, and the next round does not. In that
    // second round the first handler resets the subscription again, which has no further effect.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(ModelsTest, ThrowingAtOnceCallPassesOnAndWithdrawsTheListener)
{
    Load(Snapshot<User>(1), nullptr);
    int calls = 0;
    // The exception leaves AddListener before a subscription is returned, so the caller has
    // nothing to reset. The hub must withdraw the registration itself, or the later MaybeFire
    // would call the handler again and throw.
    EXPECT_THROW(
        {
            auto listener = Models::AddListener(Types::user, [&] {
                ++calls;
                throw std::runtime_error("listener failed");
            });
        },
        std::runtime_error);
    Models::MaybeFire(Types::user);
    EXPECT_EQ(calls, 1);
}

// Records the per-type events and the combined notification, and checks at each call that the hub
// already holds every instance of the offer.
struct ApplyRecorder {
    ServerModels offer{
        .i18n = Snapshot<Localization>(1),
        .con = Snapshot<Constants>(1),
        .all = Snapshot<All>(1),
        .user = Snapshot<User>(1),
        .town = Snapshot<Town>(1),
        .map = Snapshot<Map>(1),
        .group = Snapshot<Group>(1),
        .wares = Snapshot<Wares>(1),
        .payment = Snapshot<Payment>(1),
    };
    // Stays null for an answer, whose payment model is not taken. For a push it must be set before
    // Apply, because the handlers compare it while Apply runs.
    std::shared_ptr<Payment> expectedPayment;
    std::vector<std::string> calls;
    std::vector<ChangeSubscription> subscriptions;

    // Must run on an empty hub: with models loaded, the handlers would be called at once and
    // compare the hub with an offer not yet applied.
    ApplyRecorder()
    {
        Watch<Localization>("i18n");
        Watch<Constants>("con");
        Watch<All>("all");
        Watch<User>("user");
        Watch<Town>("town");
        Watch<Map>("map");
        Watch<Group>("group");
        Watch<Wares>("wares");
        Watch<Payment>("payment");
        // Watches two types that both change in a push, so its single entry shows that a listener
        // is called once per change set and not once per type.
        subscriptions.push_back(Models::AddListener(
            Types::user | Types::payment, [this](Types types) { Record("combined " + std::to_string(int(types))); }));
    }

    template <class T>
    void Watch(const char* name)
    {
        // The handler keeps the recorder's address and the name pointer, so the recorder must not
        // be copied or moved, and the names must outlive it, as string literals do.
        subscriptions.push_back(T::Changed.Add([this, name] { Record(name); }));
    }

    void Record(std::string call)
    {
        // Compares instances and not versions, so a model of equal version from elsewhere would
        // not pass.
        EXPECT_TRUE(Models::i18n() == offer.i18n && Models::con() == offer.con && Models::all() == offer.all && Models::user() == offer.user
            && Models::town() == offer.town && Models::map() == offer.map && Models::group() == offer.group
            && Models::wares() == offer.wares && Models::payment() == expectedPayment)
            << call << " ran before the whole offer was in place";
        calls.push_back(std::move(call));
    }
};

TEST_F(ModelsTest, ApplyAnnouncesTypesInTheFixedOrderAfterAllAreInPlaceThenTheCombinedOnce)
{
    {
        ApplyRecorder recorder;
        Types changed = Models::Apply(recorder.offer, Models::ApplyOrder::Answer);
        // The types add up to 255; payment, 256, is missing from the set although the offer
        // contains one.
        EXPECT_EQ(int(changed), 64 + 32 + 128 + 1 + 2 + 4 + 8 + 16);
        EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"i18n", "con", "all", "user", "town", "map", "group", "wares", "combined 255"}));
        EXPECT_EQ(Models::payment(), nullptr) << "an answer carries no payment model";
    }
    // Without this reset the second recorder would meet the first one's models, and its handlers
    // would run in its constructor.
    Models::ResetForTests();
    {
        ApplyRecorder recorder;
        recorder.expectedPayment = recorder.offer.payment;
        Types changed = Models::Apply(recorder.offer, Models::ApplyOrder::Push);
        EXPECT_EQ(int(changed), 255 + 256);
        EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{
                "i18n", "con", "all", "user", "town", "map", "group", "wares", "payment", "combined 511"}));
        EXPECT_EQ(Models::payment(), recorder.offer.payment);
    }
}

TEST_F(ModelsTest, ApplyAnnouncesOnlyWhatTheVersionRuleTook)
{
    Load(Snapshot<User>(4), Snapshot<Town>(4));
    std::vector<std::string> calls;
    auto user = User::Changed.Add([&] { calls.push_back("user"); });
    auto town = Town::Changed.Add([&] { calls.push_back("town"); });
    auto combined = Models::AddListener(Types::user | Types::town, [&](Types types) {
        calls.push_back("combined " + std::to_string(int(types)));
    });
    // Drops the calls made at once on subscribing, since user and town were already loaded.
    calls.clear();

    // User 5 replaces 4, while town 3 is older than 4 and is dropped. The returned set, the events
    // and the combined notification all leave town out.
    EXPECT_EQ(Models::Apply({.user = Snapshot<User>(5), .town = Snapshot<Town>(3)}, Models::ApplyOrder::Answer),
        Types::user);
    EXPECT_EQ(calls, (std::vector<std::string>{"user", "combined 1"}));
    EXPECT_EQ(Models::town()->version, 4);

    calls.clear();
    EXPECT_EQ(Models::Apply({}, Models::ApplyOrder::Push), Types::none);
    EXPECT_TRUE(calls.empty()) << "no change raises no combined notification";
}

TEST_F(ModelsTest, ThrowingHandlerCutsApplyShortAndTheRestIsAnnouncedByTheNextApply)
{
    bool fail = true;
    std::vector<std::string> calls;
    auto town = Town::Changed.Add([&] {
        calls.push_back("town");
        // Throws on the first call only, so a second town announcement would show up as another
        // entry and not as an exception.
        if (std::exchange(fail, false))
            throw std::runtime_error("handler failed");
    });
    auto map = Map::Changed.Add([&] { calls.push_back("map"); });
    auto combined = Models::AddListener(Types::map, [&](Types types) {
        calls.push_back("combined " + std::to_string(int(types)));
    });

    EXPECT_THROW(Models::Apply({.user = Snapshot<User>(1), .town = Snapshot<Town>(1), .map = Snapshot<Map>(1)},
                     Models::ApplyOrder::Answer),
        std::runtime_error);
    // The user event came before town, and town threw, so map and the combined notification were
    // still outstanding.
    EXPECT_EQ(calls, std::vector<std::string>{"town"});
    EXPECT_NE(Models::map(), nullptr) << "every model was in place before the first announcement";

    calls.clear();
    // Even an empty offer delivers what is outstanding. Town is not announced again, though its
    // handler threw, and the combined set holds only map, 4.
    EXPECT_EQ(Models::Apply({}, Models::ApplyOrder::Answer), Types::map);
    EXPECT_EQ(calls, (std::vector<std::string>{"map", "combined 4"}));
}

} // namespace
} // namespace vorlApp::models::test
