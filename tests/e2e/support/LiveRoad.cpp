#include "e2e/support/LiveRoad.h"

#include <stdexcept>
#include <thread>

#include <stdlib.h>

#include "app/Scenes.h"
#include "base/FileSerializer.h"
#include "core/App.h"
#include "core/caching/SocketHttpCache.h"
#include "engine/platform/Preferences.h"
#include "support/Statics.h"

namespace e2e {
namespace {


std::filesystem::path MakeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

} // namespace

LiveRoad::LiveRoad(const std::string& baseUrl, int engineIoRevision)
    : _folder(MakeFolder())
    , _device(std::make_shared<engine::FakeDeviceServices>(_folder))
    , _push(std::make_shared<engine::FakePushService>())
{
    testing_support::ResetStatics();
    _previousDevice = engine::DeviceServices::SetInstance(_device);
    _previousPush = engine::PushServices::SetInstance(_push);
    engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
    vorlApp::core::FileSerializer<>::SetStoragePath(_folder / "data");
    _start = vorlApp::App::OnStartRequest.Subscribe([this] { ++starts; });
    _end = vorlApp::App::OnEndRequest.Subscribe([this] { ++ends; });

    _runtime = std::make_unique<engine::Runtime>();
    vorlApp::App::Settings settings;
    settings.BASE_URL = baseUrl;
    settings.engineIoRevision = engineIoRevision;
    std::filesystem::path folder = _folder;
    settings.cacheFactory = [folder] {
        return std::make_shared<vorlApp::core::caching::SocketHttpCache>(vorlApp::core::caching::SocketHttpCache::Settings{
            .dataFolder = folder, .fileWork = [](std::function<void()> work) { work(); }});
    };
    vorlApp::RegisterScenes(_runtime->Scenes(), std::move(settings));
    _runtime->Scenes().LoadScene(vorlApp::App::LOADING_SCENE);
    _lastFrame = std::chrono::steady_clock::now();
}

LiveRoad::~LiveRoad()
{
    // The objects go first (the link joins its network thread), while the services are ours.
    _runtime.reset();
    testing_support::ResetStatics();
    engine::DeviceServices::SetInstance(_previousDevice);
    engine::PushServices::SetInstance(_previousPush);
    engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
    vorlApp::core::FileSerializer<>::SetStoragePath({});
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

bool LiveRoad::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline)
{
    auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        auto now = std::chrono::steady_clock::now();
        _runtime->Step(std::chrono::duration<double>(now - _lastFrame).count());
        _lastFrame = now;
        if (done())
            return true;
        if (now >= end)
            return false;
        if (_pause.count() > 0)
            std::this_thread::sleep_for(_pause);
        else
            std::this_thread::yield();
    }
}

void LiveRoad::RunFor(std::chrono::milliseconds duration)
{
    RunUntil([] { return false; }, duration);
}

} // namespace e2e
