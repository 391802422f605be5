/*
 * Takes the client from its command line to its exit status. main parses the options, opens the
 * data folder, installs device services and preferences, then creates the runtime in an inner
 * block, registers the scenes and runs the loop until a signal, the time limit, the client's own
 * quit or the window ends it. Lifetimes follow the order of declaration: the frontend is made
 * before the runtime and destroyed after it, and the desktop services are removed while the
 * runtime's queue still exists.
 */
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

#include "app/DataFolder.h"
#include "app/Frontend.h"
#include "app/Options.h"
#include "app/PlayerSummary.h"
#include "app/Scenes.h"
#include "app/SessionOutcome.h"
#include "base/FileSerializer.h"
#include "base/Version.h"
#include "core/App.h"
#include "core/Redaction.h"
#include "core/caching/SocketHttpCacheDummy.h"
#include "engine/platform/DesktopDeviceServices.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/services/DesktopServicesScript.h"
#include "engine/services/IInstallReferrerService.h"
#include "engine/services/IStoreService.h"
#include "store/platform/Deeplink.h"
#include "store/platform/DeeplinkReceiver.h"

namespace {

// The only state shared between the signal handler and the main loop, which polls it in its stop
// condition.
std::atomic<bool> stopRequested{false};

// Does no more than set the flag, because logging, allocating or tearing down is not permitted
// inside a signal handler. The run ends when the loop next evaluates its condition.
extern "C" void OnStopSignal(int)
{
    stopRequested.store(true);
}

// Copies the value, since later changes to the environment can invalidate the pointer getenv
// returns. A variable set to "" gives an empty string, not nullopt.
std::optional<std::string> GetEnv(const char* name)
{
    if (const char* v = std::getenv(name))
        return std::string(v);
    return std::nullopt;
}

// Looks the user up with the reentrant call, which puts the entry's strings into buffer; the path
// is therefore copied before buffer is freed. A return of 0 with found still null means that the
// user has no entry.
std::optional<std::string> GetAccountHome()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

// Whether the message ends with a pointer to --help: shown for a bad command line, omitted for a
// data folder problem, which the list of options would not explain.
enum class OptionsHint { Show, Omit };

int UsageError(const std::string& why, OptionsHint hint)
{
    std::fprintf(stderr, "vorl: %s%s\n", why.c_str(), hint == OptionsHint::Show ? " (vorl --help lists the options)" : "");
    return static_cast<int>(vorlApp::ExitStatus::Usage);
}

// The desktop stand-ins of Play Games, Facebook and the ad network, played from the services
// script; they answer on the main thread through the runtime's queue.
void InstallDesktopServices(const vorlApp::Options& options, engine::MainThreadQueue& queue)
{
    // Without a services file the script keeps its default values, and the services are still
    // created from it below, so an instance is set in either case.
    engine::DesktopServicesScript script;
    if (options.servicesFile.empty()) {
        engine::Log::Info("sign-in services: none set up on this desktop (--services); Play Games, Facebook and ads stay off");
    } else {
        std::vector<std::string> warnings;
        script = engine::DesktopServicesScript::Load(options.servicesFile, warnings);
        for (const auto& warning : warnings)
            engine::Log::Warning(warning);
    }
    engine::PlayGamesServices::SetInstance(std::make_shared<engine::DesktopPlayGamesService>(script.playGames, &queue));
    engine::FacebookServices::SetInstance(std::make_shared<engine::DesktopFacebookService>(script.facebook, &queue));
    engine::AdsServices::SetInstance(std::make_shared<engine::DesktopAdsService>(script.ads, &queue));
    engine::StoreServices::SetInstance(std::make_shared<engine::DesktopStoreService>(script.store, options.dataDir, &queue));
    engine::InstallReferrerServices::SetInstance(std::make_shared<engine::DesktopInstallReferrerService>(script.referrer));
}

// The services must not outlive the queue they answer through.
void RemoveDesktopServices()
{
    engine::PlayGamesServices::SetInstance(nullptr);
    engine::FacebookServices::SetInstance(nullptr);
    engine::AdsServices::SetInstance(nullptr);
    engine::StoreServices::SetInstance(nullptr);
    engine::InstallReferrerServices::SetInstance(nullptr);
}

// Sends an interrupt, a termination request and a hangup through one handler, so that each ends
// the loop and main still saves the preferences and tears down in order.
void InstallStopSignals()
{
    // Zeroed, so sa_flags lacks SA_RESTART: a blocking system call may return early with EINTR
    // when one of these signals arrives.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const vorlApp::Environment environment{&GetEnv, &GetAccountHome};
    auto parsed = vorlApp::ParseOptions(args, environment);
    // An error wins over --help and --version, and all three return before the data folder is
    // opened.
    if (!parsed.error.empty())
        return UsageError(parsed.error, OptionsHint::Show);
    const vorlApp::Options& options = parsed.options;
    if (options.help) {
        std::fputs(vorlApp::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(vorlApp::VersionText().c_str());
        return 0;
    }
    // Comes before the first line main logs, so that the settings warnings already pass through
    // the filter.
    vorlApp::core::Redaction::InstallLogFilter();
    for (const auto& warning : parsed.warnings)
        engine::Log::Warning(warning);

    auto opened = vorlApp::DataFolder::Open(options.dataDir);
    if (!opened.folder)
        return UsageError(opened.error, OptionsHint::Omit);
    // Refers into opened, which lives until main returns.
    const vorlApp::DataFolder& dataFolder = *opened.folder;
    engine::Log::Info(fmt::format("vorl {} starting; server {}, data {}", vorlApp::VERSION, options.server, options.dataDir));
    // A folder that cannot be written does not stop the run. Instead the file serializer, the
    // preferences and the HTTP cache are each switched over below; anything new that writes to the
    // folder has to honour this flag too.
    const bool readOnly = dataFolder.GetAccess() == vorlApp::DataFolder::Access::ReadOnly;
    if (readOnly) {
        engine::Log::Error(fmt::format("the data folder {} cannot be written ({}): the sign-in will not be kept and "
                                       "nothing is cached or saved in this run", options.dataDir, dataFolder.WriteProblem()));
        vorlApp::core::FileSerializer<>::SetReadOnly(true);
    }
    if (dataFolder.RemovedTemporaryFiles() > 0)
        engine::Log::Info(fmt::format("removed {} temporary file(s) that an interrupted run left in the data folder",
            dataFolder.RemovedTemporaryFiles()));

    // The device's services and preferences live in the data folder before anything reads them.
    engine::DeviceServices::SetInstance(
        std::make_shared<engine::DesktopDeviceServices>(engine::DesktopDeviceServices::Settings{.dataFolder = options.dataDir}));
    engine::Preferences::SetInstance(std::make_shared<engine::Preferences>(
        options.dataDir, readOnly ? engine::Preferences::Access::ReadOnly : engine::Preferences::Access::ReadWrite));
    // Goes into the preferences before the first scene loads, so that the client finds it there at
    // start-up.
    if (!options.lang.empty()) {
        engine::Preferences::Instance().SetString(vorlApp::App::LANGUAGE_KEY, options.lang);
        engine::Preferences::Instance().Save();
    }
    InstallStopSignals();

    // The window outlives the runtime, whose teardown unregisters what it draws.
    vorlApp::Frontend frontend(options, environment);
    // Both flags are set while the runtime exists but turned into the exit status after it is
    // gone, hence their place outside the block.
    bool screenshotFailed = false;
    bool noSession = false;
    {
        engine::Runtime runtime;
        frontend.Attach(runtime);
        InstallDesktopServices(options, runtime.Queue());
        vorlApp::App::Settings settings;
        settings.BASE_URL = options.server;
        settings.PAYMENT_BASE_URL = options.paymentServer;
        settings.PAYMENT = options.payment;
        settings.engineIoRevision = options.eio;
        if (readOnly)
            settings.cacheFactory = [] { return std::make_unique<vorlApp::core::caching::SocketHttpCacheDummy>(); };
        // A key from the options replaces the default of the same name; defaults with other keys
        // stay.
        for (const auto& [key, url] : options.externalLinks)
            settings.externalLinks.insert_or_assign(key, url);
        try {
            vorlApp::RegisterScenes(runtime.Scenes(), std::move(settings));
        } catch (const engine::RegistrationError& e) {
            engine::Log::Error(fmt::format("the client cannot start: {}", e.what()));
            // This return leaves the block early and destroys the runtime, so the services have to
            // be removed here as well.
            RemoveDesktopServices();
            return static_cast<int>(vorlApp::ExitStatus::Refused);
        }
        // Created before the first scene is loaded, so that its listener is in place when the
        // models arrive.
        vorlApp::PlayerSummary summary;
        // The platform's link receiver exists before the first scene; once that scene has loaded
        // the deep-link entry takes its links, and the link the client was opened with arrives.
        vorlApp::store::Deeplinks::Internal::DeeplinkReceiver::AutoInitSelf();
        bool firstSceneLoaded = false;
        auto afterFirstScene = [&] {
            // Runs with each check of the loop's condition; the flag lets the rest happen only
            // once.
            if (firstSceneLoaded || runtime.Scenes().GetActiveScene().Name() != vorlApp::App::LOADING_SCENE)
                return;
            firstSceneLoaded = true;
            vorlApp::store::Deeplinks::Deeplink::AutoInit();
            if (auto* receiver = vorlApp::store::Deeplinks::Internal::DeeplinkReceiver::Registered(); receiver && !options.deeplink.empty())
                receiver->OnDeeplink(options.deeplink);
        };
        runtime.Scenes().LoadScene(vorlApp::App::LOADING_SCENE);

        std::optional<double> quitAfter = options.quitAfter;
        // Logging out and resetting the account end the run through the device's quit.
        bool quitAsked = false;
        engine::DeviceServices::Instance().SetQuitHandler([&] {
            quitAsked = true;
            runtime.Quit();
        });
        // The run ends when this returns true. Without a time limit the last test is false; with a
        // limit of 30 it is false at 29.9 seconds and true from 30.0.
        runtime.Run([&] {
            afterFirstScene();
            if (stopRequested.load())
                return true;
            return quitAfter && runtime.RealtimeSinceStartup() >= *quitAfter;
        });
        // The handler holds references to quitAsked and runtime, which end with this block, while
        // the device services live on.
        engine::DeviceServices::Instance().SetQuitHandler({});
        // Measured anew after the loop, so it can be true together with a signal or a quit; the
        // message below names the signal first, then the quit.
        const bool timeUp = quitAfter && runtime.RealtimeSinceStartup() >= *quitAfter;
        engine::Log::Info(stopRequested.load() ? "vorl stopping on a signal"
                : quitAsked                    ? "vorl stopping: the client asked to quit"
                : timeUp                       ? "vorl stopping after --quit-after"
                                               : "vorl stopping: the window was closed");
        if (!options.screenshot.empty())
            screenshotFailed = !frontend.WriteScreenshot(options.screenshot);
        if (!summary.Logged())
            engine::Log::Warning("the client stopped before it received the player's models");
        // A run stopped by a person (a signal, the window, the client's own quit) went as asked;
        // one that ran its full time without a session failed, and a script must be able to tell.
        if (timeUp && !stopRequested.load() && !quitAsked) {
            // Collected before the block ends and the runtime goes. For example, a run that used
            // up its time without ever connecting gets "the server could not be reached" and exits
            // with status 3.
            const std::string reason = vorlApp::NoSessionReason(vorlApp::SessionFacts::Collect(summary.Logged()));
            if (!reason.empty()) {
                engine::Log::Error(fmt::format("no usable session with the server: {}", reason));
                noSession = true;
            }
        }
        RemoveDesktopServices();
    }
    // Saved after the runtime's teardown, so that values set during it are included.
    engine::Preferences::Instance().Save();
    // A missing session outranks a failed screenshot: when both happen the status is 3, not 1.
    const auto status = noSession ? vorlApp::ExitStatus::NoSession
        : screenshotFailed        ? vorlApp::ExitStatus::ScreenshotFailed
                                  : vorlApp::ExitStatus::Ok;
    return static_cast<int>(status);
}
