// Every server event of the stand-in's sample table, pushed through the link: each reaches its
// listeners with its payload as the sample has it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/road/RoadTest.h"
#include "core/actions/AbstractUpdate.h"
#include "core/serverEvent/AchievementEvent.h"
#include "core/serverEvent/AskForReviewEvent.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/ChallengeRankUpEvent.h"
#include "core/serverEvent/ChatMessageEvent.h"
#include "core/serverEvent/ClearMapEvent.h"
#include "core/serverEvent/DeleteGroupEvent.h"
#include "core/serverEvent/DismissedFromGroupEvent.h"
#include "core/serverEvent/DurationItemExpiredEvent.h"
#include "core/serverEvent/GroupHofEvent.h"
#include "core/serverEvent/GroupJoinedEvent.h"
#include "core/serverEvent/GroupRankChangedEvent.h"
#include "core/serverEvent/GroupWarEndEvent.h"
#include "core/serverEvent/HalloweenRewardEvent.h"
#include "core/serverEvent/HalloweenTokenEvent.h"
#include "core/serverEvent/HappeningEndEvent.h"
#include "core/serverEvent/HappeningStartEvent.h"
#include "core/serverEvent/HappeningWinEvent.h"
#include "core/serverEvent/HasBeenAttackedEvent.h"
#include "core/serverEvent/IServerEvent.h"
#include "core/serverEvent/OutpostRobbedEvent.h"
#include "core/serverEvent/OutpostRobberyEvent.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/SoldDecorationWareEvent.h"
#include "core/serverEvent/TransportBlockEvent.h"
#include "core/serverEvent/TransportPatrolEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "core/serverEvent/XmasRewardEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "engine/codec/Iso8601.h"
#include "engine/platform/Files.h"
#include "engine/services/FakeAdsService.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/chat/Chat.h"
#include "store/AdsHelper.h"

