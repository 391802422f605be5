/*
 * Asks a development server to push a batch of server events over a live connection and checks
 * that the client's subscribers hear them in the batch's order. The fixture puts in a fake ads
 * service, starts the client and steps it until it is connected and has a user. The test then
 * subscribes, sends the push command over the server's control channel and keeps stepping the
 * client until the results are in. The recorders append to one shared vector, so its order is the
 * firing order across the event classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SocketConnection.h"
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
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeAdsService.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/User.h"
#include "models/chat/Chat.h"
#include "store/AdsHelper.h"

namespace e2e {
namespace {

using namespace vorlApp::core::serverEvent;
using vorlApp::models::Models;

// Notes the name of every event of these classes that fires, in firing order.
template<class... E>
std::vector<engine::Subscription> Record(std::vector<std::string>& reached)
{
    // The fold over the comma operator runs left to right and adds one subscription per class.
    // Each handler keeps a reference to `reached`, so that vector has to outlive the returned
    // subscriptions; the test declares it first for that reason.
    std::vector<engine::Subscription> subscriptions;
    (subscriptions.push_back(E::On.Subscribe([&reached](const E&) { reached.emplace_back(E::TYPE_NAME); })), ...);
    return subscriptions;
}

class ServerEventsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake goes in before the client is built, so no ad request of the client can reach
        // the previous service. If the wait below fails, GoogleTest skips the test body but still
        // calls TearDown, which restores that service.
        _previousAds = engine::AdsServices::SetInstance(ads);
        road = std::make_unique<LiveRoad>(server.BaseUrl(), 3);
        ASSERT_TRUE(road->RunUntil([] { return vorlApp::core::SocketConnection::IsConnected() && Models::user(); }));
    }
    void TearDown() override
    {
        // The client is destroyed while the fake is still installed; only then does the previous
        // service come back.
        road.reset();
        engine::AdsServices::SetInstance(_previousAds);
    }

    DevServer server;
    std::shared_ptr<engine::FakeAdsService> ads = std::make_shared<engine::FakeAdsService>();
    std::unique_ptr<LiveRoad> road;

private:
    std::shared_ptr<engine::IAdsService> _previousAds;
};

TEST_F(ServerEventsE2E, EveryEventTypePushedOnceReachesItsSubscribersInBatchOrder)
{
    std::vector<std::string> reached;
    auto subscriptions = Record<AchievementEvent, AskForReviewEvent, BattleReportEvent, BattleStartEvent, ChallengeRankUpEvent,
        ChatMessageEvent, ClearMapEvent, DeleteGroupEvent, DismissedFromGroupEvent, DurationItemExpiredEvent, GroupHofEvent,
        GroupJoinedEvent, GroupRankChangedEvent, GroupWarEndEvent, HalloweenRewardEvent, HalloweenTokenEvent, HappeningEndEvent,
        HappeningStartEvent, HappeningWinEvent, HasBeenAttackedEvent, OutpostRobbedEvent, OutpostRobberyEvent, QuestDailyEvent,
        QuestEvent, RankUpEvent, SoldDecorationWareEvent, TransportBlockEvent, TransportPatrolEvent, TransportRazziaEvent,
        UnlockChallengeEvent, UnlockUnitEvent, UserHofEvent, XmasRewardEvent, XmasStarEvent>(reached);
    // The models event has no class in the list above, so its effect on the payment model is
    // recorded under the name the server uses for it.
    auto payment = vorlApp::models::Payment::Changed.Add([&] { reached.emplace_back("modelsEvent"); });
    // The payment model of the opening announced itself at once.
    reached.clear();

    // The answer names the pushed types in sending order, which makes it the expected list for the
    // comparison below.
    engine::Json pushed = server.Control({{"cmd", "pushEvents"}});
    std::vector<std::string> types = pushed["events"];
    ASSERT_EQ(types.size(), 36u);
    // The 34 classes above and "modelsEvent" make 35 names; the 36th type, "showAdEvent", is seen
    // through the fake's list of shows instead. The test for exactly 35 also means that a surplus
    // event in the same frame makes the wait time out.
    ASSERT_TRUE(road->RunUntil([&] { return reached.size() == 35 && !ads->shows.empty(); }));

    // The ad event never enters `reached`, so it has to leave the expected list before the two are
    // compared element by element.
    std::erase(types, "showAdEvent");
    EXPECT_EQ(reached, types);
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows[0].gamerId, std::to_string(Models::user()->userID())) << "the ad is shown for the player";
    EXPECT_TRUE(vorlApp::store::AdsHelper::IsAdPlaying());
    // The fake's ad stays open until the test finishes it, which lets both states of the playing
    // flag be checked.
    ads->Finish(engine::IAdsService::ShowResult::Finished);
    EXPECT_FALSE(vorlApp::store::AdsHelper::IsAdPlaying());

    ASSERT_NE(Models::payment(), nullptr);
    EXPECT_EQ(Models::payment()->version, 5) << "the payment model arrived with the models event";
    auto chat = vorlApp::models::chat::Chat::GetChannelMessages("global", 1);
    // A fatal check, because the next line indexes the first message.
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].message, "hello from the stand-in");
}

} // namespace
} // namespace e2e
