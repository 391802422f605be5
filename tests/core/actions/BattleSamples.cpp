/*
 * Supplies the battle domain of the request table: for each request class a way to build it, a
 * check of the decoded answer and a list of constructor calls that must be refused. The checks are
 * generic lambdas that receive the typed result and compare it with the values of the sample
 * answers. The duel requests share one check because their answers hold the same duel. The last
 * statement registers the whole map under the domain name, by which other tests can look it up.
 */
#include "RequestTable.h"
#include "core/actions/BattleSetupRequests.h"
#include "core/actions/BuyBoosterItem.h"
#include "core/actions/GetBattleInfo.h"
#include "core/actions/GetBattles.h"
#include "core/actions/GetChallengeOverview.h"
#include "core/actions/GetDuelOpponent.h"
#include "core/actions/GetPossibleRevenges.h"
#include "core/actions/GetRevengeOpponent.h"
#include "core/actions/MarkBattlesRead.h"
#include "models/profiles/INpcProfile.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;
using Counts = engine::OrderedMap<std::string, std::int32_t>;

// The count of a unit type, -1 when the map lacks it.
std::int32_t At(const Counts& counts, std::string_view unitType)
{
    // Find gives a null pointer for a missing key; turning that into -1 makes the comparison fail
    // with a readable value instead of dereferencing null.
    const std::int32_t* count = counts.Find(unitType);
    return count ? *count : -1;
}

// One check serves the request that reads the duel and the two that change the opponent, so a
// change to the sample duel has to be made only here.
ResultSink CheckDuel()
{
    // An ASSERT inside the lambda leaves only the lambda, which is enough here: the lines below it
    // would otherwise dereference a null opponent.
    return Check<GetDuelOpponent::Result>([](const auto& r) {
        ASSERT_NE(r.duel.opponent, nullptr);
        EXPECT_EQ(r.duel.opponent->name(), "Cy");
        EXPECT_EQ(r.duel.wares.money(), 300);
        EXPECT_EQ(r.duel.skin, "winter");
    });
}

