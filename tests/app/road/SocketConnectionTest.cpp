/*
 * Tests the app's socket link against an in-memory client. A test runs a request or delivers a
 * push, takes what went out, answers it by request id, and then checks callbacks, the log, the
 * server clock and the counts of started and ended requests. Ids are handed out in order and
 * shared by the whole link, so the numbers expected in a test depend on what ran before it, the
 * fixture's initApp included. Time moves only when a test moves the device clock. The last test
 * uses the plain base fixture because it needs an initApp that stays unanswered.
 */
#include "RoadTest.h"
#include "TestRequests.h"

#include "core/SocketConnection.h"
#include "core/caching/SocketHttpCache.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "engine/codec/Gzip.h"
#include "engine/platform/Files.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/User.h"

namespace roadtest {
namespace {

using vorlApp::core::SocketConnection;

// Each test starts with initApp already answered: id 1 is used up, the link counts as connected,
// and starts equals ends.
class SocketConnectionTest : public RoadTest {
protected:
    void SetUp() override
    {
        StartApp();
        ConnectAndInit();
    }
};

TEST_F(SocketConnectionTest, InitAppOpensTheLinkWithItsFieldsInOrder)
{
    // The fixture connected; a reconnect sends it again and lets us read it.
    socket->inner.SimulateDisconnect();
    EXPECT_FALSE(SocketConnection::IsConnected());
    socket->inner.SimulateConnect("second");
    // Taking also empties the record, so each later take holds only what was sent since this one.
    auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const Envelope& init = requests[0];
    EXPECT_EQ(init.method, "POST");
    EXPECT_EQ(init.FieldNames(),
        (std::vector<std::string>{"action", "udid", "udidType", "platform", "deviceName", "deviceModel", "token", "lang",
            "v", "socketID", "globalMessageID", "groupMessageID", "i", "c", "a", "u", "t", "m", "g", "w"}));
    EXPECT_EQ(init.Field("platform"), "11");
    // The link puts "/#" before the id the client connected with, so "second" is sent as
    // "/#second".
    EXPECT_EQ(init.Field("socketID"), "/#second");
    EXPECT_EQ(init.Field("token"), "tok-1") << "the token of the first answer was stored";
    EXPECT_EQ(init.Field("lang"), "en");
    EXPECT_EQ(init.Field("u"), "1");
    EXPECT_EQ(init.Field("w"), "-1");
    EXPECT_FALSE(SocketConnection::IsConnected()) << "ready only once initApp succeeded";
    Answer(init.requestID, 200, Body({{"status", "ok"}, {"token", "tok-1"}}));
    EXPECT_TRUE(SocketConnection::IsConnected());
}

TEST_F(SocketConnectionTest, IdsCountFromOneAndACacheHitConsumesOne)
{
    std::make_shared<TestGet>()->Run();
    auto first = TakeRequests();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].requestID, 2) << "initApp had 1";
    EXPECT_EQ(first[0].FieldNames(), (std::vector<std::string>{"action", "id"})) << "a GET carries no model versions";
    // The expiry far in the future is what keeps this entry fresh. With a past one the next GET
    // would go out again, as the test of the 304 shows.
    Answer(first[0].requestID, 200, Body(), {{"etag", "\"e1\""}, {"expires", "Thu, 01 Jan 2099 00:00:00 GMT"}});

    int answered = 0;
    // Both GETs use the default name and id, so this one asks for exactly what was stored.
    std::make_shared<TestGet>()->Run([&](const auto&) { ++answered; });
    EXPECT_EQ(answered, 1) << "a fresh stored answer is handed over at once";
    EXPECT_TRUE(TakeRequests().empty());

    std::make_shared<TestPost>()->Run();
    auto post = TakeRequests();
    ASSERT_EQ(post.size(), 1u);
    EXPECT_EQ(post[0].requestID, 4) << "the cache hit used id 3";
    EXPECT_EQ(post[0].FieldNames(), (std::vector<std::string>{"action", "what", "i", "c", "a", "u", "t", "m", "g", "w"}));
    EXPECT_EQ(post[0].Field("c"), "-1") << "no rules in the hub";
    EXPECT_EQ(post[0].Field("t"), "1");
    // This holds only if the cached GET left the two counts level; a start without its end would
    // make the difference two.
    EXPECT_EQ(starts, ends + 1) << "only the POST is still running";
}

