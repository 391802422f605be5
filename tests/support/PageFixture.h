#pragma once

#include <functional>

#include "support/WorldFixture.h"

#include "core/App.h"
#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCache.h"
#include "engine/services/FakePushService.h"
#include "engine/services/IPushService.h"
#include "core/SocketConnection.h"
#include "engine/codec/Gzip.h"
#include "engine/net/InMemorySocketIoClient.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FakeDeviceServices.h"
#include "models/PictureRegistry.h"
#include "town/TownRegistration.h"
#include "ui/Dialog.h"
#include "ui/UiController.h"
#include "ui/UiRootBuilder.h"
#include "ui/Window.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundControllerBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

// Pictures of the art library, there at once: set "unitsNamed", key "trooper" is "units/trooper".
class LibraryPictures final : public vorlApp::models::IPictureRegistry {
public:
    engine::Subscription WhenLoaded(LoadedHandler handler) override
    {
        handler(*this);
        return {};
    }
    vorlApp::models::Picture ByName(std::string_view set, const std::string& key) const override
    {
        // The registry's sets are the art's folders with "Named" after them.
        const std::string folder = set.ends_with("Named") ? std::string(set.substr(0, set.size() - 5)) : std::string(set);
        return engine::SpriteLibrary::Get(folder + "/" + key);
    }
    vorlApp::models::Picture ById(std::string_view set, int key) const override { return ByName(set, std::to_string(key)); }
    std::vector<std::pair<std::string, vorlApp::models::Picture>> Named(std::string_view) const override { return {}; }
    std::vector<std::pair<int, vorlApp::models::Picture>> Numbered(std::string_view) const override { return {}; }
    std::vector<vorlApp::models::Picture> GroupMemberStatus() const override { return {}; }
};

// One request as the page sent it: its wire name and fields.
struct Sent {
    int requestID = 0;
    std::string action;
    engine::Json fields;

    std::string Field(const std::string& name) const { return fields.value(name, std::string("(none)")); }
};

// The fixture world with the game scene's UI root (HUD, window with every page, overlay with the
// fullscreen windows and the dialog) and a link over the in-memory socket that has made its
// opening, so that the pages' requests go out and their answers come back as the server's would.
// For pages that only send through town::TownRequests, TownPageTest (TownPageFixture.h) is lighter.
class PageTest : public WorldTest {
protected:
    PageTest() : PageTest(std::function<void()>{}) {}
    // `registerFolders` offers what the folders above town add to the UI, before it is built.
    explicit PageTest(const std::function<void()>& registerFolders)
    {
        _previousDevice = engine::DeviceServices::SetInstance(std::make_shared<engine::FakeDeviceServices>(_deviceFolder.Path()));
        _previousPush = engine::PushServices::SetInstance(std::make_shared<engine::FakePushService>());
        vorlApp::models::PictureRegistry::Registry().Install("test", std::make_shared<LibraryPictures>());
        ApplyWorld();
        vorlApp::town::Register();
        if (registerFolders)
            registerFolders();
        scene::sound::BuildSoundController();
        _effects = scene::sound::SoundController::EffectStarted.Subscribe([this](const std::string& name) { ++heard[name]; });
        scene::ui::BuildUiRoot();

        vorlApp::App::Settings settings;
        settings.socketFactory = [this](const std::string&) {
            auto client = std::make_unique<engine::InMemorySocketIoClient>();
            _socket = client.get();
            return client;
        };
        const std::filesystem::path folder = _deviceFolder.Path();
        settings.cacheFactory = [folder]() -> std::shared_ptr<vorlApp::core::caching::SocketHttpCacheInterface> {
            return std::make_shared<vorlApp::core::caching::SocketHttpCache>(vorlApp::core::caching::SocketHttpCache::Settings{
                .dataFolder = folder, .fileWork = [](std::function<void()> work) { work(); }});
        };
        engine::GameObject::Create("App").AddComponent<vorlApp::App>(std::move(settings));
        Frames(1);
        if (!_socket) {
            ADD_FAILURE() << "the application opened no link";
            return;
        }
        vorlApp::core::PlayerCulture::Set(&engine::Culture::Get("en-US"));
        _socket->SimulateConnect("sock1");
        Frames(1);
        auto opening = TakeRequests();
        EXPECT_EQ(opening.size(), 1u);
        if (!opening.empty())
            Answer(opening.back().requestID, {{"status", "ok"}, {"token", "tok-1"}});
        Frames(2);
        EXPECT_TRUE(vorlApp::core::SocketConnection::IsConnected());
    }
    ~PageTest() override
    {
        vorlApp::core::SocketConnection::Shutdown();
        engine::DeviceServices::SetInstance(_previousDevice);
        engine::PushServices::SetInstance(_previousPush);
    }

    // The requests sent since the last call, in order.
    std::vector<Sent> TakeRequests()
    {
        std::vector<Sent> sent;
        for (auto& emitted : _socket->TakeEmittedEvents()) {
            if (emitted.event != "httpRequest")
                continue;
            auto outer = engine::ParseJson(emitted.json);
            auto envelope = engine::ParseJson(outer->get<std::string>());
            const engine::Json& e = *envelope;
            sent.push_back({e.at("requestID").get<int>(), e.at("fields").value("action", std::string()), e.at("fields")});
        }
        return sent;
    }
    std::vector<std::string> Actions()
    {
        std::vector<std::string> names;
        for (const Sent& sent : TakeRequests())
            names.push_back(sent.action);
        return names;
    }

    // Answers a request with this result and the given members (models) of the body.
    void Answer(int requestID, engine::Json result, engine::Json members = engine::Json::object())
    {
        members["events"] = engine::Json::array();
        members["result"] = std::move(result);
        vorlApp::core::HttpSocketResponse response;
        response.requestID = requestID;
        response.statusCode = 200;
        response.response = engine::GzipDeflate(engine::Dump(members));
        engine::Json json;
        to_json(json, response);
        _socket->DeliverEvent("httpResponse", engine::Dump(json));
    }

    // A later town snapshot for an answer's body, the version raised past the hub's.
    engine::Json TownModel(const Edit& edit)
    {
        engine::Json json = Edited("town", edit);
        json["version"] = Models::town()->version + 1;
        return json;
    }

    // The effects heard since the last call.
    std::map<std::string, int> Heard() { return std::exchange(heard, {}); }

    static scene::ui::Page* Current()
    {
        auto* window = scene::ui::Window::GetInstance();
        return window ? window->Current() : nullptr;
    }

    std::map<std::string, int> heard;

private:
    testing_support::TempDir _deviceFolder;
    std::shared_ptr<engine::IDeviceServices> _previousDevice;
    std::shared_ptr<engine::IPushService> _previousPush;
    engine::InMemorySocketIoClient* _socket = nullptr;
    engine::Subscription _effects;
};

} // namespace worldtest
