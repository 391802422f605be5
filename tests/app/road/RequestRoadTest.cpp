/*
 * Follows a request from Run to its end: the button lock, the answer's decoding, models, events,
 * callbacks, dialogs and error reports. RequestRoadTest sends small requests, feeds answers by
 * requestID and compares the start and end counters, the log and the callbacks that ran.
 * StoredAnswerTest does the same over a cache filled by hand, where an old answer takes part in
 * the outcome. The rule behind nearly every test is that a request ends exactly once. Error
 * reports are requests themselves, so they count in the same counters and have to be taken and
 * answered too.
 */
#include "RoadTest.h"
#include "TestRequests.h"

#include "core/Redaction.h"
#include "core/SocketConnection.h"
#include "core/TimerController.h"
#include "core/actions/ReportClientError.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "core/serverEvent/RankUpEvent.h"
#include "engine/codec/Gzip.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/widgets/UpgradeButton2.h"

namespace roadtest {
namespace {

using vorlApp::core::actions::DefaultResult;
using vorlApp::core::serverEvent::RankUpEvent;
using vorlApp::models::Models;

// "error" is the title of the error dialog, and "errServerGeneral" is its text when the server
// sends an empty message.
const engine::Json TEXTS = Model(1, {{"texts", {{"error", "Oops"}, {"errServerGeneral", "Something broke"}}}});

// What became of one request: which callbacks ran, and whether its button is free again.
struct Outcome {
    int successes = 0;
    int errors = 0;
    // Written by whichever callback ran last.
    std::string message;
};

class RequestRoadTest : public RoadTest {
protected:
    void SetUp() override
    {
        StartApp();
        // The versions matter: the user starts at 1 and the town at 5, so a later answer with town
        // version 3 counts as outdated.
        ConnectAndInit(Body({{"status", "ok"}, {"token", "tok-1"}},
            {{"user", Model(1)}, {"town", Model(5)}, {"i18n", TEXTS}}));
        button = &engine::GameObject::Create("Button").AddComponent<engine::Selectable>();
        // The start's own requests are dropped, since Send() expects to find exactly one.
        TakeRequests();
    }

    // Runs a request with callbacks and the button, and returns the envelope that went out.
    template<class R>
    Envelope Send(std::shared_ptr<R> request, Outcome& outcome)
    {
        // The callbacks keep a reference to the outcome, so it must live until the request is
        // answered.
        request->SetButton(*button);
        request->Run([&outcome](const auto& r) { ++outcome.successes, outcome.message = r.msg; },
            [&outcome](const auto& r) { ++outcome.errors, outcome.message = r.msg; });
        auto sent = TakeRequests();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Envelope{} : sent[0];
    }

    // Takes everything that was sent, answers the error reports and returns them; other requests
    // are dropped. Answering matters because a report left open would still count as waiting in
    // the connection.
    std::vector<Envelope> Reports()
    {
        std::vector<Envelope> reports;
        for (auto& request : TakeRequests()) {
            if (request.Field("action") == "reportClientError") {
                reports.push_back(request);
                Answer(request.requestID, 200, Body());
            }
        }
        return reports;
    }