TEST_F(SocketConnectionTest, NotModifiedAnswerServesTheStoredBodyWithTheNewServerTimesAndKeepsTheExpiry)
{
    std::make_shared<TestGet>()->Run();
    auto first = TakeRequests();
    // The epoch as expiry makes the entry stale from the start, yet its body and etag are kept for
    // asking again.
    Answer(first.at(0).requestID, 200, Body({{"status", "ok"}, {"msg", "stored"}}),
        {{"etag", "\"e1\""}, {"expires", "Thu, 01 Jan 1970 00:00:00 GMT"}});

    // The second round is the real proof of the kept expiry: had the first 304 made the entry
    // fresh, no request would go out here.
    for (int round = 1; round <= 2; ++round) {
        // The device stands at 10 s and the server answers 20 s, then 20 s against 40 s. The
        // device clock does not move between request and answer, so no travel time blurs the exact
        // comparison of ServerNow.
        deviceClock->SetUtc(engine::FromUnixMilliseconds(10'000 * round));
        std::string message;
        std::make_shared<TestGet>()->Run([&](const auto& result) { message = result.msg; });
        auto requests = TakeRequests();
        ASSERT_EQ(requests.size(), 1u) << "an expired entry asks the server again, every time";
        EXPECT_EQ(requests[0].headers, (engine::Json{{"if-none-match", "\"e1\""}}));
        std::string serverTime = std::to_string(20'000 * round);
        // The 304 has no body, so the message checked next can only come from the stored answer.
        AnswerRaw(requests[0].requestID, 304, {}, {{"x-server-in", serverTime}, {"x-server-out", serverTime}});
        EXPECT_EQ(message, "stored");
        EXPECT_EQ(vorlApp::App::ServerNow(), engine::FromUnixMilliseconds(20'000 * round)) << "the 304's times set the clock";
    }
    EXPECT_EQ(starts, ends);
}

TEST_F(SocketConnectionTest, PushBatchFiresInOrderAndABatchWithAnUnknownTypeFiresNothing)
{
    using vorlApp::core::serverEvent::RankUpEvent;
    using vorlApp::core::serverEvent::XmasStarEvent;
    // Declared before the two subscriptions, whose handlers write to it by reference, so that it
    // is destroyed after them.
    std::vector<std::string> fired;
    auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent& e) { fired.push_back("rank " + std::to_string(e.newRank)); });
    auto xmas = XmasStarEvent::On.Subscribe([&](const XmasStarEvent&) { fired.push_back("stars"); });

    socket->inner.DeliverEvent("serverEvents",
        R"([{"$type":"rankUpEvent","newRank":2},{"$type":"xmasStarsEvent","stars":1},{"$type":"rankUpEvent","newRank":3}])");
    EXPECT_EQ(fired, (std::vector<std::string>{"rank 2", "stars", "rank 3"}));

    fired.clear();
    // The good event stands first in both bad batches: firing while still reading would leave
    // "rank 4" or "rank 5" behind. The registered name is "xmasStarsEvent", so the one without the
    // "s" is unknown.
    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"rankUpEvent","newRank":4},{"$type":"xmasStarEvent"}])");
    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"rankUpEvent","newRank":5},{"$type":"user","name":"x"}])");
    socket->inner.DeliverEvent("serverEvents", "not json");
    EXPECT_TRUE(fired.empty()) << "an unknown name, a name of another kind or no JSON drops the whole batch";
    EXPECT_TRUE(log.Contains("unknown \"$type\" \"xmasStarEvent\""));
}

TEST_F(SocketConnectionTest, ModelsPushReplacesModelsUnderTheVersionRule)
{
    int userChanges = 0;
    auto watch = vorlApp::models::User::Changed.Add([&] { ++userChanges; });
    // Counting starts here, so a call made while the handler was being added would not matter.
    userChanges = 0;
    socket->inner.DeliverEvent("serverEvents", engine::Dump(engine::Json::array(
        {{{"$type", "modelsEvent"}, {"user", Model(0, {{"name", "reset"}})}, {"payment", Model(3)}}})));
    EXPECT_EQ(userChanges, 1) << "version 0 is the server's reset and always taken";
    ASSERT_NE(vorlApp::models::Models::payment(), nullptr);
    EXPECT_EQ(vorlApp::models::Models::payment()->version, 3);
    // Version -1 lies below the 0 just taken, and the push raises no change.
    socket->inner.DeliverEvent("serverEvents", engine::Dump(engine::Json::array({{{"$type", "modelsEvent"}, {"user", Model(-1)}}})));
    EXPECT_EQ(userChanges, 1);
}

