/*
 * Decodes groups, duels and revenges from fixture or inline JSON and checks the values, rights,
 * war timing and battle lookups read from them. The war's end, the computer opponent's name and
 * the battle lookups depend on rules, texts and a map held by the hub, so a test applies those
 * first and then asks models it holds itself. Whether a battle runs also depends on the server
 * clock, which stands at NOW until a test moves the manual clock. The base fixture empties the hub
 * around each test, so nothing carries over between them.
 */
#include "EconomyTest.h"

#include "engine/codec/CodecError.h"
#include "models/Duel.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Revenge.h"
#include "models/UserLinks.h"
#include "models/profiles/IProfileView.h"
#include "models/profiles/IUserProfileable.h"

namespace vorlApp::models::test {
namespace {

using Rights = Group::Rights;

class GroupTest : public EconomyTest {
protected:
    // A map listing battles for the given sector ids.
    static void LoadBattles(std::vector<int> sectorIDs)
    {
        // The version is the same on each call. The duel test calls this twice and relies on the
        // second map replacing the first, so the hub has to take a map of equal version.
        engine::Json json = {{"version", 1}, {"activeBattles", engine::Json::object()}};
        // Battle ids are the sector id plus 1000, so a check can tell which sector's battle was
        // found: sector 201 gives 1201. No end time is given for the battle.
        for (int id : sectorIDs)
            json["activeBattles"][std::to_string(id)] = {{"sectorID", id}, {"battleID", 1000 + id}};
        Models::Apply({.map = Decode<Map>(json)}, Models::ApplyOrder::Answer);
    }
};

TEST_F(GroupTest, ReadsTheFixtureGroupWithMembersInTheServersOrder)
{
    auto group = Decode<Group>(Fixture("group"));
    EXPECT_EQ(group->groupID(), 77);
    EXPECT_EQ(group->tag(), "OWL");
    EXPECT_EQ(group->name(), "Night Owls");
    EXPECT_EQ(group->rankPoints(), 420);
    EXPECT_TRUE(group->searching());
    std::vector<int> ids;
    // Walks the map instead of looking keys up, because only iteration shows the order in which
    // the members were kept.
    for (const auto& [id, member] : group->members)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
    const Group::Member& boss = Entry(group->members, 1001);
    EXPECT_EQ(boss.name(), "Testplayer");
    EXPECT_EQ(boss.userID(), 1001);
    EXPECT_TRUE(boss.boss());
    EXPECT_FALSE(boss.vice());
    EXPECT_TRUE(Entry(group->members, 1002).vice());
    EXPECT_FALSE(Entry(group->members, 1003).boss() || Entry(group->members, 1003).vice());
    EXPECT_EQ(boss.dtJoin, At("2025-04-01T10:00:00Z"));
    EXPECT_EQ(boss.stats.offensiveUnits, 16);
    EXPECT_EQ(boss.stats.lastOnline, At("2025-06-01T12:00:00Z"));
    // A member without a last-online time has an empty optional, not some default instant, so
    // callers must test it before use.
    EXPECT_FALSE(Entry(group->members, 1003).stats.lastOnline.has_value());
    // An ASSERT, because indexing an empty vector on the next lines would be undefined behaviour.
    ASSERT_EQ(group->applicants.size(), 1u);
    EXPECT_EQ(group->applicants[0].message, "Let me in, please.");
    EXPECT_EQ(group->applicants[0].userID(), 1010);
    ASSERT_TRUE(group->groupWarRegistration.has_value());
    EXPECT_EQ(group->groupWarRegistration->dt, At("2025-06-01T11:00:00Z"));
    ASSERT_TRUE(group->groupWarRegistration->member);
    EXPECT_EQ(group->groupWarRegistration->member->userID(), 1001);
    EXPECT_FALSE(group->groupWar.has_value());
    EXPECT_EQ(group->userRights, Rights(31));
    ASSERT_EQ(group->achievements().size(), 1u);
    EXPECT_EQ(group->achievements()[0], (types::Achievement{1, 1}));
}

TEST_F(GroupTest, TheGroupIsItsOwnProfileAndItsNestedProfilesMustBeReadable)
{
    auto group = Decode<Group>(Fixture("group"));
    Models::Apply({.group = group}, Models::ApplyOrder::Answer);
    // Compares addresses: the linked profile is the very group in the hub seen through its
    // interface, not a copy of its values.
    EXPECT_EQ(UserLinks::GroupProfile().get(), static_cast<const profiles::IGroupProfile*>(group.get()));
    struct Recorder : profiles::IProfileView {
        std::string visited;
        void Visit(const profiles::IUserProfile&) override { visited = "user"; }
        void Visit(const profiles::INpcProfile&) override { visited = "npc"; }
        void Visit(const profiles::IGroupProfile& profile) override { visited = "group " + profile.name(); }
        void Visit(const profiles::IAdminProfile&) override { visited = "admin"; }
    } recorder;
    // Accept picks the Visit overload for the object's own kind, so the text "group ..." proves
    // that the group overload ran and not one of the other three.
    group->Accept(recorder);
    EXPECT_EQ(recorder.visited, "group Night Owls");

    // One bad nested profile fails the whole group instead of being dropped. The bodies have an
    // unknown type, a type that does not fit a war opponent, no type at all, and an npc where a
    // member's group belongs.
    const char* unreadable[] = {
        R"({"version":2,"groupWar":{"sectors":[{"sectorID":200,"owner":{"$type":"ghost"}}]}})",
        R"({"version":2,"groupWar":{"opponent":{"$type":"user","userID":5}}})",
        R"({"version":2,"groupWarRegistration":{"member":{"name":"no type"}}})",
        R"({"version":2,"members":{"1":{"userID":1,"group":{"$type":"npc","faction":"mafia"}}}})",
    };
    for (const char* body : unreadable)
        EXPECT_THROW(Decode<Group>(engine::Json::parse(body)), engine::CodecError) << body;
}

TEST_F(GroupTest, RightsAreABitSetAndGroupWarsNeedThreeMembers)
{
    Group group;
    group.userRights = Rights::QUEUE_WAR | Rights::EDIT_GROUP;
    // The two rights are separate bits that add up to 6.
    EXPECT_EQ(int(group.userRights), 6);
    EXPECT_TRUE(group.HasUserRight(Rights::EDIT_GROUP));
    EXPECT_FALSE(group.HasUserRight(Rights::WRITE_MAIL));
    EXPECT_TRUE(group.HasUserRight(Rights::QUEUE_WAR | Rights::EDIT_GROUP));
    // A combined mask asks for all its bits: QUEUE_WAR is held, but the missing WRITE_MAIL makes
    // the answer false. NONE asks for no bit, so it is true for whatever rights are held.
    EXPECT_FALSE(group.HasUserRight(Rights::QUEUE_WAR | Rights::WRITE_MAIL));
    EXPECT_TRUE(group.HasUserRight(Rights::NONE));

    group.SetNumMembers(2);
    EXPECT_FALSE(group.CanRegisterForGroupWar());
    // Leaving a war queue needs the right but not the member count, so a group that shrank to two
    // can still withdraw.
    EXPECT_TRUE(group.CanUnregisterFromGroupWar());
    group.SetNumMembers(3);
    EXPECT_TRUE(group.CanRegisterForGroupWar());
    // Three members remain, so the two refusals below come from the lost QUEUE_WAR right alone.
    group.userRights = Rights::EDIT_GROUP;
    EXPECT_FALSE(group.CanRegisterForGroupWar());
    EXPECT_FALSE(group.CanUnregisterFromGroupWar());
}

TEST_F(GroupTest, AWarEndsAfterTheCataloguesDurationAndItsSectorsFindTheirBattles)
{
    LoadRulesAndPlayer(); // groupWarMaxDuration 7200
    engine::Json json = Fixture("group");
    json["groupWar"] = engine::Json::parse(R"({
        "warID": 5, "dtStart": "2026-01-01T12:00:00Z", "points": 40, "opponentPoints": 30,
        "opponent": {"$type": "group", "groupID": 78, "name": "Early Birds"},
        "sectors": [
            {"sectorID": 200, "owner": {"$type": "npc", "faction": "mafia"}, "dtBattleEnd": "2026-01-01T11:59:59Z",
             "dtConquer": "2026-01-01T12:00:00Z", "units": {"trooper2": 4}},
            {"sectorID": 201, "dtBattleEnd": "2026-01-01T12:10:00Z"},
            {"sectorID": 202, "dtBattleEnd": "2026-01-01T12:10:00Z"},
            {"sectorID": 203}
        ]})");
    auto group = Decode<Group>(json);
    ASSERT_TRUE(group->groupWar.has_value());
    const Group::GroupWar& war = *group->groupWar;
    // The JSON gives only the start. The end is 12:00:00 plus the catalogue's 7200 seconds, which
    // is 14:00:00.
    EXPECT_EQ(war.dtEnd(), At("2026-01-01T14:00:00Z"));
    ASSERT_TRUE(war.opponent);
    EXPECT_EQ(war.opponent->name(), "Early Birds");
    EXPECT_EQ(war.opponent->groupID(), 78);
    ASSERT_TRUE(war.sectors[0].owner);
    EXPECT_EQ(war.sectors[0].owner->name(), "Mafia") << "the computer opponent, named by the texts";
    ASSERT_EQ(war.sectors.size(), 4u);
    EXPECT_EQ(Entry(war.sectors[0].units, "trooper2"), 4);