    engine::Selectable* button = nullptr;
};

// The cases sit on both sides of each limit: 199 and 200, then 399 and 400.
TEST_F(RequestRoadTest, StatusFrom200To399IsSuccessAndTheRestAreHttpErrors)
{
    struct Case {
        int status;
        bool success;
    };
    for (Case c : {Case{199, false}, Case{200, true}, Case{399, true}, Case{400, false}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        Outcome outcome;
        int endsBefore = ends;
        auto sent = Send(std::make_shared<TestPost>(), outcome);
        EXPECT_FALSE(button->Interactable()) << "locked while the request runs";
        Answer(sent.requestID, c.status, Body());
        EXPECT_EQ(outcome.successes, c.success ? 1 : 0);
        EXPECT_EQ(outcome.errors, 0) << "an HTTP error calls neither callback";
        // Compared with the value before the case, because the counter runs on through the whole
        // test.
        EXPECT_EQ(ends, endsBefore + 1);
        EXPECT_TRUE(button->Interactable());
        // The log is not cleared between cases; the status code in the text keeps one case from
        // matching another's line.
        EXPECT_EQ(log.Contains("http error - status = " + std::to_string(c.status)), !c.success);
    }
    EXPECT_TRUE(scene::ui::Dialog::History().empty()) << "HTTP errors show nothing";
}

// One request can hold a plain button and an upgrade button together, and both must come free
// after a success as well as after an HTTP error.
TEST_F(RequestRoadTest, AnUpgradeButtonIsLockedBesideThePlainOneUntilTheAnswer)
{
    auto& upgrade = *engine::Object::Instantiate(scene::ui::UpgradeButton2::Template()).GetComponent<scene::ui::UpgradeButton2>();
    for (int status : {200, 500}) {
        SCOPED_TRACE(status);
        auto request = std::make_shared<TestPost>();
        request->SetButton(*button).SetButton(upgrade).Run();
        EXPECT_FALSE(upgrade.Interactable());
        EXPECT_FALSE(button->Interactable());
        Answer(TakeRequests().at(0).requestID, status, Body());
        EXPECT_TRUE(upgrade.Interactable());
        EXPECT_TRUE(button->Interactable());
    }
    // A destroyed upgrade button is simply left out.
    auto request = std::make_shared<TestPost>();
    // The button is handed over while it exists and destroyed before Run, so both the locking and
    // the unlocking meet a destroyed object.
    request->SetButton(upgrade);
    engine::Object::DestroyImmediate(upgrade.GetGameObject());
    request->Run();
    Answer(TakeRequests().at(0).requestID, 200, Body());
}

// The request leaves at device time 0 and its answer arrives at 100. The server held it for 1040 -
// 1000 = 40 ms, so 60 ms went to the network, half of it, 30 ms, on the way back. The server's
// clock therefore reads 1040 + 30 = 1070 on arrival, and 1070 - 100 gives 970.
TEST_F(RequestRoadTest, ServerClockOffsetIsTheServerTimePlusHalfTheNetworkTime)
{
    deviceClock->SetUtc(engine::FromUnixMilliseconds(0));
    Outcome outcome;
    auto sent = Send(std::make_shared<TestPost>(), outcome);
    deviceClock->SetUtc(engine::FromUnixMilliseconds(100));
    Answer(sent.requestID, 200, Body(), {{"x-server-in", "1000"}, {"x-server-out", "1040"}});
    EXPECT_EQ(vorlApp::App::ServerTimeDelta(), std::chrono::milliseconds(970));

    // An answer without both times leaves the offset as it is.
    sent = Send(std::make_shared<TestPost>(), outcome);
    // Only the arrival time is given, so no network time can be worked out and the 970 from before
    // has to stay.
    Answer(sent.requestID, 200, Body(), {{"x-server-in", "5"}});
    EXPECT_EQ(vorlApp::App::ServerTimeDelta(), std::chrono::milliseconds(970));
}

// Records every step in one list, so that the comparison at the end checks the order as well as
// what ran.
TEST_F(RequestRoadTest, PostAnswerAppliesModelsInOrderThenEventsThenTheCallback)
{
    std::vector<std::string> calls;
    auto user = vorlApp::models::User::Changed.Add([&] { calls.push_back("user"); });
    auto town = vorlApp::models::Town::Changed.Add([&] { calls.push_back("town"); });
    auto combined = Models::AddListener(Models::Types::user | Models::Types::town, [&](Models::Types types) {
        calls.push_back("combined " + std::to_string(int(types)));
    });
    auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent&) { calls.push_back("event"); });
    // Leaves out whatever the listeners may have recorded while they were being added.
    calls.clear();