TEST_F(SocketConnectionTest, GlobalRoomFollowsTheChatSetting)
{
    // At start no player model exists, the setting reads off, and the link leaves the room.
    auto rooms = TakeRoomEmits();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0], (engine::InMemorySocketIoClient::Emitted{"leaveRoom", "\"global\""}));

    // The pushes below use rising versions, 2 to 4, so the version rule gives no cause to refuse
    // them. A refused model would also emit nothing, and the second push would then pass for the
    // wrong reason.
    auto user = [](int version, bool chat) {
        return engine::Json::array({{{"$type", "modelsEvent"}, {"user", Model(version, {{"settings", {{"chat_global", chat}}}})}}});
    };
    socket->inner.DeliverEvent("serverEvents", engine::Dump(user(2, true)));
    socket->inner.DeliverEvent("serverEvents", engine::Dump(user(3, true)));
    rooms = TakeRoomEmits();
    ASSERT_EQ(rooms.size(), 1u) << "a second model with the setting still on emits nothing";
    EXPECT_EQ(rooms[0], (engine::InMemorySocketIoClient::Emitted{"joinRoom", "\"global\""}));

    socket->inner.DeliverEvent("serverEvents", engine::Dump(user(4, false)));
    rooms = TakeRoomEmits();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].event, "leaveRoom");
}

// Runs frames of one second while the device clock moves with them.
void Seconds(RoadTest& t, int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        // The clock moves before the step, so the frame already sees the new second.
        t.deviceClock->Advance(1);
        t.runtime.Step(1);
    }
}

TEST_F(SocketConnectionTest, RequestTimesOutOnceAfterThirtySecondsOfServerTime)
{
    // The server clock runs an hour ahead of the device; the time-out counts on the server's.
    vorlApp::App::SetServerTimeDelta(std::chrono::hours(1));
    auto request = std::make_shared<TestPost>();
    int errors = 0;
    request->Run([](const auto&) {}, [&](const auto&) { ++errors; });
    int id = TakeRequests().at(0).requestID;
    // The fixture's initApp has already ended, so only the difference from here on counts.
    int endsBefore = ends;
    // Mixing the two clocks would put the request's age an hour off: it would time out at once or
    // not within this test.
    Seconds(*this, 29);
    EXPECT_EQ(ends, endsBefore);
    // 29 + 3 = 32 seconds, so the limit of thirty falls within these frames.
    Seconds(*this, 3);
    EXPECT_EQ(ends, endsBefore + 1);
    EXPECT_TRUE(log.Contains("request " + std::to_string(id) + " timed out"));
    EXPECT_TRUE(log.Contains("http error - status = timeout"));
    EXPECT_EQ(errors, 0) << "a time-out calls no callback";

    // Longer than a whole further limit, so a request still being watched would time out a second
    // time.
    Seconds(*this, 40);
    EXPECT_EQ(ends, endsBefore + 1) << "once";
    Answer(id, 200, Body());
    EXPECT_TRUE(log.Contains("received a timed out request " + std::to_string(id)));
    EXPECT_EQ(ends, endsBefore + 1);
}

TEST_F(SocketConnectionTest, AnswerToAnUnknownIdIsDroppedWithAWarning)
{
    // No request was given id 99. It meets the same warning as an answer that comes too late.
    Answer(99, 200, Body());
    EXPECT_TRUE(log.Contains("received a timed out request 99"));
}

} // namespace
} // namespace roadtest

namespace roadtest {
namespace {

// Uses RoadTest itself, since SocketConnectionTest would answer initApp in its set-up.
TEST_F(RoadTest, InitAppOnTheLoadingScreenDoesNotTimeOutBeforeTheUiIsReady)
{
    StartApp();
    socket->inner.SimulateConnect("s");
    ASSERT_EQ(TakeRequests().size(), 1u);
    // Sixty seconds is twice the limit that ends an ordinary request.
    for (int i = 0; i < 60; ++i) {
        deviceClock->Advance(1);
        runtime.Step(1);
    }
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(log.Contains("timed out"));

    // The first initApp is still unanswered when the link drops; exactly one new request must
    // follow, carrying the new socket's id.
    socket->inner.SimulateDisconnect();
    socket->inner.SimulateConnect("t");
    auto again = TakeRequests();
    ASSERT_EQ(again.size(), 1u) << "a reconnection sends a new initApp";
    EXPECT_EQ(again[0].Field("socketID"), "/#t");
}

} // namespace
} // namespace roadtest