namespace roadtest {
namespace {

using namespace vorlApp::core::serverEvent;
using engine::Json;

// What a probe keeps registered while the sample is pushed.
using Registration = std::shared_ptr<void>;
// Registers a listener that notes the event's name in `reached` and checks its payload against
// the sample.
using Probe = std::function<Registration(const Json& sample, std::vector<std::string>& reached)>;

// Makes a probe for an event class E, which must offer a static On to subscribe to and a
// TYPE_NAME. The check gets the received event and the whole sample, so it can compare the two
// field by field. The subscription is handed out as a shared pointer to void, which lets listeners
// of different kinds share one Registration type; dropping the last pointer destroys the
// subscription.
template<class E, class Check>
Probe Listen(Check check)
{
    return [check](const Json& sample, std::vector<std::string>& reached) -> Registration {
        // The sample is copied into the listener, but reached is held by reference and must
        // outlive the registration.
        return std::make_shared<engine::Subscription>(E::On.Subscribe([check, sample, &reached](const E& e) {
            // Noted before the check runs: an ASSERT that fails in a check leaves just that
            // function, and the event still counts as reached.
            reached.emplace_back(E::TYPE_NAME);
            check(e, sample);
        }));
    };
}

// For events where arrival is all that is tested, such as askForReviewEvent and
// hasBeenAttackedEvent.
template<class E>
Probe Listen()
{
    return Listen<E>([](const E&, const Json&) {});
}

// Brings a sample's time text into the type the events hold, so that times are compared as values
// and not as spellings.
engine::DateTime Time(const Json& text)
{
    return engine::ParseIso8601(text.get<std::string>()).value();
}

// A missing profile becomes a text that differs from the sample's name, so the test reports a
// mismatch instead of dereferencing null.
std::string UserName(const std::shared_ptr<const vorlApp::models::profiles::IUserProfile>& profile)
{
    return profile ? profile->name() : "(none)";
}

// One entry for each event name, under the same text as the sample's $type. The map is built on
// the first call and then shared. Its sorted keys matter to the completeness test, which compares
// them with other sorted lists. An entry may be null, which means that no listener is registered
// and the test checks that event in another way.
const std::map<std::string, Probe>& Probes()
{
    static const std::map<std::string, Probe> probes{
        {"achievementEvent", Listen<AchievementEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.achievement.acvID, s["achievement"]["acvID"]);
             EXPECT_EQ(e.achievement.stage, s["achievement"]["stage"]);
         })},
        {"askForReviewEvent", Listen<AskForReviewEvent>()},
        {"battleReportEvent", Listen<BattleReportEvent>([](const auto& e, const Json& s) {
             // Two levels carry the name battle: the outer record holds the sides, the winner and
             // the end time, the inner one the loot and the turns. Hence e.battle.battle matches
             // record["battle"].
             const Json& record = s["battle"];
             EXPECT_EQ(e.battle.battleID, record["battleID"]);
             EXPECT_TRUE(e.battle.IsTown());
             EXPECT_EQ(e.battle.winner, record["winner"]);
             // ASSERT rather than EXPECT, because the next line dereferences the pointer. The same
             // pattern guards the indexed and optional accesses in the other probes.
             ASSERT_NE(e.battle.attacker, nullptr);
             EXPECT_EQ(e.battle.attacker->name(), record["attacker"]["name"]);
             EXPECT_NE(e.battle.defender, nullptr) << "the computer side is a profile too";
             EXPECT_EQ(e.battle.battle.loot.money(), record["battle"]["loot"]["money"]);
             ASSERT_EQ(e.battle.battle.turns.size(), 1u);
             // Written out instead of read from the sample: one turn whose d holds the single
             // triple 1, 0, 2. A change of that turn in the sample file has to be repeated here.
             EXPECT_EQ(e.battle.battle.turns[0].d, (std::vector<std::array<std::int32_t, 3>>{{1, 0, 2}}));
             EXPECT_EQ(e.battle.dtEnd, Time(record["dtEnd"]));
         })},
        {"battleStartEvent", Listen<BattleStartEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.battleStart.battleID, s["battleStart"]["battleID"]);
             EXPECT_EQ(e.battleStart.dtEnd, Time(s["battleStart"]["dtEnd"]));
         })},
        {"challengeRankUpEvent", Listen<ChallengeRankUpEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.newRank, s["newRank"]); })},
        {"chatMessageEvent", Listen<ChatMessageEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.message.messageID, s["message"]["messageID"]);
             EXPECT_EQ(e.message.message, s["message"]["message"]);
             ASSERT_NE(e.message.writer, nullptr);
             EXPECT_EQ(e.message.writer->name(), s["message"]["writer"]["name"]);
         })},
        {"clearMapEvent", Listen<ClearMapEvent>([](const auto& e, const Json& s) {
             const Json& stats = s["townMapStats"];
             EXPECT_EQ(e.townMapStats.iteration, stats["iteration"]);
             EXPECT_EQ(e.townMapStats.killed, stats["killed"]);
             EXPECT_EQ(e.townMapStats.lost, stats["lost"]);
             EXPECT_EQ(e.townMapStats.ops, stats["ops"]);
             EXPECT_EQ(e.townMapStats.duration, stats["duration"]);
             EXPECT_EQ(e.townMapStats.rankPoints, stats["rankPoints"]);
             // Copied into a list of pairs so that the order counts as well as the content: coins
             // with 25 must come before money with 5000.
             std::vector<std::pair<std::string, int>> rewards(e.townMapStats.rewards.begin(), e.townMapStats.rewards.end());
             EXPECT_EQ(rewards, (std::vector<std::pair<std::string, int>>{{"coins", 25}, {"money", 5000}})) << "in the server's order";
         })},
        {"deleteGroupEvent", Listen<DeleteGroupEvent>([](const auto& e, const Json&) { EXPECT_EQ(e.groupText(), "[GW] Grey Wolves"); })},
        {"dismissedFromGroupEvent",
            Listen<DismissedFromGroupEvent>([](const auto& e, const Json&) { EXPECT_EQ(e.groupText(), "[OWL] Night Owls"); })},
        {"durationItemExpiredEvent", Listen<DurationItemExpiredEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(e.dtEnd, Time(s["dtEnd"]));
         })},
        {"groupHofEvent", Listen<GroupHofEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.place, s["place"]);
             EXPECT_EQ(e.coins, s["coins"]);
             EXPECT_EQ(e.messageID, s["messageID"]);
         })},
        {"groupJoinedEvent", Listen<GroupJoinedEvent>([](const auto& e, const Json&) {
             // The text is put together from tag and name, so the group probes spell out the
             // expected result: tag GW and name Grey Wolves give "[GW] Grey Wolves", and without a
             // tag the brackets stay empty.
             EXPECT_EQ(e.groupText(), "[] No Tag Crew") << "an empty tag keeps its brackets";
         })},
        {"groupRankChangedEvent", Listen<GroupRankChangedEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.changeType, s["changeType"]); })},
        {"groupWarEndEvent", Listen<GroupWarEndEvent>([](const auto& e, const Json& s) {
             const Json& war = s["groupWar"];
             EXPECT_EQ(e.groupWar.warID, war["warID"]);
             EXPECT_EQ(e.groupWar.opponent.name(), war["opponent"]["name"]);
             EXPECT_TRUE(e.groupWar.IsVictory());
             ASSERT_EQ(e.groupWar.opponentMembers.size(), 1u);
             // The best member is worked out from the member list and may be absent. The
             // comparison below expects the first member of the sample, so that one has to remain
             // the best if members are added.
             auto mvp = e.groupWar.GetMVP();
             ASSERT_TRUE(mvp.has_value());
             EXPECT_EQ(mvp->profile.name(), war["members"][0]["profile"]["name"]);
         })},
        {"halloweenRewardEvent", Listen<HalloweenRewardEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.clazz, s["clazz"]);
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(e.num, s["num"]);
         })},
        {"halloweenTokenEvent", Listen<HalloweenTokenEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.bat, s["bat"]);
             EXPECT_EQ(e.pumpkin, s["pumpkin"]);
             EXPECT_EQ(e.spider, s["spider"]);
         })},
        {"happeningEndEvent", Listen<HappeningEndEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(UserName(e.winner), s["winner"]["name"]);
             EXPECT_EQ(e.winnerScore, s["winnerScore"]);
         })},
        {"happeningStartEvent", Listen<HappeningStartEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(e.dtEnd, Time(s["dtEnd"]));
         })},
        {"happeningWinEvent", Listen<HappeningWinEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(e.pos, s["pos"]);
             EXPECT_EQ(e.coins, s["coins"]);
             EXPECT_EQ(e.score, s["score"]);
         })},
        {"hasBeenAttackedEvent", Listen<HasBeenAttackedEvent>()},
        // Firing applies the models itself: the payment model is its listener.
        {"modelsEvent", [](const Json& sample, std::vector<std::string>& reached) -> Registration {
             // The change notice carries no payload, so the listener reads the version from the
             // payment model. That model must therefore hold the new data before the notice goes
             // out, and the notice may come just once for this sample, or reached would hold the
             // name twice.
             return std::make_shared<vorlApp::models::ChangeSubscription>(vorlApp::models::Payment::Changed.Add([sample, &reached] {
                 reached.emplace_back("modelsEvent");
                 EXPECT_EQ(vorlApp::models::Models::payment()->version, sample["payment"]["version"]);
             }));
         }},
        {"outpostRobbedEvent", Listen<OutpostRobbedEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.wareType, s["wareType"]);
             EXPECT_EQ(e.amount, s["amount"]);
         })},
        {"outpostRobberyEvent", Listen<OutpostRobberyEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.wareType, s["wareType"]);
             EXPECT_EQ(e.dtEnd, Time(s["dtEnd"]));
         })},
        {"questDailyEvent", Listen<QuestDailyEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.quest.questID, s["quest"]["questID"]);
             EXPECT_TRUE(e.quest.isNew);
             ASSERT_EQ(e.quest.objectives.size(), 1u);
             EXPECT_EQ(e.quest.objectives[0].required, 5);
         })},
        {"questEvent", Listen<QuestEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.quest.questID, s["quest"]["questID"]);
             ASSERT_EQ(e.quest.objectives.size(), 1u);
             // Compared with a filled optional, so a client type that was not read fails here too
             // instead of being dereferenced.
             EXPECT_EQ(e.quest.objectives[0].clientType, std::optional<std::string>("happening"));
         })},
        {"rankUpEvent", Listen<RankUpEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.newRank, s["newRank"]); })},
        // Checked after the frame in which the ad helper asks the ad service.
        {"showAdEvent", nullptr},
        {"soldDecorationWareEvent", Listen<SoldDecorationWareEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(UserName(e.buyer), s["buyer"]["name"]);
             EXPECT_EQ(e.wareType, s["wareType"]);
         })},
        {"transportBlockEvent", Listen<TransportBlockEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.wareType, s["wareType"]); })},
        {"transportPatrolEvent", Listen<TransportPatrolEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.wareType, s["wareType"]);
             EXPECT_EQ(e.amount, s["amount"]);
         })},
        {"transportRazziaEvent", Listen<TransportRazziaEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.wareType, s["wareType"]);
             EXPECT_EQ(e.amount, s["amount"]);
         })},
        {"unlockChallengeEvent", Listen<UnlockChallengeEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.changeType, s["changeType"]); })},
        {"unlockUnitEvent", Listen<UnlockUnitEvent>([](const auto& e, const Json& s) { EXPECT_EQ(e.unitType, s["unitType"]); })},
        {"userHofEvent", Listen<UserHofEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.place, s["place"]);
             EXPECT_EQ(e.coins, s["coins"]);
             EXPECT_EQ(e.messageID, s["messageID"]);
         })},
        {"xmasRewardEvent", Listen<XmasRewardEvent>([](const auto& e, const Json& s) {
             EXPECT_EQ(e.eventType, s["eventType"]);
             EXPECT_EQ(e.clazz, s["clazz"]);
             EXPECT_EQ(e.type, s["type"]);
             EXPECT_EQ(e.num, s["num"]);
         })},
        {"xmasStarsEvent", Listen<XmasStarEvent>([](const auto& e, const Json& s) {
             // The event's name on the wire has an s that the class name lacks. TYPE_NAME has to
             // be the wire's spelling, because the test compares what it noted with the sample's
             // $type.
             EXPECT_EQ(e.stars, s["stars"]);
             EXPECT_EQ(e.needed, s["needed"]);
         })},
    };
    return probes;
}