    Outcome outcome;
    auto sent = Send(std::make_shared<TestPost>(), outcome);
    // User 2 is newer than the current 1 and is applied; town 3 is older than 5 and is skipped.
    // That is why the combined listener reports 1, the user's flag alone.
    engine::Json body = Body({{"status", "ok"}}, {{"user", Model(2)}, {"town", Model(3)}});
    body["events"] = engine::Json::array({{{"$type", "rankUpEvent"}, {"newRank", 2}}});
    // A second request is used because its callback has to write into the same list. The first one
    // stays open meanwhile and is answered at the end.
    auto callback = std::make_shared<TestPost>();
    callback->Run([&](const DefaultResult&) { calls.push_back("callback"); });
    // The id decides which of the two open requests receives the answer.
    int id = TakeRequests().at(0).requestID;
    Answer(id, 200, body);
    EXPECT_EQ(calls, (std::vector<std::string>{"user", "combined 1", "event", "callback"}))
        << "the town of version 3 is older than the current 5";
    EXPECT_EQ(Models::town()->version, 5);
    Answer(sent.requestID, 200, Body());
}

// User version 9 is newer than 1 and a POST answer would apply it; for a GET the models are left
// alone, while events and the success callback run as usual.
TEST_F(RequestRoadTest, GetAnswerChangesNoModelButFiresItsEvents)
{
    int events = 0;
    auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent&) { ++events; });
    Outcome outcome;
    auto sent = Send(std::make_shared<TestGet>(), outcome);
    engine::Json body = Body({{"status", "ok"}}, {{"user", Model(9)}});
    body["events"] = engine::Json::array({{{"$type", "rankUpEvent"}}});
    Answer(sent.requestID, 200, body);
    EXPECT_EQ(Models::user()->version, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(outcome.successes, 1);
}

// With the status "error" the presence of "wares" decides whether the answer's models and events
// take effect. The error callback and the dialog come in both cases.
TEST_F(RequestRoadTest, ServerReportedErrorShowsTheMessageAndAppliesModelsOnlyWithWares)
{
    struct Case {
        std::string msg;
        bool withWares;
        std::string shown;
    };
    // The first case has no message and falls back to the general text; the second shows its own.
    for (const Case& c : {Case{"", false, "Something broke"}, Case{"Not enough money", true, "Not enough money"}}) {
        SCOPED_TRACE(c.msg);
        // Empties the dialog history, which is compared as a whole at the end of each case.
        scene::ui::Dialog::ResetForTests();
        int events = 0;
        auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent&) { ++events; });
        Outcome outcome;
        auto sent = Send(std::make_shared<TestPost>(), outcome);
        // One above the current version, so if the user is not applied, the reason cannot be that
        // it was outdated.
        engine::Json members = {{"user", Model(Models::user()->version + 1)}};
        // An empty object is enough: it is the member's presence that counts, not its content.
        if (c.withWares)
            members["wares"] = engine::Json::object();
        engine::Json body = Body({{"status", "error"}, {"msg", c.msg}}, members);
        body["events"] = engine::Json::array({{{"$type", "rankUpEvent"}}});
        int userBefore = Models::user()->version;
        Answer(sent.requestID, 200, body);

        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_TRUE(button->Interactable());
        EXPECT_EQ(Models::user()->version, c.withWares ? userBefore + 1 : userBefore);
        EXPECT_EQ(events, c.withWares ? 1 : 0);
        EXPECT_TRUE(log.Contains("error - " + c.msg));
        EXPECT_EQ(scene::ui::Dialog::History(), (std::vector<scene::ui::Dialog::Content>{{"Oops", c.shown}}))
            << "the server's message is shown as sent, under the text \"error\"";
    }
}

TEST_F(RequestRoadTest, ServerReportedErrorWithoutTextsOnlyLogs)
{
    // Removes the texts that the start delivered. Only a user is put back, so there is no title or
    // text to build a dialog from, and the message goes to the log alone.
    Models::ResetForTests();
    Models::Apply({.user = std::make_shared<vorlApp::models::User>()}, Models::ApplyOrder::Answer);
    Outcome outcome;
    auto sent = Send(std::make_shared<TestPost>(), outcome);
    Answer(sent.requestID, 200, Body({{"status", "error"}, {"msg", "nope"}}));
    EXPECT_TRUE(log.Contains("error - nope"));
    EXPECT_TRUE(scene::ui::Dialog::History().empty());
}

