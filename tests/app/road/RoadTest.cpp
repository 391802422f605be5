/*
 * Runs the application against a fake server: the test steps the frames, reads what the client
 * emits and hands back answers as socket events. StartApp has to come first, because it fills the
 * socket pointer that the connect, take and answer methods dereference; ConnectAndInit then brings
 * the client into the game scene. Emits pass through Drain into two queues, one for requests and
 * one for the rest, and answers run from Answer through AnswerRaw into the socket.
 */
#include "RoadTest.h"

#include "app/Scenes.h"
#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCache.h"
#include "engine/codec/Gzip.h"
#include "models/Localization.h"
#include "town/TownCameraController.h"

namespace roadtest {
namespace {


} // namespace

std::vector<std::string> Envelope::FieldNames() const
{
    std::vector<std::string> names;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        names.push_back(it.key());
    return names;
}

engine::Json Body(engine::Json result, engine::Json members)
{
    engine::Json body = std::move(members);
    // Set after the members were taken over, so these two win over a member of the same name.
    body["events"] = engine::Json::array();
    body["result"] = std::move(result);
    return body;
}

engine::Json Model(int version, engine::Json members)
{
    // Here the members win: one called version replaces the number given as argument.
    engine::Json model = {{"version", version}};
    for (auto it = members.begin(); it != members.end(); ++it)
        model[it.key()] = it.value();
    return model;
}

// The two manual clocks are separate objects: the runtime owns one and the application gets the
// other as device clock, so a test can move device time without running a frame.
RoadTest::RoadTest()
    : device(_environment.device)
    , push(_environment.push)
    , deviceClock(std::make_shared<engine::ManualClock>())
    , _runtime(std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>()))
    , runtime(*_runtime)
{
    vorlApp::App::SetDeviceClock(deviceClock);
    _startSubscription = vorlApp::App::OnStartRequest.Subscribe([this] { ++starts; });
    _endSubscription = vorlApp::App::OnEndRequest.Subscribe([this] { ++ends; });
}

// Resetting in the body puts the runtime ahead of all members. By declaration order alone, the two
// subscriptions and the emit queues would be destroyed before it.
RoadTest::~RoadTest()
{
    // The client's objects go while the environment is still the test's.
    _runtime.reset();
}

void RoadTest::StartApp(std::shared_ptr<vorlApp::core::caching::SocketHttpCacheInterface> cache)
{
    vorlApp::App::Settings settings;
    settings.BASE_URL = "http://127.0.0.1:1/";
    // The application owns the fake; the test keeps a plain pointer, valid as long as that owner
    // holds it. A further call of the factory makes the pointer follow the newest socket.
    settings.socketFactory = [this](const std::string&) {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        return fake;
    };
    std::filesystem::path folder = dir.Path();
    settings.cacheFactory = [cache, folder]() -> std::shared_ptr<vorlApp::core::caching::SocketHttpCacheInterface> {
        if (cache)
            return cache;
        return std::make_shared<vorlApp::core::caching::SocketHttpCache>(vorlApp::core::caching::SocketHttpCache::Settings{
            .dataFolder = folder, .fileWork = [](std::function<void()> work) { work(); }});
    };
    vorlApp::RegisterScenes(runtime.Scenes(), std::move(settings));
    runtime.Scenes().LoadScene(vorlApp::App::LOADING_SCENE);
    // Five frames of 0.1 are the limit; the loop ends early once the socket factory has run and
    // set the pointer.
    for (int i = 0; i < 5 && !socket; ++i)
        runtime.Step(0.1);
    ASSERT_NE(socket, nullptr) << "the application did not open its link";
}

