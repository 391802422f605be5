/*
 * Runs the client's scenes inside the test process against a given server, with a temporary folder
 * for its data. The constructor registers the scenes and loads the first one; after that the
 * client advances only while a test calls RunUntil or RunFor, which step it with the real time
 * elapsed.
 */
#include "e2e/support/LiveRoad.h"

#include <stdexcept>
#include <thread>

#include <stdlib.h>

#include "app/Scenes.h"
#include "core/App.h"
#include "core/caching/SocketHttpCache.h"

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
    , _environment(_folder)
{
    // Subscribed before the loading scene is loaded, so the counters include its first requests.
    _start = vorlApp::App::OnStartRequest.Subscribe([this] { ++starts; });
    _end = vorlApp::App::OnEndRequest.Subscribe([this] { ++ends; });

    _runtime = std::make_unique<engine::Runtime>();
    vorlApp::App::Settings settings;
    settings.BASE_URL = baseUrl;
    settings.engineIoRevision = engineIoRevision;
    std::filesystem::path folder = _folder;
    settings.cacheFactory = [folder] {
        // File work runs at once on the calling thread, so it is complete when the call returns
        // and a test can inspect the folder.
        return std::make_shared<vorlApp::core::caching::SocketHttpCache>(vorlApp::core::caching::SocketHttpCache::Settings{
            .dataFolder = folder, .fileWork = [](std::function<void()> work) { work(); }});
    };
    vorlApp::RegisterScenes(_runtime->Scenes(), std::move(settings));
    _runtime->Scenes().LoadScene(vorlApp::App::LOADING_SCENE);
    _lastFrame = std::chrono::steady_clock::now();
}

LiveRoad::~LiveRoad()
{
    // The objects go first (the link joins its network thread), while the environment is ours.
    _runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

bool LiveRoad::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline)
{
    auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        auto now = std::chrono::steady_clock::now();
        // The step covers the time since the previous one, including any spent outside this loop,
        // so the next call may start with a long frame.
        _runtime->Step(std::chrono::duration<double>(now - _lastFrame).count());
        _lastFrame = now;
        // Checked after a step and before the deadline, so even a zero deadline runs one frame and
        // a condition met in the last frame counts.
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
    // The condition is never met, so the deadline alone ends the loop and its false result carries
    // no meaning.
    RunUntil([] { return false; }, duration);
}

} // namespace e2e