// Reads the samples from the source tree anew at each call. The checks are EXPECTs because ASSERT
// cannot be used in a function that returns a value; after a failure the caller gets an empty
// list, and the test that compares the names fails as well.
Json SampleTable()
{
    auto text = engine::ReadFile(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/events.json");
    EXPECT_TRUE(text.HasValue());
    // An empty list stands in for a file that could not be read, so the failed result is not
    // dereferenced.
    auto json = engine::ParseJson(text.HasValue() ? *text : "[]");
    EXPECT_TRUE(json.HasValue());
    return json.HasValue() ? *json : Json::array();
}

class ServerEventTableTest : public RoadTest {
protected:
    // The fake ad service goes in before the application starts, so whatever asks for the service
    // from then on finds the fake. Each test begins with the game scene loaded and the default
    // player and town applied.
    void SetUp() override
    {
        _previousAds = engine::AdsServices::SetInstance(ads);
        StartApp();
        ConnectAndInit();
    }
    // Runs before the fixture's destructor, so the earlier ad service is back in place before the
    // runtime and its objects are destroyed.
    void TearDown() override { engine::AdsServices::SetInstance(_previousAds); }

    std::shared_ptr<engine::FakeAdsService> ads = std::make_shared<engine::FakeAdsService>();

private:
    std::shared_ptr<engine::IAdsService> _previousAds;
};

// Compares three lists: the samples in the file, the probes above and the event names the
// application can create. A new event therefore needs a sample, a probe and a mapping, and the
// count below has to go up with them.
TEST_F(ServerEventTableTest, EveryKnownEventHasASampleAndAProbe)
{
    std::vector<std::string> sampled;
    for (const Json& sample : SampleTable())
        sampled.push_back(sample["$type"].get<std::string>());
    // The file may list its samples in any order. Sorting keeps duplicates, so two samples of one
    // type fail the comparison too.
    std::sort(sampled.begin(), sampled.end());
    std::vector<std::string> probed;
    for (const auto& [name, probe] : Probes())
        probed.push_back(name);
    std::vector<std::string> registered;
    const auto& mappings = vorlApp::core::actions::AbstractUpdate<>::DEFAULT_MAPPINGS;
    // Names that are not mapped to a server event are passed over. The rest are not sorted here,
    // so the comparison relies on Names() giving them in ascending order.
    for (const std::string& name : mappings.Names())
        if (mappings.Find<IServerEvent>(name))
            registered.push_back(name);
    EXPECT_EQ(registered.size(), 36u);
    EXPECT_EQ(sampled, registered);
    EXPECT_EQ(probed, registered);
}

TEST_F(ServerEventTableTest, EachSamplePushedAloneReachesItsListenersWithItsPayload)
{
    // Each round pushes one sample in a batch of its own, so a failure points to a single event,
    // which the trace names. All rounds share one running application, and what earlier samples
    // changed in the models stays.
    for (const Json& sample : SampleTable()) {
        const std::string type = sample["$type"];
        SCOPED_TRACE(type);
        std::vector<std::string> reached;
        const Probe& probe = Probes().at(type);
        // Declared after reached and so destroyed before it, which ends the listener while the
        // list it writes to still exists. It lasts for this round, so a listener hears its own
        // sample and none of the later ones.
        Registration registration = probe ? probe(sample, reached) : nullptr;
        // The fake keeps its shows over all rounds, so the checks look at the increase and not at
        // the total.
        const std::size_t adsBefore = ads->shows.size();

        socket->inner.DeliverEvent("serverEvents", engine::Dump(Json::array({sample})));
        // Listeners are called while the event is delivered, as the batch test below shows by
        // checking without a frame. This frame is for the ad helper.
        Frames(1);

        if (type == "showAdEvent") {
            ASSERT_EQ(ads->shows.size(), adsBefore + 1) << "the ad service was asked for one ad";
            EXPECT_EQ(ads->shows.back().placementId, "");
            // The ad is ended at once, so that the helper is not still playing one while the
            // remaining samples are pushed.
            ads->Finish(engine::IAdsService::ShowResult::Finished);
            EXPECT_FALSE(vorlApp::store::AdsHelper::IsAdPlaying());
        } else {
            // The whole list is compared: an event that fired twice would leave two entries and
            // fail just as one that did not arrive.
            EXPECT_EQ(reached, std::vector<std::string>{type});
            EXPECT_EQ(ads->shows.size(), adsBefore);
        }
    }
    // Looked up after the loop and apart from the probe: besides firing the event, the push must
    // have stored the message in the global channel, once. The id 901 is that of the chat sample.
    auto chat = vorlApp::models::chat::Chat::GetChannelMessages("global", 1);
    ASSERT_EQ(chat.size(), 1u) << "the chat takes the pushed message";
    EXPECT_EQ(chat[0].messageID, 901);
}

// Shows two degrees of bad input. A plain member of the wrong kind costs that member alone, and
// its event still fires. An object whose $type cannot be resolved where a profile or group is
// expected costs the whole batch, at whatever depth it sits.
TEST_F(ServerEventTableTest, MembersOfTheWrongKindKeepDefaultsButAnUnknownProfileDropsTheBatch)
{
    // The list grows over the whole test and is not cleared. Later batches carry the ranks 2, 3
    // and 4, so a list that still holds just the first 0 proves that none of them fired. The
    // subscriptions are kept in variables to stay active until the test ends.
    std::vector<int> ranks;
    auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent& e) { ranks.push_back(e.newRank); });
    std::vector<std::string> stats;
    auto clear = ClearMapEvent::On.Subscribe([&](const ClearMapEvent& e) {
        // Packs two results into one text, the kills and the number of rewards kept. The first
        // batch gives "3/1": killed is 3, and of coins "x" and money 5 only the money is a number.
        stats.push_back(std::to_string(e.townMapStats.killed) + "/" + std::to_string(e.townMapStats.rewards.size()));
    });

    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"rankUpEvent","newRank":"high"},)"
                                               R"({"$type":"clearMapEvent","townMapStats":{"killed":3,"rewards":{"coins":"x","money":5}}}])");
    // The text "high" is no number, so newRank keeps its default 0 and the event fires all the
    // same.
    EXPECT_EQ(ranks, std::vector<int>{0});
    EXPECT_EQ(stats, std::vector<std::string>{"3/1"}) << "the reward that is no number is left out";

    // The readable event stands first on purpose: if events fired one by one while the batch was
    // read, rank 2 would be out before the bad winner was met. The whole batch has to be read
    // before the first event fires.
    socket->inner.DeliverEvent("serverEvents",
        R"([{"$type":"rankUpEvent","newRank":2},{"$type":"happeningEndEvent","winner":{"$type":"userRank","name":"x"}}])");
    EXPECT_EQ(ranks, std::vector<int>{0}) << "nothing of a batch with an unreadable event fires";
    EXPECT_TRUE(log.Contains("cannot be read"));

    int reports = 0;
    auto report = BattleReportEvent::On.Subscribe([&](const BattleReportEvent&) { ++reports; });
    // The same rule one level deeper: the unknown type sits on the attacker inside the battle
    // record, and rank 3 must not arrive.
    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"rankUpEvent","newRank":3},)"
                                               R"({"$type":"battleReportEvent","battle":{"battleID":5,"attacker":{"$type":"dragon"}}}])");
    EXPECT_EQ(ranks, std::vector<int>{0}) << "a battle record with an unreadable side drops the batch";
    EXPECT_EQ(reports, 0);

    int warEnds = 0;
    auto warEnd = GroupWarEndEvent::On.Subscribe([&](const GroupWarEndEvent&) { ++warEnds; });
    // Deeper still: the unknown type is on the group of a profile in the member list. The failure
    // has to travel up through member, war and event to stop rank 4 as well.
    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"rankUpEvent","newRank":4},)"
                                               R"({"$type":"groupWarEndEvent","groupWar":{"warID":7,)"
                                               R"("members":[{"profile":{"userID":1,"group":{"$type":"dragon"}}}]}}])");
    EXPECT_EQ(ranks, std::vector<int>{0}) << "a war record with an unreadable member drops the batch too";
    EXPECT_EQ(warEnds, 0);
}

} // namespace
} // namespace roadtest
