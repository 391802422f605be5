#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/caching/SocketHttpCacheInterface.h"
#include "engine/codec/Json.h"
#include "engine/net/InMemorySocketIoClient.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/services/FakePushService.h"
#include "support/CapturedLog.h"
#include "support/ClientEnvironment.h"
#include "support/TempDir.h"

namespace roadtest {

// The in-memory socket, which a test can also make refuse its emits with an exception.
class FakeSocket final : public engine::ISocketIoClient {
public:
    engine::InMemorySocketIoClient inner;
    bool throwOnEmit = false;

    void On(std::string event, EventHandler handler) override { inner.On(std::move(event), std::move(handler)); }
    void OnConnect(ConnectHandler handler) override { inner.OnConnect(std::move(handler)); }
    void OnDisconnect(DisconnectHandler handler) override { inner.OnDisconnect(std::move(handler)); }
    void Emit(std::string_view event, std::string_view json) override
    {
        if (throwOnEmit)
            throw std::runtime_error("the socket refuses the emit");
        inner.Emit(event, json);
    }
    bool IsOpen() const override { return inner.IsOpen(); }
    void Reconnect() override { inner.Reconnect(); }
    std::string ConnectionId() const override { return inner.ConnectionId(); }
    void Close() override { inner.Close(); }
    std::string LastError() const override { return inner.LastError(); }
};

// One "httpRequest" envelope as the client sent it.
struct Envelope {
    int requestID = 0;
    std::string method;
    engine::Json headers;
    engine::Json fields;

    std::string Field(const std::string& name) const { return fields.value(name, std::string("(none)")); }
    std::vector<std::string> FieldNames() const;
};

// The body of an answer: {"events": [...], "result": result} plus the given members.
engine::Json Body(engine::Json result = {{"status", "ok"}}, engine::Json members = engine::Json::object());
// A model snapshot of that version.
engine::Json Model(int version, engine::Json members = engine::Json::object());

// The whole request road in memory: a runtime on a manual clock, the application object in the
// loading scene with the in-memory socket, fake device and push services, in-memory preferences, a
// temporary data folder and a device clock the test moves.
class RoadTest : public ::testing::Test {
public:
    RoadTest();
    ~RoadTest() override;

    // Loads the loading scene and runs frames until the link exists. `cache` replaces the real
    // cache (in the temporary folder, file work done at once).
    void StartApp(std::shared_ptr<vorlApp::core::caching::SocketHttpCacheInterface> cache = nullptr);
    // The socket connects and "initApp" is answered with this body (by default a player and a
    // town); then frames run until the game scene is loaded.
    void ConnectAndInit(engine::Json initBody = {});
    // The game is shown with the town camera's opening flight, which hides the whole UI for some
    // seconds: frames run until it is over and the camera rests.
    void FinishOpeningFlight();
    void Frames(int count, double seconds = 0.1);

    // The envelopes sent since the last call, in order.
    std::vector<Envelope> TakeRequests();
    // The other emits since the last call ("joinRoom", "leaveRoom").
    std::vector<engine::InMemorySocketIoClient::Emitted> TakeRoomEmits();
    // Answers a request: the body gzipped and base64-coded, as the server sends it.
    void Answer(int requestID, int statusCode, const engine::Json& body,
        std::map<std::string, std::string> headers = {});
    // Answers with a body that is already the wire's bytes (for bodies that are no gzip).
    void AnswerRaw(int requestID, int statusCode, std::string compressedBody,
        std::map<std::string, std::string> headers = {});
    // The last "initApp" is answered with a plain success.
    void AnswerInitApp(engine::Json body = {});

    // Counts of App::OnStartRequest and App::OnEndRequest since the fixture began.
    int starts = 0;
    int ends = 0;

    testing_support::TempDir dir;
    testing_support::CapturedLog log;

private:
    testing_support::ClientEnvironment _environment{dir.Path()};

public:
    std::shared_ptr<engine::FakeDeviceServices> device;
    std::shared_ptr<engine::FakePushService> push;
    std::shared_ptr<engine::ManualClock> deviceClock;
    FakeSocket* socket = nullptr;

private:
    // Destroyed first, while the services its objects use are still the test's.
    std::unique_ptr<engine::Runtime> _runtime;

public:
    engine::Runtime& runtime;

private:
    void Drain();

    std::vector<engine::InMemorySocketIoClient::Emitted> _requests;
    std::vector<engine::InMemorySocketIoClient::Emitted> _rooms;
    engine::Subscription _startSubscription;
    engine::Subscription _endSubscription;
};

} // namespace roadtest