Samples BattleSamples()
{
    // The key is the class name and each value holds the builder, the check and the refused
    // constructor calls, in that order; an empty last list means that no refusal is sampled.
    return {
        {"StartBattle",
            {Make<StartBattle>(1005, Counts{{"trooper", 5}, {"recon", 2}}, Counts{{"trooper", 0}, {"recon", 3}},
                 std::optional<std::vector<std::string>>{{"powerOffensive"}}, 42, 0),
                // The stand-in stores the battle under an id of its own.
                Check<GetBattleInfo::Result>([](const auto& r) {
                    // Only the sign of the id can be checked, while the sector id must come back
                    // exactly as it was sent.
                    EXPECT_GT(r.battleID, 0);
                    EXPECT_EQ(r.sectorID, 1005);
                }),
                {}}},
        {"SetTownDefense",
            {Make<SetTownDefense>(
                 Counts{{"gunner", 4}}, Counts{{"gunner", 1}}, std::optional<std::vector<std::string>>{}),
                Check<GetBattleInfo::Result>([](const auto& r) { EXPECT_EQ(r.winner, "none"); }), {}}},
        {"GetBattleInfo", {Make<GetBattleInfo>(99), Check<GetBattleInfo::Result>([](const auto& r) {
                               // This holds only if the sample's sector id is 1000 or higher,
                               // since the kind is derived from that id.
                               EXPECT_TRUE(r.IsChallenge());
                               EXPECT_EQ(r.winner, "attacker");
                               ASSERT_NE(r.attacker, nullptr);
                               EXPECT_EQ(r.attacker->name(), "Ann");
                               // The defender is held through a base pointer, so the cast checks
                               // that the profile was decoded into the NPC class. The pointer form
                               // yields null on a mismatch, which the expectation reports.
                               EXPECT_NE(dynamic_cast<const vorlApp::models::profiles::INpcProfile*>(r.defender.get()),
                                   nullptr);
                               // At returns -1 for a missing unit, so a lost "trooper" entry fails
                               // here as clearly as a wrong count.
                               EXPECT_EQ(At(r.battle.attacker.endUnits, "trooper"), 4);
                               EXPECT_EQ(r.battle.loot.money(), 150);
                               // The turn count is asserted before the turns are indexed, since
                               // reading past the end of the vector would be undefined.
                               ASSERT_EQ(r.battle.turns.size(), 2u);
                               EXPECT_EQ(r.battle.turns[0].a, (std::vector<GetBattleInfo::TurnStruct::Row>{{0, 1, 2}}));
                               EXPECT_TRUE(r.battle.turns[1].d.empty());
                               EXPECT_EQ(r.dtEnd, engine::DateTime{std::chrono::seconds(1798272000)});
                           }),
                              {}}},
        {"GetBattles", {Make<GetBattles>(), Check<GetBattles::Result>([](const auto& r) {
                            // The samples last, after any battle started before.
                            ASSERT_GE(r.battles.size(), 2u);
                            // Counting from the back keeps the check independent of how many
                            // battles precede the samples. With fewer than two entries the
                            // unsigned subtraction would wrap around, which the assertion before
                            // it prevents.
                            EXPECT_TRUE(r.battles[r.battles.size() - 2].IsTown());
                            EXPECT_EQ(r.battles.back().result, "lose");
                            EXPECT_EQ(r.battles.back().revengeID, 98);
                        }),
                           {}}},
        {"MarkBattlesRead", {Make<MarkBattlesRead>(), CheckStatus(), {}}},
        {"GetPossibleRevenges", {Make<GetPossibleRevenges>(), Check<GetPossibleRevenges::Result>([](const auto& r) {
                                     // A list of exactly one entry is required before that entry
                                     // is read by index.
                                     ASSERT_EQ(r.battles.size(), 1u);
                                     EXPECT_TRUE(r.battles[0].isGroupWar);
                                     EXPECT_EQ(r.battles[0].dtRevengeEnd,
                                         engine::DateTime{std::chrono::seconds(1798272000)});
                                 }),
                                    {}}},
        {"GetRevengeOpponent", {Make<GetRevengeOpponent>(77), Check<GetRevengeOpponent::Result>([](const auto& r) {
                                    EXPECT_EQ(r.revenge.battleID, 77);
                                    ASSERT_NE(r.revenge.opponent, nullptr);
                                    EXPECT_EQ(r.revenge.opponent->userID(), 8);
                                    // The positions are looked up by unit type, so their order in
                                    // the answer does not matter here.
                                    EXPECT_EQ(At(r.revenge.positions, "gunner"), 2);
                                }),
                                   {}}},
        {"GetDuelOpponent", {Make<GetDuelOpponent>(), CheckDuel(), {}}},
        {"ChangeDuelOpponent", {Make<ChangeDuelOpponent>(), CheckDuel(), {}}},
        {"ChangeDuelOpponentWithToken", {Make<ChangeDuelOpponentWithToken>(), CheckDuel(), {}}},
        {"GetChallengeOverview", {Make<GetChallengeOverview>(), Check<GetChallengeOverview::Result>([](const auto& r) {
                                      ASSERT_EQ(r.myRangeRanking.size(), 1u);
                                      ASSERT_EQ(r.topPlayersRanking.size(), 2u);
                                      // The ranking holds base profiles, and the rank fields are
                                      // reached through the derived type. The reference form of
                                      // the cast throws std::bad_cast if the entry was decoded as
                                      // something else, which also fails the test.
                                      const auto& own = dynamic_cast<const UserRankProfile&>(*r.myRangeRanking[0]);
                                      EXPECT_EQ(own.position, 41);
                                      EXPECT_EQ(own.challengeRank, 3);
                                      EXPECT_EQ(r.topPlayersRanking[1]->name(), "Di");
                                  }),
                                     {}}},
        {"BuyBoosterItem", {Make<BuyBoosterItem>(std::string("powerOffensive"), 3), CheckStatus(),
                               {{"type = nope", [] { BuyBoosterItem request("nope", 3); }}}}},
    };
}

} // namespace

// Registration happens outside the unnamed namespace but still inside requesttable, where
// BattleSamples can be named without qualification.
REQUEST_TABLE_DOMAIN("battle", BattleSamples)

} // namespace requesttable