// A blocked account stops the handling before models and callbacks, even though the status is "ok"
// and the user version 7 would be new.
TEST_F(RequestRoadTest, BlockedAccountShowsTheBlockedScreenAndLeavesTheRequestLocked)
{
    Outcome outcome;
    auto sent = Send(std::make_shared<TestPost>(), outcome);
    Answer(sent.requestID, 200, Body({{"status", "ok"}, {"isBlocked", true}}, {{"user", Model(7)}}));
    auto* overlay = scene::ui::OverlayController::Current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(log.Contains("fullscreen: shows \"userBlocked\""));
    EXPECT_EQ(outcome.successes + outcome.errors, 0);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Models::user()->version, 1) << "no model is applied";
    // The request still counts as ended; it is only the button that stays locked.
    EXPECT_EQ(starts, ends);

    // The button is still locked from the first request, which does not keep a second one from
    // being sent.
    sent = Send(std::make_shared<TestPost>(), outcome);
    Answer(sent.requestID, 200, Body({{"status", "ok"}, {"needsUpdate", true}}));
    EXPECT_TRUE(log.Contains("fullscreen: shows \"updateWarning\""));
}

// Every way a request can end ends it exactly once: one end event, its button free again (unless
// the account is blocked), and a report where the client's own handling failed.
TEST_F(RequestRoadTest, EveryEndingEndsTheRequestOnce)
{
    struct Case {
        std::string name;
        std::function<void(RequestRoadTest&, const Envelope&)> answer;
        // Left empty where there is no log line to look for.
        std::string logged;
        // The "error" field of the expected report; empty means that the answer is a success and
        // must cause no report.
        std::string report;
    };
    const std::vector<Case> cases{
        {"not gzip", [](RequestRoadTest& t, const Envelope& e) { t.AnswerRaw(e.requestID, 200, "plain text"); },
            "json error - the answer body is not readable gzip", "Action.OnJsonError"},
        {"not JSON",
            [](RequestRoadTest& t, const Envelope& e) { t.AnswerRaw(e.requestID, 200, engine::GzipDeflate("{oops")); },
            "json error - ", "Action.OnJsonError"},
        {"past the inflate cap",
            [](RequestRoadTest& t, const Envelope& e) {
                // Spaces deflate to a small body that inflates to 67108865 bytes, one more than 64
                // MiB. Going past the cap is logged just like a body that is not gzip.
                t.AnswerRaw(e.requestID, 200, engine::GzipDeflate(std::string(64u * 1024 * 1024 + 1, ' ')));
            },
            "json error - the answer body is not readable gzip", "Action.OnJsonError"},
        {"null body", [](RequestRoadTest& t, const Envelope& e) { t.Answer(e.requestID, 200, nullptr); },
            "json error - response is null after deserialize", "Action.OnJsonError"},
        {"no result",
            [](RequestRoadTest& t, const Envelope& e) { t.Answer(e.requestID, 200, {{"events", engine::Json::array()}}); },
            "json error - the answer has no \"result\"", "Action.OnJsonError"},
        {"unknown event",
            [](RequestRoadTest& t, const Envelope& e) {
                // The body is otherwise valid, so the unknown event type alone makes the whole
                // answer fail.
                engine::Json body = Body();
                body["events"] = engine::Json::array({{{"$type", "unknownTestEvent"}}});
                t.Answer(e.requestID, 200, body);
            },
            "json error - unknown \"$type\" \"unknownTestEvent\"", "Action.OnJsonError"},
        {"304 with a body", [](RequestRoadTest& t, const Envelope& e) { t.Answer(e.requestID, 304, Body()); },
            "statusCode = 304, but response non-empty", "Action.OnJsonError"},
        {"304 without entry", [](RequestRoadTest& t, const Envelope& e) { t.AnswerRaw(e.requestID, 304, {}); },
            "statusCode = 304, but no cacheEntity", "Action.OnJsonError"},
        {"POST answer with a tag",
            [](RequestRoadTest& t, const Envelope& e) { t.Answer(e.requestID, 200, Body(), {{"etag", "\"x\""}}); }, "", ""},
        {"envelope that cannot be read",
            [](RequestRoadTest& t, const Envelope& e) {
                // Delivered straight to the inner socket, because the response text here must not
                // be Base64 and the answer helpers take a body, not a finished envelope.
                t.socket->inner.DeliverEvent("httpResponse",
                    engine::Dump({{"requestID", e.requestID}, {"statusCode", 200}, {"response", "@@no base64@@"}}));
            },
            "cannot be read", "Action.OnJsonError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same text, so a line left over from an earlier case would let a
        // later one pass.
        log.lines.clear();
        Outcome outcome;
        int endsBefore = ends;
        auto sent = Send(std::make_shared<TestPost>(), outcome);
        c.answer(*this, sent);
        EXPECT_EQ(ends, endsBefore + 1);
        EXPECT_TRUE(button->Interactable());
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // This has to come before the waiting count is checked, as a report that is not yet
        // answered is itself a waiting request.
        auto reports = Reports();
        EXPECT_EQ(vorlApp::core::SocketConnection::Instance()->WaitingCount(), 0u);
        if (c.report.empty()) {
            EXPECT_TRUE(reports.empty());
            EXPECT_EQ(outcome.successes, 1);
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].Field("error"), c.report);
        }
    }
}

