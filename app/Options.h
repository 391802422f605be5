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
    // Frames per second of a headless run; 0 = as fast as it goes. A window always runs at 60.
    int fps = 60;
    // The loading screen shows a button whose click is logged and ends the run.
    bool inputCheck = false;
    std::string lang;             // "" = the stored or system language
    int eio = 3;                  // Engine.IO revision spoken to the server
    // The script of the desktop sign-in and ad services (engine::DesktopServicesScript); "" = their
    // defaults: no Play Games sign-in, no Facebook, no ads.
    std::string servicesFile;
    // Web addresses of the external links by key ("help", "terms_de", ...), replacing the
    // defaults; only from the settings file ("links").
    std::map<std::string, std::string> externalLinks;
    bool help = false;
};

struct OptionsResult {
    Options options;
    std::vector<std::string> warnings; // problems that were survivable (a bad settings file)
    std::string error;                 // a bad command line; the executable exits with a usage text
};

// Environment lookups are passed in so tests can replace them.
struct Environment {
    std::optional<std::string> (*get)(const char* name) = nullptr;
};

std::string DefaultDataDir(const Environment& env);
std::string DefaultSettingsFile(const Environment& env);
std::string UsageText();

OptionsResult ParseOptions(const std::vector<std::string>& args, const Environment& env);
// The options as one line per setting, for the start-up report.
std::string DescribeOptions(const Options& options);

} // namespace vorlApp