void RoadTest::ConnectAndInit(engine::Json initBody)
{
    // No frame runs between connect and answer, so the client's initApp must have been sent by the
    // time SimulateConnect returns.
    socket->inner.SimulateConnect("sock1");
    AnswerInitApp(initBody.is_null()
            ? Body({{"status", "ok"}, {"hasActivePin", false}, {"token", "tok-1"}},
                  {{"user", Model(1, {{"name", "Testplayer"}, {"numUnreadNews", 0}, {"numUnreadBattles", 0}})},
                      {"town", Model(1)}})
            : std::move(initBody));
    for (int i = 0; i < 6 && vorlApp::App::ActiveSceneName() != vorlApp::App::GAME_SCENE; ++i)
        runtime.Step(0.1);
    ASSERT_EQ(vorlApp::App::ActiveSceneName(), vorlApp::App::GAME_SCENE);
    // The game scene's objects start in the frame after it became active.
    runtime.Step(0.1);
}

void RoadTest::FinishOpeningFlight()
{
    const std::string over(vorlApp::town::TownCameraController::FLIGHT_OVER);
    for (int i = 0; i < 100 && !log.Contains(over); ++i)
        runtime.Step(0.1);
    ASSERT_TRUE(log.Contains(over)) << "the opening flight is not over after ten seconds";
}

void RoadTest::Frames(int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        runtime.Step(seconds);
}

void RoadTest::Drain()
{
    // Taking empties the socket's own list, so what the caller did not ask for has to be kept:
    // TakeRequests leaves the room emits in _rooms for a later TakeRoomEmits, and the other way
    // round.
    for (auto& emitted : socket->inner.TakeEmittedEvents())
        (emitted.event == "httpRequest" ? _requests : _rooms).push_back(std::move(emitted));
}

std::vector<Envelope> RoadTest::TakeRequests()
{
    Drain();
    std::vector<Envelope> requests;
    for (auto& emitted : std::exchange(_requests, {})) {
        // The argument is a JSON text holding the envelope's text.
        auto outer = engine::ParseJson(emitted.json);
        EXPECT_TRUE(outer && outer->is_string()) << "httpRequest's argument is one JSON text";
        auto envelope = engine::ParseJson(outer->get<std::string>());
        EXPECT_TRUE(envelope.HasValue());
        const engine::Json& e = *envelope;
        std::vector<std::string> keys;
        for (auto it = e.begin(); it != e.end(); ++it)
            keys.push_back(it.key());
        // The comparison includes the order of the keys, so an envelope with the same four members
        // in another order fails.
        EXPECT_EQ(keys, (std::vector<std::string>{"requestID", "method", "headers", "fields"}));
        requests.push_back({e.at("requestID").get<int>(), e.at("method").get<std::string>(), e.at("headers"), e.at("fields")});
    }
    return requests;
}

std::vector<engine::InMemorySocketIoClient::Emitted> RoadTest::TakeRoomEmits()
{
    Drain();
    return std::exchange(_rooms, {});
}

void RoadTest::Answer(int requestID, int statusCode, const engine::Json& body, std::map<std::string, std::string> headers)
{
    AnswerRaw(requestID, statusCode, engine::GzipDeflate(engine::Dump(body)), std::move(headers));
}

void RoadTest::AnswerRaw(int requestID, int statusCode, std::string compressedBody, std::map<std::string, std::string> headers)
{
    vorlApp::core::HttpSocketResponse response;
    response.requestID = requestID;
    response.statusCode = statusCode;
    response.headers = std::move(headers);
    response.response = std::move(compressedBody);
    engine::Json json;
    to_json(json, response);
    socket->inner.DeliverEvent("httpResponse", engine::Dump(json));
}

void RoadTest::AnswerInitApp(engine::Json body)
{
    // This takes all waiting requests, and those before the last one are dropped unanswered. A
    // test that needs them must call TakeRequests first.
    auto requests = TakeRequests();
    ASSERT_FALSE(requests.empty());
    ASSERT_EQ(requests.back().Field("action"), "initApp");
    Answer(requests.back().requestID, 200, body.is_null() ? Body({{"status", "ok"}, {"token", "tok-1"}}) : body);
}

} // namespace roadtest
