#include <gtest/gtest.h>

#include <algorithm>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/Binder.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "core/serverEvent/ModelsEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/profiles/UserProfile.h"
#include "support/Statics.h"

namespace {

using namespace vorlApp::core::actions;
using vorlApp::core::serverEvent::IServerEvent;

TEST(TypeMappings, TheDefaultTableHoldsTheFortyFourNames)
{
    // The 44 is tied to the 45 expected further down for a request with one extra name; both
    // change when a default name is added.
    const TypeMappings& table = AbstractUpdate<>::DEFAULT_MAPPINGS;
    EXPECT_EQ(table.Size(), 44u);
    for (const char* name : {"user", "userProfile", "group", "npc", "admin", "paymentProduct", "paymentProductCollection",
             "paymentProductWithBags", "clearMapEvent", "modelsEvent", "xmasStarsEvent", "askForReviewEvent", "showAdEvent"})
        EXPECT_TRUE(table.Contains(name)) << name;
    EXPECT_FALSE(table.Contains("xmasStarEvent")) << "the class is XmasStarEvent, its name has an s";
}

TEST(TypeMappings, BinderDecodesByFamilyAndRefusesNamesOfOthers)
{
    const Binder& binder = *AbstractUpdate<>::DEFAULT_BINDER;
    auto event = binder.Decode<IServerEvent>(engine::Json{{"$type", "xmasStarsEvent"}, {"stars", 3}});
    ASSERT_NE(dynamic_cast<vorlApp::core::serverEvent::XmasStarEvent*>(event.get()), nullptr);
    // JSON null is a valid absent event and gives a null pointer, unlike the malformed objects
    // below, which throw.
    EXPECT_EQ(binder.Decode<IServerEvent>(nullptr), nullptr);

    struct Case {
        engine::Json json;
        std::string message;
    };
    // "user" is in the default table but belongs to the profiles, so asking for an event must fail
    // with a different message than an unknown name.
    for (const Case& c : {
             Case{{{"$type", "nope"}}, "unknown \"$type\" \"nope\""},
             Case{{{"$type", "user"}}, "\"$type\" \"user\" names a class of another kind"},
             Case{{{"stars", 1}}, "object without \"$type\""},
             Case{{{"$type", 5}}, "\"$type\" is not a text"},
             Case{engine::Json::array(), "expected an object with \"$type\", got array"},
         }) {
        try {
            binder.Decode<IServerEvent>(c.json);
            // Reached only if Decode returned without throwing. An exception of another type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << c.message;
        } catch (const engine::CodecError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A result with a profile member, read through the binder of the decode in progress.
struct RankResult : Result {
    std::unique_ptr<vorlApp::models::profiles::IProfile> top;
};
void from_json(const engine::Json& json, RankResult& result)
{
    // The cast picks the overload for the base class. Without it the call would choose this
    // function again and never end.
    from_json(json, static_cast<Result&>(result));
    // Current() ties this function to a running decode. A missing "top" makes at() throw.
    result.top = Binder::Current().Decode<vorlApp::models::profiles::IProfile>(json.at("top"));
}

// Adds nothing to UserProfile; its own type is what lets the test see which class the name was
// mapped to.
struct UserRank final : vorlApp::models::profiles::UserProfile {};
void from_json(const engine::Json& json, UserRank& rank)
{
    from_json(json, static_cast<vorlApp::models::profiles::UserProfile&>(rank));
}

class GetRanking final : public AbstractUpdate<RankResult> {
public:
    // The initialiser may name UserRankEvent before its declaration because constructors are
    // compiled as if the class were complete.
    GetRanking()
        : AbstractUpdate("getRanking", HttpMethod::Get,
            TypeMappings().Add<vorlApp::models::profiles::IProfile, UserRank>("userRank").Add<IServerEvent, UserRankEvent>("user"))
    {
    }

    // Tries to take the default name "user" for an event: the default table wins.
    struct UserRankEvent final : IServerEvent {
        void Fire() override {}
    };
};

// The event has no members, so there is nothing to read.
void from_json(const engine::Json&, GetRanking::UserRankEvent&) {}

TEST(TypeMappings, RequestNamesJoinTheDefaultsWhichWinOverThem)
{
    auto request = std::make_shared<GetRanking>();
    const Binder& binder = request->GetBinder();
    // 44 defaults plus "userRank" make 45. The clashing "user" replaces nothing and adds nothing.
    EXPECT_EQ(binder.Mappings().Size(), 45u);
    const auto result = request->DecodeAnswer(R"({"events":[],"result":{"status":"ok","top":{"$type":"userRank","name":"A"}}})").result;
    EXPECT_NE(dynamic_cast<const UserRank*>(result.top.get()), nullptr) << "\"userRank\" decodes as the request's class";
    // The name still means a profile, so decoding it as an event is refused as another kind.
    EXPECT_THROW(binder.Decode<IServerEvent>(engine::Json{{"$type", "user"}}), engine::CodecError)
        << "\"user\" stays the default table's profile";
    EXPECT_THROW(AbstractUpdate<>::DEFAULT_BINDER->Decode<vorlApp::models::profiles::IProfile>(engine::Json{{"$type", "userRank"}}),
        engine::CodecError)
        << "the request's names do not reach the default table, so a push with them fails";
}

TEST(ModelsEvent, OffersItsModelsToTheHubAndAnnouncesOnlyWhatChanged)
{
    using vorlApp::models::Models;
    // Models keeps static state that other tests in the process would see, so it is reset before
    // and after.
    testing_support::ResetStatics();
    std::vector<int> combined;
    // One listener covers two types, and every callback adds its mask to the list.
    auto listener = Models::AddListener(Models::Types::payment | Models::Types::user,
        [&](Models::Types types) { combined.push_back(int(types)); });
    auto event = AbstractUpdate<>::DEFAULT_BINDER->Decode<IServerEvent>(
        engine::Json::parse(R"({"$type":"modelsEvent","payment":{"version":2}})"));
    event->Fire();
    // Exactly one callback is expected. The event carried no user, so that type must not be
    // announced although the listener asked for it.
    EXPECT_EQ(combined, std::vector<int>{256});
    ASSERT_NE(Models::payment(), nullptr);
    testing_support::ResetStatics();
}

} // namespace