// The same throwing function is passed for both callbacks; the answer's status picks the one that
// runs, and the report names it: "Action.OnSuccess" for "ok", "Action.OnError" for "error".
TEST_F(RequestRoadTest, ThrowingCallbacksAreReportedAndStillEndTheRequestOnce)
{
    for (const char* status : {"ok", "error"}) {
        SCOPED_TRACE(status);
        auto request = std::make_shared<TestPost>();
        request->SetButton(*button);
        auto fail = [](const DefaultResult&) { throw std::runtime_error("callback failed"); };
        request->Run(fail, fail);
        int endsBefore = ends;
        Answer(TakeRequests().at(0).requestID, 200, Body({{"status", status}}));
        EXPECT_EQ(ends, endsBefore + 1);
        EXPECT_TRUE(button->Interactable());
        auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Field("error"), std::string(status) == "ok" ? "Action.OnSuccess" : "Action.OnError");
        EXPECT_EQ(reports[0].Field("message"), "callback failed");
        // The report carries the whole body as it was received, not just its result.
        EXPECT_EQ(reports[0].Field("raw data"), engine::Dump(Body({{"status", status}})));
    }
}

TEST_F(RequestRoadTest, SendThatFailsAfterRegistrationLeavesNoTraceAndIsReportedOnce)
{
    Outcome outcome;
    auto request = std::make_shared<TestPost>();
    request->SetButton(*button);
    // The socket refuses at the moment of sending, when the request is already registered and its
    // time-out is running, so both have to be taken back.
    socket->throwOnEmit = true;
    int endsBefore = ends;
    request->Run();
    socket->throwOnEmit = false;
    // The first end belongs to the request, the second to the report about it, which started and
    // failed within the same Run.
    EXPECT_EQ(ends, endsBefore + 2) << "the request and its report, which failed the same way";
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(vorlApp::core::SocketConnection::Instance()->WaitingCount(), 0u);
    EXPECT_EQ(vorlApp::core::TimerController::Count(), 0u) << "its time-out went with it";
    EXPECT_TRUE(log.Contains("SendRequest failed"));
    // The report went through the same refusing socket; a failing report is not reported again.
    EXPECT_TRUE(TakeRequests().empty());
    // No request is left open: each start that was counted has its end.
    EXPECT_EQ(ends, starts);
}

TEST_F(RequestRoadTest, RequestSentTwiceFailsItsSecondSend)
{
    auto request = std::make_shared<TestPost>();
    request->Run();
    int endsBefore = ends;
    // The first Run already added the field "i", so adding it again fails. Only this second send
    // ends; the first request is still waiting for its answer.
    request->Run();
    EXPECT_EQ(ends, endsBefore + 1);
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: i"));
}

