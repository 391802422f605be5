#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorlApp {

// What the executable was asked to do: the settings file's values, overridden by the command line.
struct Options {
    std::string server = "http://127.0.0.1:3000/";
    std::string paymentServer = "http://127.0.0.1:3000/payment/";
    std::string dataDir;          // the persistent data folder
    std::string settingsFile;     // where the settings were read from ("" when none was found)
    bool headless = false;
    std::optional<double> quitAfter; // seconds of running time, then a clean exit
    // A PNG of the frame shown when the run ends, headless or in the window; "" = none.
    std::string screenshot;
    // Frames per second of a headless run; 0 = as fast as it goes. A window always runs at 60. A
    // headless run's frames are seen by nobody, and what moves in them moves by the clock, so a
    // third of the window's rate costs a third of the idle time and changes nothing it shows.
    int fps = 20;
    // The size of the window, and of the frame of a headless run, in pixels.
    int width = 1280;
    int height = 720;
    std::string lang;             // "" = the stored or system language
    int eio = 3;                  // Engine.IO revision spoken to the server
    // The script of the desktop sign-in and ad services (engine::DesktopServicesScript); "" = their
    // defaults: no Play Games sign-in, no Facebook, no ads.
    std::string servicesFile;
    // Which payment controller the shop buys through: "store" (the app store) or "web" (the
    // canvas payment dialog); only from the settings file ("payment").
    std::string payment = "store";
    // A link the client was opened with, delivered once the first scene has loaded; "" = none.
    std::string deeplink;
    // Web addresses of the external links by key ("help", "terms_de", ...), replacing the
    // defaults; only from the settings file ("links").
    std::map<std::string, std::string> externalLinks;
    bool help = false;
    bool version = false;
};

struct OptionsResult {
    Options options;
    std::vector<std::string> warnings; // problems that were survivable (a bad settings file)
    std::string error;                 // a bad command line; the executable exits with status 2
};

// Environment lookups are passed in so tests can replace them.
struct Environment {
    std::optional<std::string> (*get)(const char* name) = nullptr;
    // The home folder of the user's account entry (the password database), for when HOME is unset.
    std::optional<std::string> (*accountHome)() = nullptr;
};

// The exit statuses of the executable.
enum class ExitStatus : int {
    Ok = 0,
    // The screenshot asked for could not be written.
    ScreenshotFailed = 1,
    // A bad command line, a missing --settings file, or a data folder that cannot be used or is
    // in use.
    Usage = 2,
    // The run ended without a usable session with the server.
    NoSession = 3,
    // The client's own parts do not fit together: two of them offer one tag.
    Refused = 4,
};

// "$XDG_DATA_HOME/vorl", else "$HOME/.local/share/vorl", else the same under the account's home;
// "" when there is no home at all (never a folder shared by every user).
std::string DefaultDataDir(const Environment& env);
// The same way under XDG_CONFIG_HOME and ".config", ending in "vorl/settings.json".
std::string DefaultSettingsFile(const Environment& env);
std::string UsageText();
// "vorl 0.1.0".
std::string VersionText();

OptionsResult ParseOptions(const std::vector<std::string>& args, const Environment& env);
// The options as one line per setting, for the start-up report.
std::string DescribeOptions(const Options& options);

} // namespace vorlApp
