/*
 * Tests the profiles of users, groups, NPCs and the administration: decoding from JSON by "$type",
 * names taken from the texts, dispatch by kind, and the helper functions. ProfileSelector returns
 * a value per kind, while ProfileRenderer runs a handler per kind. The user and group helpers
 * judge a profile against the player and group loaded in Models, so their tests first ask with no
 * player loaded and then apply fixture answers before asking again.
 */
#include "models/HubTest.h"
#include "models/PlayerFixtures.h"

#include "base/Errors.h"
#include "models/profiles/AdminProfile.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/ProfileRenderer.h"
#include "models/profiles/ProfileSelector.h"
#include "models/profiles/ProfileTypes.h"
#include "models/profiles/UserHelpers.h"
#include "models/profiles/UserProfile.h"
#include "models/profiles/UserProfileable.h"

namespace vorlApp::models::profiles::test {
namespace {

using Json = engine::Json;
using models::test::Decode;
using models::test::FixtureJson;
using models::test::UsingTexts;

// What a profile is, as a view sees it through the visitor.
std::string Describe(const IProfile& profile)
{
    // Each text begins with the kind whose handler ran, so a profile sent to the wrong handler
    // fails the comparison. All four kinds are set because Select throws for a kind without a
    // handler.
    ProfileSelector<std::string> describe;
    describe.User([](const IUserProfile& p) { return "user " + std::to_string(p.userID()) + " " + p.name(); })
        .Npc([](const INpcProfile& p) { return "npc " + p.faction() + " " + p.image(); })
        .Group([](const IGroupProfile& p) { return "group " + std::to_string(p.groupID()) + " " + p.tag(); })
        .Admin([](const IAdminProfile& p) { return "admin " + p.image(); });
    return describe.Select(profile);
}

class ProfilesTest : public models::test::HubTest {
protected:
    // Both mafia and lobos take their name from the "npc" entry. The rank texts are keyed by
    // number, so rank 7 reads "rank_7" and gives Colonel.
    UsingTexts texts{{"npc", "Mafia"}, {"HalloweenEvent.bossSector.bossName", "Scarecrow"}, {"admin", "Administration"},
        {"rank_7", "Colonel"}, {"profile.noGroup", "No group"}};
};

TEST_F(ProfilesTest, RegisteredTypesDecodeEveryKindOfProfile)
{
    // A fresh binder filled by RegisterProfileTypes and the shared ProfileBinder() must agree on
    // every case below.
    engine::TypeBinder<IProfile> binder;
    RegisterProfileTypes(binder);
    EXPECT_EQ(binder.Size(), 5u);

    struct Case {
        const char* json;
        const char* described;
    };
    // The names and images in the npc and admin JSON must not get through: both kinds are
    // described with the image 1.1.1.
    const Case cases[] = {
        {R"({"$type": "user", "name": "Ann", "userID": 4, "rank": 2, "groupRank": 1})", "user 4 Ann"},
        {R"({"$type": "userProfile", "name": "Bo", "userID": 5, "friendStatus": "pending"})", "user 5 Bo"},
        {R"({"$type": "group", "name": "Wolves", "groupID": 9, "tag": "WLF"})", "group 9 WLF"},
        {R"({"$type": "npc", "faction": "mafia", "name": "ignored", "image": "ignored"})", "npc mafia 1.1.1"},
        {R"({"$type": "admin", "name": "ignored", "image": "ignored"})", "admin 1.1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Describe(*binder.Decode(Json::parse(c.json))), c.described);
        EXPECT_EQ(Describe(*ProfileBinder().Decode(Json::parse(c.json))), c.described);
    }

    auto full = ProfileBinder().Decode(Json::parse(R"({"$type": "userProfile", "name": "Bo", "iteration": 3,
        "group": {"$type": "group", "name": "Wolves", "tag": "WLF"}, "latestAchievements": [{"acvID": 2, "stage": 1}],
        "friendStatus": "active", "townDecorations": [1, 4], "builtBuildings": ["main", "gym"]})"));
    // Decode hands back the base interface, so the cast shows that "userProfile" made the fuller
    // type. The ASSERT ends the test on null, before the lines below dereference the pointer.
    auto* profileable = dynamic_cast<const IUserProfileable*>(full.get());
    ASSERT_TRUE(profileable);
    EXPECT_EQ(profileable->iteration(), 3);
    EXPECT_EQ(profileable->group()->name(), "Wolves");
    // The expected achievement is written as id, then stage: acvID 2 at stage 1.
    EXPECT_EQ(profileable->latestAchievements(), (std::vector<types::Achievement>{{2, 1}}));
    EXPECT_EQ(profileable->friendStatus(), "active");
    EXPECT_EQ(profileable->townDecorations(), (std::vector<int>{1, 4}));
    EXPECT_EQ(profileable->builtBuildings(), (std::vector<std::string>{"main", "gym"}));

    // An unregistered type, an object without "$type" and a value that is no object all end in the
    // same CodecError.
    for (const char* unreadable : {R"({"$type": "userRank"})", R"({"name": "no type"})", "[]"}) {
        SCOPED_TRACE(unreadable);
        EXPECT_THROW(ProfileBinder().Decode(Json::parse(unreadable)), engine::CodecError);
    }
}

TEST_F(ProfilesTest, NpcAndAdministrationAreNamedFromTheTexts)
{
    EXPECT_EQ(NpcProfile("lobos").name(), "Mafia");
    EXPECT_EQ(NpcProfile("mafia").name(), "Mafia");
    EXPECT_EQ(NpcProfile("scarecrow").name(), "Scarecrow");
    EXPECT_EQ(NpcProfile("mafia").image(), "1.1.1");
    EXPECT_EQ(AdminProfile().name(), "Administration");
    EXPECT_EQ(AdminProfile().image(), "1.1.1");
    // Written as try and catch because the message is compared too. ADD_FAILURE is reached when a
    // name comes back instead of the exception.
    try {
        (void)NpcProfile("pirates").name();
        ADD_FAILURE() << "an unknown faction has no name";
    } catch (const NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "faction 'pirates' doesn't exist");
    }
}

TEST_F(ProfilesTest, RenderersAndSelectorsDispatchByKindAndRefuseKindsNeverSet)
{
    UserProfile user;
    user.SetName("Ann");
    GroupProfile group;
    group.SetName("Wolves");
    UserProfileable full;
    AdminProfile admin;
    NpcProfile npc("mafia");

    std::vector<std::string> rendered;
    ProfileRenderer renderer;
    // Each setter returns the renderer itself, so calls can be chained; the address check below
    // rules out a copy.
    ProfileRenderer& chained = renderer.User([&](const IUserProfile& p) { rendered.push_back("user " + p.name()); })
                                   .Group([&](const IGroupProfile& p) { rendered.push_back("group " + p.name()); });
    EXPECT_EQ(&chained, &renderer);
    renderer.Render(user);
    renderer.Render(group);
    renderer.Render(full);
    // The full profile goes to the User handler as well. Its name was not set, so its text ends
    // after the space.
    EXPECT_EQ(rendered, (std::vector<std::string>{"user Ann", "group Wolves", "user "}));
    EXPECT_THROW(renderer.Render(npc), NotImplementedException);

    ProfileSelector<bool> mine;
    mine.User([](const IUserProfile&) { return true; }).Group([](const IGroupProfile&) { return false; });
    EXPECT_TRUE(mine.Select(user));
    EXPECT_FALSE(mine.Select(group));
    EXPECT_THROW(mine.Select(admin), NotImplementedException);
    // A handler can still be added after a failed Select: the same admin that threw above now gets
    // an answer.
    mine.Admin([](const IAdminProfile&) { return true; });
    EXPECT_TRUE(mine.Select(admin));
}

TEST_F(ProfilesTest, GroupTextPutsTheTagInBracketsBeforeTheName)
{
    struct Case {
        const char* tag;
        const char* text;
    };
    // The space before the name does not depend on the tag, so an empty tag gives " Wolves" with a
    // leading blank and no brackets.
    for (const Case& c : {Case{"", " Wolves"}, Case{"AB", "[AB] Wolves"}}) {
        GroupProfile group;
        group.SetName("Wolves");
        group.SetTag(c.tag);
        EXPECT_EQ(GroupHelpers::GroupText(group), c.text);
    }
}

TEST_F(ProfilesTest, UserHelpersCompareWithThePlayerAndReadTheTexts)
{
    UserProfile other = Json::parse(R"({"userID": 1002, "rank": 7,
        "group": {"$type": "group", "name": "Night Owls", "tag": "OWL"}})").get<UserProfile>();
    // This profile has the fixture player's own id, so the two IsMyUser checks on it differ by the
    // loaded player alone: false before the answer is applied, true after it.
    UserProfile loner = Json::parse(R"({"userID": 1001})").get<UserProfile>();
    EXPECT_FALSE(UserHelpers::IsMyUser(loner)) << "no player loaded";