TEST_F(RequestRoadTest, ClientErrorReportNamesTheRequestAndAFailingReportCausesNoOther)
{
    // A request with a field of its own, so that the report's "parameter" has something
    // recognisable to show.
    class GetUser final : public vorlApp::core::actions::AbstractUpdate<DefaultResult> {
    public:
        GetUser() : AbstractUpdate("getUser", vorlApp::core::actions::HttpMethod::Get) { AddField("userID", 42); }
    };
    std::make_shared<GetUser>()->Run();
    // The answer has no "result", which is a JSON error and triggers the report.
    Answer(TakeRequests().at(0).requestID, 200, {{"oops", true}});
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const Envelope& report = reports[0];
    // The order is part of the check: the report's own fields come first, then the short ones from
    // "i" to "w".
    EXPECT_EQ(report.FieldNames(), (std::vector<std::string>{"action", "error", "message", "trace", "parameter",
                                       "raw data", "DeviceModel", "OSVersion", "i", "c", "a", "u", "t", "m", "g", "w"}));
    // Each pair ends with a space, the last one too. The short fields are not listed here.
    EXPECT_EQ(report.Field("parameter"), "action=getUser userID=42 ");
    EXPECT_EQ(report.Field("raw data"), R"({"oops":true})");
    EXPECT_EQ(report.Field("DeviceModel"), "Test Model");

    int endsBefore = ends;
    // Reports() answered it already; a fresh failing report shows the rule.
    std::make_shared<vorlApp::core::actions::ReportClientError>(
        std::vector<std::pair<std::string, std::string>>{{"error", "x"}})->Run();
    int reportId = TakeRequests().at(0).requestID;
    Answer(reportId, 500, nullptr);
    EXPECT_TRUE(log.Contains("http error - status = 500"));
    // No request ends through this answer: the counter below rises by one in total, and that one
    // is the failed report.
    Answer(99, 200, Body());
    EXPECT_TRUE(TakeRequests().empty()) << "the report's own failure is only logged";
    EXPECT_EQ(ends, endsBefore + 1);
}

} // namespace
} // namespace roadtest

namespace roadtest {
namespace {

using vorlApp::core::HttpSocketResponse;
using vorlApp::core::caching::SocketHttpCacheable;
using vorlApp::core::caching::SocketHttpCacheEntity;

// A cache whose entries the test writes by hand: for stored answers the real cache never makes.
class HandMadeCache final : public vorlApp::core::caching::SocketHttpCacheInterface {
public:
    explicit HandMadeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Writes the given text as the entry's file and replaces the entry held for the identifier.
    // The text is not checked, which is what lets a test store something unreadable.
    // WriteFileAtomic returns a value that is true on failure, hence the EXPECT_FALSE.
    void Put(const std::string& identifier, std::string fileText, engine::DateTime expires, std::string etag)
    {
        auto entity = std::make_shared<SocketHttpCacheEntity>(_folder, ++_index, engine::DateTime{}, std::move(etag), expires);
        EXPECT_FALSE(engine::WriteFileAtomic(entity->FilePath(), fileText, 0600));
        _entries[identifier] = entity;
    }

    // Returns an entry even if it has expired; whether it may still be used is left to the caller.
    // Without an entry the result is null.
    std::shared_ptr<const SocketHttpCacheEntity> TryGetCacheEntity(const SocketHttpCacheable& cacheable) override
    {
        auto found = _entries.find(cacheable.GetIdentifier());
        return found == _entries.end() ? nullptr : found->second;
    }
    // Ignores new answers, so the cache holds only what a test put there.
    void Store(const SocketHttpCacheable&, const HttpSocketResponse&, std::string_view) override {}
    // Notes the identifier even if there was no entry for it. The file stays on disk.
    void Remove(const SocketHttpCacheable& cacheable) override
    {
        removed.push_back(cacheable.GetIdentifier());
        _entries.erase(cacheable.GetIdentifier());
    }

