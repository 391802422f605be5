/*
 * Checks how the hub treats snapshots decoded from the economy fixtures. A snapshot goes from the
 * fixture through Decode into a field of a ServerModels offer; Models::Apply stores what it
 * accepts, notifies the models' own handlers and then the combined listeners, and returns the bits
 * of the accepted models. The two Check templates run the same steps for five model types. Wares
 * ignores the version, and Payment is taken from a Push but not from an Answer.
 */
#include "EconomyTest.h"

#include "models/All.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/Wares.h"

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;

using EconomyHubTest = EconomyTest;

// The fixture snapshot of T with another version ("version" removed for nullopt).
template<class T>
std::shared_ptr<T> Snapshot(const char* fixture, std::optional<int> version)
{
    // Each call decodes a new object, so snapshots of equal version can still be told apart by
    // pointer.
    engine::Json json = Fixture(fixture);
    if (version)
        json["version"] = *version;
    else
        json.erase("version");
    return Decode<T>(json);
}

// Fills one field and leaves the others unset, which Apply takes as nothing offered. The fields
// have different types, so if constexpr is needed to drop the assignments that would not compile.
// A type outside this list gives an empty offer.
template<class T>
ServerModels OfferOf(std::shared_ptr<T> model)
{
    ServerModels offer;
    if constexpr (std::is_same_v<T, Town>)
        offer.town = model;
    else if constexpr (std::is_same_v<T, Map>)
        offer.map = model;
    else if constexpr (std::is_same_v<T, Group>)
        offer.group = model;
    else if constexpr (std::is_same_v<T, All>)
        offer.all = model;
    else if constexpr (std::is_same_v<T, Payment>)
        offer.payment = model;
    return offer;
}

template<class T>
void CheckVersionRule(const char* fixture, Types bit)
{
    SCOPED_TRACE(fixture);
    struct Case {
        std::optional<int> offered;
        bool replaces;
    };
    // With 12 loaded, 0 is taken although 11 is refused; a snapshot without a version is refused
    // just like -1.
    const Case cases[] = {{11, false}, {12, true}, {13, true}, {0, true}, {std::nullopt, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered ? std::to_string(*c.offered) : "no version");
        // Starts each case from nothing; after an accepted 13 the next 12 would be refused.
        Models::ResetForTests();
        auto current = Snapshot<T>(fixture, 12);
        // Push and not Answer, because an Answer would drop the Payment offer.
        ASSERT_EQ(Models::Apply(OfferOf(current), Models::ApplyOrder::Push), bit);
        auto offered = Snapshot<T>(fixture, c.offered);
        EXPECT_EQ(Models::Apply(OfferOf(offered), Models::ApplyOrder::Push), c.replaces ? bit : Types::none);
        EXPECT_EQ(T::instance(), c.replaces ? offered : current);
    }
}

TEST_F(EconomyHubTest, TheVersionRuleHoldsForEachDecodedModel)
{
    CheckVersionRule<Town>("town", Types::town);
    CheckVersionRule<Map>("map", Types::map);
    CheckVersionRule<Group>("group", Types::group);
    CheckVersionRule<All>("all", Types::all);
    CheckVersionRule<Payment>("payment", Types::payment);
}

template<class T>
void CheckUnreadableBodiesLeaveTheCurrentModel(const char* fixture)
{
    SCOPED_TRACE(fixture);
    CapturedLog log;
    Models::ResetForTests();
    auto current = Snapshot<T>(fixture, 5);
    Models::Apply(OfferOf(current), Models::ApplyOrder::Push);
    // The last two would be newer than 5 if read as numbers, but a version in quotes or with a
    // fraction is no version.
    for (const char* body : {"[]", "7", "null", "\"text\"", R"({"version":"6"})", R"({"version":6.5})"}) {
        SCOPED_TRACE(body);
        auto offered = Decode<T>(engine::Json::parse(body));
        EXPECT_EQ(offered->version, -1);
        EXPECT_EQ(Models::Apply(OfferOf(offered), Models::ApplyOrder::Push), Types::none);
        EXPECT_EQ(T::instance(), current);
    }
    EXPECT_EQ(log.lines.size(), 6u) << "one warning per unreadable body";
}