    models::test::ApplyAnswer(Decode<User>(FixtureJson("user.json")));
    EXPECT_TRUE(UserHelpers::IsMyUser(loner));
    EXPECT_FALSE(UserHelpers::IsMyUser(other));
    EXPECT_EQ(UserHelpers::RankText(other), "Colonel");
    EXPECT_EQ(UserHelpers::GroupText(other), "[OWL] Night Owls");
    // The JSON of this profile has no group, so the text under "profile.noGroup" takes the place
    // of tag and name.
    EXPECT_EQ(UserHelpers::GroupText(loner), "No group");
}

TEST_F(ProfilesTest, GroupHelpersJudgeTheOwnGroupFromTheCurrentModels)
{
    // 77 is the id of the fixture's group. For 78 all three questions must be answered with no,
    // whoever the player is.
    GroupProfile own;
    own.SetGroupID(77);
    GroupProfile foreign;
    foreign.SetGroupID(78);
    EXPECT_FALSE(GroupHelpers::IsMyGroup(own)) << "no player loaded";

    struct Case {
        int userID;
        bool boss;
        bool canEdit;
    };
    // In the fixture group 1001 is the boss, 1002 the vice and 1003 a plain member.
    for (const Case& c : {Case{1001, true, true}, Case{1002, false, true}, Case{1003, false, false}, Case{1009, false, false}}) {
        SCOPED_TRACE(c.userID);
        // The group stays the same while the player changes. 1009 is none of the three members
        // named above, yet IsMyGroup still holds, so it does not depend on being one of them;
        // IsBoss and CanEditGroup do.
        Json user = FixtureJson("user.json");
        user["userID"] = c.userID;
        models::test::ApplyAnswer(Decode<User>(user), nullptr, Decode<Group>(FixtureJson("group.json")));
        EXPECT_TRUE(GroupHelpers::IsMyGroup(own));
        EXPECT_EQ(GroupHelpers::IsBoss(own), c.boss);
        EXPECT_EQ(GroupHelpers::CanEditGroup(own), c.canEdit);
        EXPECT_FALSE(GroupHelpers::IsMyGroup(foreign));
        EXPECT_FALSE(GroupHelpers::IsBoss(foreign));
        EXPECT_FALSE(GroupHelpers::CanEditGroup(foreign));
    }

    // With 1001 at rank 0 nobody is left at rank 1. For such a group IsBoss answers false while
    // GetBossID throws, so whoever calls GetBossID must be ready for the exception.
    Json leaderless = FixtureJson("group.json");
    leaderless["version"] = 2;
    leaderless["members"]["1001"]["groupRank"] = 0;
    models::test::ApplyAnswer(nullptr, nullptr, Decode<Group>(leaderless));
    EXPECT_FALSE(GroupHelpers::IsBoss(own)) << "a group without a boss has none";
    EXPECT_THROW(GroupHelpers::GetBossID(*Models::group()), InvalidOperationException);
    leaderless["version"] = 3;
    // 1003 is edited before 1002, yet 1002 is found: the order of the members decides, not that of
    // the edits.
    leaderless["members"]["1003"]["groupRank"] = 1;
    leaderless["members"]["1002"]["groupRank"] = 1;
    models::test::ApplyAnswer(nullptr, nullptr, Decode<Group>(leaderless));
    EXPECT_EQ(GroupHelpers::GetBossID(*Models::group()), 1002) << "the first of rank 1";

    // Comparing ids alone would match here, as both sides are 0, so IsMyGroup has to treat having
    // no group as a case of its own.
    GroupProfile none;
    models::test::ApplyAnswer(nullptr, nullptr, Decode<Group>(R"({"version": 4, "groupID": 0})"));
    EXPECT_FALSE(GroupHelpers::IsMyGroup(none)) << "without a group, not even group 0 is the player's";
}

} // namespace
} // namespace vorlApp::models::profiles::test