    std::vector<std::string> removed;

private:
    std::filesystem::path _folder;
    std::uint64_t _index = 0;
    std::map<std::string, std::shared_ptr<SocketHttpCacheEntity>> _entries;
};

// Builds the text of a stored answer: the response with its body as gzip, written as JSON. A null
// body leaves the response empty, as for a 304.
std::string StoredText(int status, const engine::Json& body)
{
    HttpSocketResponse response;
    response.statusCode = status;
    if (!body.is_null())
        response.response = engine::GzipDeflate(engine::Dump(body));
    engine::Json json;
    to_json(json, response);
    return engine::Dump(json);
}

class StoredAnswerTest : public RoadTest {
protected:
    void SetUp() override
    {
        // The folder has to exist before Put() writes its first file into it.
        std::filesystem::create_directories(dir / "hand");
        cache = std::make_shared<HandMadeCache>(dir / "hand");
        StartApp(cache);
        ConnectAndInit();
        TakeRequests();
    }

    std::shared_ptr<HandMadeCache> cache;
    // Must equal the identifier that TestGet gives itself, or the cache finds no entry and the
    // tests check nothing of it.
    const std::string key = "action=getThing&id=42";
};

TEST_F(StoredAnswerTest, StoredAnswerThatCannotBeReadIsDroppedAndTheServerAsked)
{
    // The expiry lies as far ahead as possible, so the entry would be used without asking the
    // server if it could be read.
    cache->Put(key, "not an envelope", engine::DateTime::max(), "");
    int successes = 0;
    std::make_shared<TestGet>()->Run([&](const auto&) { ++successes; });
    // Removed already during Run, before the server has answered.
    EXPECT_EQ(cache->removed, std::vector<std::string>{key});
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].headers.empty());
    Answer(sent[0].requestID, 200, Body());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(starts, ends);
}

TEST_F(StoredAnswerTest, NotModifiedOverAStoredNotModifiedEndsTheRequestOnce)
{
    // The stored answer is a 304 without a body, and its expiry is long past. The request
    // therefore goes to the server with the entry's tag as "if-none-match".
    cache->Put(key, StoredText(304, nullptr), engine::DateTime{}, "\"t\"");
    int callbacks = 0;
    auto count = [&](const auto&) { ++callbacks; };
    std::make_shared<TestGet>()->Run(count, count);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers, (engine::Json{{"if-none-match", "\"t\""}}));
    int endsBefore = ends;
    AnswerRaw(sent[0].requestID, 304, {});
    EXPECT_EQ(ends, endsBefore + 1);
    // A 304 points to the stored answer, which is a 304 as well, so there is no body to give to
    // either callback. The request still has to end.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log.Contains("statusCode = 304, and dito for cachedResponse"));
}

// The secret enters in three ways: as request fields, as the answer's token and inside the
// exception's message. Each must be redacted in its own field of the report, and no line of the
// log may contain it.
TEST_F(StoredAnswerTest, SecretsNeverReachTheLogOrTheReport)
{
    class SignIn final : public vorlApp::core::actions::AbstractUpdate<DefaultResult> {
    public:
        SignIn() : AbstractUpdate("signIn")
        {
            // Takes the names from the redaction's own list, so a name added there is covered by
            // this test without a change.
            for (std::string_view name : vorlApp::core::Redaction::SECRET_FIELDS)
                AddField(std::string(name), "s3cret");
        }
    };
    // Throwing from the callback is what brings about the report, with this message in it.
    std::make_shared<SignIn>()->Run([](const DefaultResult&) { throw std::runtime_error("token=s3cret in a message"); });
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    engine::Json body = Body({{"status", "ok"}, {"token", "s3cret"}});
    Answer(sent[0].requestID, 200, body);

    // Not taken through Reports(), so that an extra request of another kind would fail the count
    // as well.
    auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const Envelope& report = requests[0];
    EXPECT_EQ(report.Field("parameter").find("s3cret"), std::string::npos);
    EXPECT_NE(report.Field("parameter").find("receiptJsonString=<redacted> "), std::string::npos);
    // Only the token's value is replaced; the structure and the other members stay readable.
    EXPECT_EQ(report.Field("raw data"), R"({"events":[],"result":{"status":"ok","token":"<redacted>"}})");
    EXPECT_EQ(report.Field("message"), "token=<redacted> in a message");
    for (const auto& [level, line] : log.lines)
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

} // namespace
} // namespace roadtest
