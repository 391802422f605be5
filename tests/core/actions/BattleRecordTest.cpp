/*
 * Checks how the battle requests decode a server answer and how the decoded records classify
 * themselves. The decoding tests wrap a hand-written result in an answer envelope through Decode
 * and inspect the typed result that comes back. They separate two kinds of damage: bad turn rows
 * are dropped and reported in the log, while an unknown profile type makes decoding throw. The
 * sector test skips decoding and sets the sector id on two record types directly.
 */
#include <gtest/gtest.h>

#include "core/actions/GetBattleInfo.h"
#include "core/actions/GetBattles.h"
#include "core/actions/GetTransports.h"
#include "support/CapturedLog.h"

namespace {

using namespace vorlApp::core::actions;

template<class Request>
typename Request::Result Decode(std::shared_ptr<Request> request, const engine::Json& result)
{
    // The request decodes a whole answer text, so the bare result is put beside an empty event
    // list and serialised first.
    const engine::Json body = {{"events", engine::Json::array()}, {"result", result}};
    return request->DecodeAnswer(engine::Dump(body)).result;
}

// The battle record and the report entries answer every sector test from their own id alike.
TEST(BattleRecord, SectorKindsFollowTheSectorID)
{
    struct Case {
        int id;
        std::string kind;
    };
    // The ids sit on both sides of the boundaries: 9 is still a town and 10 is nothing, 601 and
    // 698 are transports while 600 and 699 are not, and 1000 is the first challenge after 999.
    const std::vector<Case> cases{
        {-1, ""}, {0, "town"}, {9, "town"}, {10, ""}, {199, ""}, {200, "groupWar"}, {209, "groupWar"}, {210, ""},
        {300, "halloweenBoss"}, {500, "duel"}, {501, "revenge"}, {600, ""}, {601, "transport"}, {698, "transport"},
        {699, ""}, {700, ""}, {701, "outpost"}, {798, "outpost"}, {799, ""}, {999, ""}, {1000, "challenge"},
        {25000, "challenge"},
    };
    // Collects the name of each test that holds, so a record that answers to two kinds at once
    // fails just like one that answers to none.
    auto kinds = [](const auto& record) {
        std::vector<std::string> found;
        const std::initializer_list<std::pair<const char*, bool>> tests{{"town", record.IsTown()},
            {"groupWar", record.IsGroupWar()}, {"halloweenBoss", record.IsHalloweenBoss()},
            {"duel", record.IsDuel()}, {"revenge", record.IsRevenge()}, {"transport", record.IsTransport()},
            {"outpost", record.IsOutpost()}, {"challenge", record.IsChallenge()}};
        for (auto [name, test] : tests)
            if (test)
                found.emplace_back(name);
        return found;
    };
    for (const Case& c : cases) {
        GetBattleInfo::Result record;
        record.sectorID = c.id;
        GetBattles::BattleEntry entry;
        entry.sectorID = c.id;
        // An empty kind stands for an empty list, not for a list holding one empty string.
        const std::vector<std::string> expected = c.kind.empty() ? std::vector<std::string>{} : std::vector{c.kind};
        EXPECT_EQ(kinds(record), expected) << "sector " << c.id;
        EXPECT_EQ(kinds(entry), expected) << "sector " << c.id;
    }
}

// A damaged turn row is left out and the rest of the record plays; the record says so once.
TEST(BattleRecord, DamagedTurnRowsAreLeftOutWithOneWarning)
{
    testing_support::CapturedLog log;
    const auto result = Decode(std::make_shared<GetBattleInfo>(5), engine::Json::parse(R"({
        "status": "ok", "battleID": 5,
        "battle": {"turns": [
            {"a": [[0, 1, 2], [0, 1], "x", [1, 2, 3, 4], [0, 1.5, 2]], "d": [[2, 0, 1]]},
            {"a": [[1, 1, 1]], "d": null},
            {"a": 7}
        ]}})"));
    // Damaged turns keep their place: the third one, whose "a" is a number, still counts and
    // merely has no rows.
    ASSERT_EQ(result.battle.turns.size(), 3u);
    EXPECT_EQ(result.battle.turns[0].a, (std::vector<GetBattleInfo::TurnStruct::Row>{{0, 1, 2}}));
    EXPECT_EQ(result.battle.turns[0].d, (std::vector<GetBattleInfo::TurnStruct::Row>{{2, 0, 1}}));
    EXPECT_TRUE(result.battle.turns[1].d.empty());
    EXPECT_TRUE(result.battle.turns[2].a.empty());
    // Four of the five bad values are rows of the first turn: two numbers, a string, four numbers
    // and a row with a fraction. The fifth comes from the later turns, so the null "d" and the 7
    // are not both counted.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("battle 5: 5 values of the record did not read"));
}

// A profile the "$type" table cannot read makes the answer unreadable (the road's JSON error),
// wherever it sits in the record; a record without profiles or turns reads with its defaults.
TEST(BattleRecord, UnknownProfilesMakeTheAnswerUnreadable)
{
    const engine::Json unknown = {{"$type", "alien"}, {"name", "X"}};
    EXPECT_THROW(Decode(std::make_shared<GetBattleInfo>(5), {{"status", "ok"}, {"defender", unknown}}),
        engine::CodecError);
    EXPECT_THROW(Decode(std::make_shared<GetBattles>(), {{"battles", {{{"battleID", 1}, {"opponent", unknown}}}}}),
        engine::CodecError);

    const auto bare = Decode(std::make_shared<GetBattleInfo>(5), {{"status", "ok"}, {"winner", "none"}});
    EXPECT_EQ(bare.attacker, nullptr);
    EXPECT_TRUE(bare.battle.turns.empty());
    EXPECT_EQ(bare.battle.loot, vorlApp::models::types::Ware{});
    EXPECT_TRUE(Decode(std::make_shared<GetTransports>("beer"), {{"status", "ok"}}).transports.empty());
}

} // namespace