TEST_F(EconomyHubTest, UnreadableBodiesAreLoggedAndLeaveTheCurrentModel)
{
    CheckUnreadableBodiesLeaveTheCurrentModel<Town>("town");
    CheckUnreadableBodiesLeaveTheCurrentModel<Map>("map");
    CheckUnreadableBodiesLeaveTheCurrentModel<Group>("group");
    CheckUnreadableBodiesLeaveTheCurrentModel<All>("all");
    CheckUnreadableBodiesLeaveTheCurrentModel<Payment>("payment");
}

TEST_F(EconomyHubTest, EveryWaresSnapshotReplacesTheLastWhateverItsVersion)
{
    // For a versioned model 2 after 40 would be refused, and so would a snapshot without a
    // version.
    auto first = Snapshot<Wares>("wares", 40);
    auto second = Snapshot<Wares>("wares", 2);
    auto third = Snapshot<Wares>("wares", std::nullopt);
    EXPECT_EQ(Models::Apply({.wares = first}, Models::ApplyOrder::Answer), Types::wares);
    EXPECT_EQ(Models::Apply({.wares = second}, Models::ApplyOrder::Answer), Types::wares);
    EXPECT_EQ(Models::wares(), second);
    EXPECT_EQ(Models::Apply({.wares = third}, Models::ApplyOrder::Answer), Types::wares);
    EXPECT_EQ(Models::wares(), third);
    EXPECT_EQ(Entry(third->buildings, "butcher").maxWares, 160);
    EXPECT_EQ(Entry(third->decorations, 3).wares, 5) << "decorations are keyed by their position";
}

TEST_F(EconomyHubTest, TheFixtureWorldIsAnnouncedInTheFixedOrderThenCombinedOnce)
{
    std::vector<std::string> calls;
    std::vector<ChangeSubscription> subscriptions;
    // The handlers are added in another order than the one expected below, so the result cannot
    // come from the order of registration.
    subscriptions.push_back(Wares::Changed.Add([&] { calls.push_back("wares"); }));
    subscriptions.push_back(Payment::Changed.Add([&] { calls.push_back("payment"); }));
    subscriptions.push_back(Group::Changed.Add([&] { calls.push_back("group"); }));
    subscriptions.push_back(Map::Changed.Add([&] { calls.push_back("map"); }));
    subscriptions.push_back(Town::Changed.Add([&] { calls.push_back("town"); }));
    subscriptions.push_back(All::Changed.Add([&] { calls.push_back("all"); }));
    // Asks for two types, but the handler gets the bits of the whole Apply: 158 covers the five
    // models announced before it, and payment adds 256 to make 414.
    subscriptions.push_back(Models::AddListener(Types::town | Types::payment, [&](Types types) {
        calls.push_back("combined " + std::to_string(int(types)));
    }));

    // Decodes a fresh set of objects per call; the second set has the same versions as the first
    // and is accepted because an equal version replaces.
    auto world = [] {
        return ServerModels{.all = Decode<All>(Fixture("all")), .town = Decode<Town>(Fixture("town")),
            .map = Decode<Map>(Fixture("map")), .group = Decode<Group>(Fixture("group")),
            .wares = Decode<Wares>(Fixture("wares")), .payment = Decode<Payment>(Fixture("payment"))};
    };
    Models::Apply(world(), Models::ApplyOrder::Answer);
    EXPECT_EQ(calls, (std::vector<std::string>{"all", "town", "map", "group", "wares", "combined 158"}));
    EXPECT_EQ(Models::payment(), nullptr) << "payment arrives only with the models push";

    calls.clear();
    Models::Apply(world(), Models::ApplyOrder::Push);
    EXPECT_EQ(calls, (std::vector<std::string>{"all", "town", "map", "group", "wares", "payment", "combined 414"}));
    ASSERT_NE(Models::payment(), nullptr);
    EXPECT_EQ(Models::payment()->products.size(), 3u);
}

} // namespace
} // namespace vorlApp::models::test
