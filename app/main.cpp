#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Frontend.h"
#include "app/Options.h"
#include "app/PlayerSummary.h"
#include "app/Scenes.h"
#include "base/Version.h"
#include "core/App.h"
#include "core/Redaction.h"
#include "engine/platform/DesktopDeviceServices.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/services/DesktopServicesScript.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int)
{
    stopRequested.store(true);
}

std::optional<std::string> GetEnv(const char* name)
{
    if (const char* v = std::getenv(name))
        return std::string(v);
    return std::nullopt;
}

// The desktop stand-ins of Play Games, Facebook and the ad network, played from the services
// script; they answer on the main thread through the runtime's queue.
void InstallDesktopServices(const vorlApp::Options& options, engine::MainThreadQueue& queue)
{
    engine::DesktopServicesScript script;
    if (!options.servicesFile.empty()) {
        std::vector<std::string> warnings;
        script = engine::DesktopServicesScript::Load(options.servicesFile, warnings);
        for (const auto& warning : warnings)
            engine::Log::Warning(warning);
    }
    engine::PlayGamesServices::SetInstance(std::make_shared<engine::DesktopPlayGamesService>(script.playGames, &queue));
    engine::FacebookServices::SetInstance(std::make_shared<engine::DesktopFacebookService>(script.facebook, &queue));
    engine::AdsServices::SetInstance(std::make_shared<engine::DesktopAdsService>(script.ads, &queue));
}

// The services must not outlive the queue they answer through.
void RemoveDesktopServices()
{
    engine::PlayGamesServices::SetInstance(nullptr);
    engine::FacebookServices::SetInstance(nullptr);
    engine::AdsServices::SetInstance(nullptr);
}

void InstallStopSignals()
{
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = vorlApp::ParseOptions(args, vorlApp::Environment{&GetEnv});
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vorl: %s\n%s", parsed.error.c_str(), vorlApp::UsageText().c_str());
        return 2;
    }
    const vorlApp::Options& options = parsed.options;
    const vorlApp::Environment environment{&GetEnv};
    if (options.help) {
        std::fputs(vorlApp::UsageText().c_str(), stdout);
        return 0;
    }
    vorlApp::core::Redaction::InstallLogFilter();
    for (const auto& warning : parsed.warnings)
        engine::Log::Warning(warning);
    engine::Log::Info(fmt::format("vorl {} starting; server {}, data {}", vorlApp::VERSION, options.server, options.dataDir));

    // The device's services and preferences live in the data folder before anything reads them.
    engine::DeviceServices::SetInstance(
        std::make_shared<engine::DesktopDeviceServices>(engine::DesktopDeviceServices::Settings{.dataFolder = options.dataDir}));
    engine::Preferences::SetInstance(std::make_shared<engine::Preferences>(options.dataDir));
    if (!options.lang.empty()) {
        engine::Preferences::Instance().SetString(vorlApp::App::LANGUAGE_KEY, options.lang);
        engine::Preferences::Instance().Save();
    }
    InstallStopSignals();

    // The window outlives the runtime, whose teardown unregisters what it draws.
    vorlApp::Frontend frontend(options, environment);
    bool screenshotFailed = false;
    {
        engine::Runtime runtime;
        frontend.Attach(runtime);
        InstallDesktopServices(options, runtime.Queue());
        vorlApp::App::Settings settings;
        settings.BASE_URL = options.server;
        settings.PAYMENT_BASE_URL = options.paymentServer;
        settings.engineIoRevision = options.eio;
        for (const auto& [key, url] : options.externalLinks)
            settings.externalLinks.insert_or_assign(key, url);
        vorlApp::RegisterScenes(runtime.Scenes(), std::move(settings), {.inputCheck = options.inputCheck});
        vorlApp::PlayerSummary summary;
        runtime.Scenes().LoadScene(vorlApp::App::LOADING_SCENE);

        std::optional<double> quitAfter = options.quitAfter;
        // Logging out and resetting the account end the run through the device's quit.
        bool quitAsked = false;
        engine::DeviceServices::Instance().SetQuitHandler([&] {
            quitAsked = true;
            runtime.Quit();
        });
        runtime.Run([&] {
            if (stopRequested.load())
                return true;
            return quitAfter && runtime.RealtimeSinceStartup() >= *quitAfter;
        });
        engine::DeviceServices::Instance().SetQuitHandler({});
        const bool timeUp = quitAfter && runtime.RealtimeSinceStartup() >= *quitAfter;
        engine::Log::Info(stopRequested.load() ? "vorl stopping on a signal"
                : quitAsked                    ? "vorl stopping: the client asked to quit"
                : timeUp                       ? "vorl stopping after --quit-after"
                                               : "vorl stopping: the window was closed");
        if (!options.screenshot.empty())
            screenshotFailed = !frontend.WriteScreenshot(options.screenshot);
        if (!summary.Logged())
            engine::Log::Warning("the client stopped before it received the player's models");
        RemoveDesktopServices();
    }
    engine::Preferences::Instance().Save();
    return screenshotFailed ? 1 : 0;
}