    // A battle is active only if its end lies ahead and the current map lists it. Sector 200 is
    // listed but ended a second before NOW, 202 ends later but is left out here, and 203 is listed
    // without an end; only 201 meets both conditions.
    LoadBattles({200, 201, 203});
    EXPECT_FALSE(war.sectors[0].IsBattleActive()) << "listed, but its battle ended";
    EXPECT_TRUE(war.sectors[1].IsBattleActive());
    ASSERT_NE(war.sectors[1].GetActiveBattle(), nullptr);
    EXPECT_EQ(war.sectors[1].GetActiveBattle()->battleID, 1201);
    EXPECT_FALSE(war.sectors[2].IsBattleActive()) << "ends ahead, but the map lists no battle";
    EXPECT_EQ(war.sectors[2].GetActiveBattle(), nullptr);
    EXPECT_FALSE(war.sectors[3].IsBattleActive()) << "no battle end";

    // Moves the clock to exactly the battle's end. The server clock reads this same manual clock
    // with a zero delta, so the sector's answer changes without a new map.
    clock->SetUtc(At("2026-01-01T12:10:00Z"));
    EXPECT_FALSE(war.sectors[1].IsBattleActive()) << "the end itself is past";
}

TEST_F(GroupTest, DuelAndRevengeFindTheirBattleOnTheirOwnSectors)
{
    auto duel = engine::Json::parse(R"({"opponent":{"$type":"userProfile","userID":5},"units":{"trooper2":3},
        "wares":{"money":300},"skin":"desert"})").get<Duel>();
    // A ware built from one number equals a JSON object with only money in it.
    EXPECT_EQ(duel.wares, types::Ware(300));
    ASSERT_TRUE(duel.opponent);
    EXPECT_EQ(duel.opponent->userID(), 5);
    EXPECT_EQ(duel.skin, "desert");
    auto revenge = engine::Json::parse(R"({"battleID":9,"units":{"gunner":1}})").get<Assets::scripts::models::Revenge>();
    EXPECT_EQ(revenge.battleID, 9);
    EXPECT_FALSE(revenge.wares.has_value());

    // No map has been applied yet, which counts as no battle and not as an error.
    EXPECT_FALSE(duel.IsBattleActive());
    // Neither JSON body names a sector: a duel looks under sector 500 and a revenge under 501. The
    // revenge's own battleID of 9 plays no part in the lookup.
    LoadBattles({500});
    EXPECT_TRUE(duel.IsBattleActive());
    EXPECT_EQ(duel.GetActiveBattle()->battleID, 1500);
    EXPECT_FALSE(revenge.IsBattleActive());
    // The new map replaces the whole battle list, so the duel's battle on 500 is gone as the
    // revenge's appears.
    LoadBattles({501});
    EXPECT_FALSE(duel.IsBattleActive());
    EXPECT_TRUE(revenge.IsBattleActive());
}

} // namespace
} // namespace vorlApp::models::test
