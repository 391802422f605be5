/*
 * Turns the command line, the environment and an optional JSON settings file into one
 * OptionsResult. ParseOptions goes over the arguments twice: first only to find --settings, so
 * that the file can be loaded, then to apply the options on top of the file's values. Unusable
 * content in the file becomes a warning and the run goes on, while a bad argument sets the error
 * and stops the parsing. The default data folder and the check of the server address come last,
 * when both sources have been read.
 */
#include "app/Options.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Version.h"
#include "engine/net/SocketIoEndpoint.h"

namespace vorlApp {
namespace {

// An unset variable and an empty one both come back as "", so callers need to test only for empty.
std::string Get(const Environment& env, const char* name)
{
    if (!env.get)
        return {};
    return env.get(name).value_or("");
}

// The XDG base folder, else the one under the home folder; "" when neither is known. Relative
// values are ignored, as the XDG rules say.
std::string HomeBased(const Environment& env, const char* xdgVar, const char* fallback)
{
    std::string base = Get(env, xdgVar);
    // With the XDG variable unset or relative, HOME=/home/me and the fallback ".config" give
    // /home/me/.config/vorl. An absolute XDG value such as /srv/conf gives /srv/conf/vorl, and the
    // home folder is not asked for.
    if (base.empty() || base.front() != '/') {
        std::string home = Get(env, "HOME");
        // The account's home folder is looked up only when HOME is empty or relative, and it has
        // to pass the same test for an absolute path.
        if ((home.empty() || home.front() != '/') && env.accountHome)
            home = env.accountHome().value_or("");
        if (home.empty() || home.front() != '/')
            return {};
        base = home + "/" + fallback;
    }
    return base + "/vorl";
}

// The whole text must be a number: "1.5" passes, "1.5s" leaves ptr short of the end, and "" is an
// error. from_chars accepts "-1", so the sign is tested afterwards; out may have been written by
// then, and callers should use it only on true.
bool ParseSeconds(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && out >= 0;
}

// Codes are matched exactly, so "DE" is refused. The same five stand in the usage text and in the
// --lang message, and a new language has to be added there too.
bool ParseLang(const std::string& code)
{
    return code == "de" || code == "en" || code == "es" || code == "fr" || code == "it";
}

// Reads the settings file; a missing default file is normal, a missing explicit one is an error,
// a broken one is reported and ignored.
void ReadSettingsFile(const std::string& path, bool explicitlyGiven, OptionsResult& result)
{
    std::error_code error;
    if (path.empty() || (!explicitlyGiven && !std::filesystem::exists(path, error)))
        return;
    std::ifstream in(path);
    // Opening a folder for reading can succeed on Linux, so the stream's state alone would let a
    // folder through as an empty file.
    if (!in || std::filesystem::is_directory(path, error)) {
        result.error = fmt::format("--settings: cannot read \"{}\"", path);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // next.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        result.warnings.push_back(fmt::format("settings file {} is not valid JSON; ignored", path));
        return;
    }
    if (!json.is_object()) {
        result.warnings.push_back(fmt::format("settings file {} holds JSON but not an object {{...}}; ignored", path));
        return;
    }
    Options& o = result.options;
    // Set only once the file has proved to hold an object, so a file that was ignored is not
    // listed by DescribeOptions as the one in use.
    o.settingsFile = path;
    // A missing key or a value of another type leaves the target as it was, so the defaults
    // survive; only the wrong type is worth a warning.
    auto readString = [&](const char* key, std::string& into) {
        if (auto it = json.find(key); it != json.end()) {
            if (it->is_string())
                into = it->get<std::string>();
            else
                result.warnings.push_back(fmt::format("settings: \"{}\" must be a text; ignored", key));
        }
    };
    readString("server", o.server);
    readString("paymentServer", o.paymentServer);
    readString("dataDir", o.dataDir);
    if (json.contains("dataDir") && o.dataDir.empty())
        result.warnings.push_back("settings: \"dataDir\" is empty; ignored");
    // A relative path names a file beside the settings file.
    readString("services", o.servicesFile);
    // For /etc/vorl/settings.json, "demo.json" becomes /etc/vorl/demo.json. A name given with
    // --services does not pass through here and stays as typed.
    if (!o.servicesFile.empty() && std::filesystem::path(o.servicesFile).is_relative())
        o.servicesFile = (std::filesystem::path(path).parent_path() / o.servicesFile).string();
    // Read into a local first, so that an unknown word is reported without ever reaching the
    // options; an empty text is passed over silently. The language below is handled the same way.
    std::string payment;
    readString("payment", payment);
    if (payment == "store" || payment == "web")
        o.payment = payment;
    else if (!payment.empty())
        result.warnings.push_back(fmt::format("settings: \"payment\" must be \"store\" or \"web\", not \"{}\"; ignored", payment));
    std::string lang;
    readString("lang", lang);
    if (!lang.empty()) {
        if (ParseLang(lang))
            o.lang = lang;
        else
            result.warnings.push_back(fmt::format("settings: unknown language \"{}\"; ignored", lang));
    }
    if (auto it = json.find("headless"); it != json.end()) {
        if (it->is_boolean())
            o.headless = it->get<bool>();
        else
            result.warnings.push_back("settings: \"headless\" must be true or false; ignored");
    }
    if (auto it = json.find("quitAfter"); it != json.end()) {
        // The type is tested before get, which would throw on a text; a negative number gets the
        // same warning.
        if (it->is_number() && it->get<double>() >= 0)
            o.quitAfter = it->get<double>();
        else
            result.warnings.push_back("settings: \"quitAfter\" must be a number of seconds; ignored");
    }
    if (auto it = json.find("links"); it != json.end()) {
        if (it->is_object()) {
            // Each link is judged by itself, so one bad entry does not cost the others.
            for (auto link = it->begin(); link != it->end(); ++link) {
                if (link->is_string())
                    o.externalLinks[link.key()] = link->get<std::string>();
                else
                    result.warnings.push_back(fmt::format("settings: link \"{}\" must be a text; ignored", link.key()));
            }
        } else {
            result.warnings.push_back("settings: \"links\" must be an object of texts; ignored");
        }
    }
    if (auto it = json.find("eio"); it != json.end()) {
        // 4.0 is stored as a floating-point number and is refused, as is the text "4".
        if (it->is_number_integer() && (it->get<int>() == 3 || it->get<int>() == 4))
            o.eio = it->get<int>();
        else
            result.warnings.push_back("settings: \"eio\" must be 3 or 4; ignored");
    }
}

} // namespace

std::string DefaultDataDir(const Environment& env)
{
    return HomeBased(env, "XDG_DATA_HOME", ".local/share");
}

std::string DefaultSettingsFile(const Environment& env)
{
    return HomeBased(env, "XDG_CONFIG_HOME", ".config") + "/settings.json";
}

std::string UsageText()
{
    // Server, frame rate and Engine.IO revision are filled in from a default Options, so they
    // follow the code. The 1280x720 is plain text and has to be kept in step by hand.
    const Options defaults;
    return fmt::format(
        "usage: vorl [options]        (--name VALUE or --name=VALUE)\n"
        "  --server URL         game server base address (default {})\n"
        "  --data-dir DIR       persistent data folder, which holds the sign-in\n"
        "                       (default $XDG_DATA_HOME/vorl, else ~/.local/share/vorl)\n"
        "  --settings FILE      settings file (default $XDG_CONFIG_HOME/vorl/settings.json,\n"
        "                       else ~/.config/vorl/settings.json; a missing default file is fine)\n"
        "  --headless           run without a window (the default without a display)\n"
        "  --quit-after SECONDS quit cleanly after that much running time (default: never)\n"
        "  --screenshot FILE    write the frame shown at the end of the run as a PNG file\n"
        "  --fps N              frames per second of a headless run, 0 = as fast as it goes (default {})\n"
        "  --size WxH           size of the window or headless frame in pixels (default 1280x720)\n"
        "  --lang CODE          language: de, en, es, fr or it (default: the stored or system language)\n"
        "  --eio 3|4            Engine.IO revision of the server (default {})\n"
        "  --services FILE      script of the desktop Play Games, Facebook, ad and store services (default: none)\n"
        "  --deeplink URL       a link to open the client with, delivered once the first scene has loaded\n"
        "  --version            the version\n"
        "  --help               this text\n"
        "exit status:\n"
        "  0  the run went well (or was stopped by a signal, the window or the client)\n"
        "  1  the screenshot could not be written\n"
        "  2  a bad command line, a missing --settings file, or a data folder that cannot be used or is in use\n"
        "  3  the run ended after --quit-after without a usable session with the server\n",
        defaults.server, defaults.fps, defaults.eio);
}

std::string VersionText()
{
    return fmt::format("vorl {}", VERSION);
}

namespace {

// One command-line option: "--name VALUE" and "--name=VALUE" both give name and value.
struct Argument {
    std::string name;
    // Empty and absent differ: "--lang=" holds an empty text, while "--lang" holds nothing and
    // makes the parser take the next argument.
    std::optional<std::string> inlineValue;
};

Argument SplitArgument(const std::string& arg)
{
    // Only the first '=' splits, so "--deeplink=app?a=b" keeps "app?a=b" whole. Arguments without
    // the leading "--" are left as they are.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos)
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

// Both passes rely on this list. A new option without a value must be added here, or the first
// pass would skip the argument after it and could miss a --settings there.
bool IsFlag(std::string_view name)
{
    return name == "--help" || name == "-h" || name == "--version" || name == "--headless";
}

} // namespace

// Stops at the first error, when the options may be half filled, so the caller has to look at the
// error first. An unreadable explicit settings file is an error even beside --help, since the file
// is read before the other options are looked at.
OptionsResult ParseOptions(const std::vector<std::string>& args, const Environment& env)
{
    OptionsResult result;
    // The settings file is read first so that the command line overrides it.
    std::string settingsFile = DefaultSettingsFile(env);
    bool settingsGiven = false;
    // Looks for --settings alone and steps over the values of other options: in "--screenshot
    // --settings" the second word is a file name. When --settings is given twice, the last one
    // counts. Unknown or incomplete options are left for the second pass to report.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Argument a = SplitArgument(args[i]);
        if (a.name == "--settings" && (a.inlineValue || i + 1 < args.size())) {
            settingsFile = a.inlineValue ? *a.inlineValue : args[++i];
            settingsGiven = true;
        } else if (!a.inlineValue && !IsFlag(a.name) && a.name.starts_with("--")) {
            ++i;
        }
    }
    if (settingsGiven && settingsFile.empty()) {
        result.error = "--settings: the file name is empty";
        return result;
    }
    ReadSettingsFile(settingsFile, settingsGiven, result);
    if (!result.error.empty())
        return result;
    Options& o = result.options;

    bool dataDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Argument a = SplitArgument(args[i]);
        const std::string& arg = a.name;
        // Takes the inline value, or else the next argument, moving i on so that the loop does not
        // read it as an option. On false the error is already set and the caller only has to
        // break.
        auto value = [&](std::string& into) {
            if (a.inlineValue) {
                into = *a.inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = fmt::format("{} needs a value", arg);
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        // Without this "--headless=false" would switch headless on, since the branches below look
        // at the name only.
        if (IsFlag(arg) && a.inlineValue) {
            result.error = fmt::format("{} takes no value", arg);
            break;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--server") {
            if (!value(o.server))
                break;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir))
                break;
            if (o.dataDir.empty()) {
                result.error = "--data-dir: the folder name is empty";
                break;
            }
            dataDirGiven = true;
        } else if (arg == "--services") {
            if (!value(o.servicesFile))
                break;
        } else if (arg == "--deeplink") {
            if (!value(o.deeplink))
                break;
        } else if (arg == "--settings") {
            // The first pass has used the value, so here it is only stepped over. A --settings at
            // the very end gets its "needs a value" message from this call.
            if (!value(v))
                break;
        } else if (arg == "--quit-after") {
            if (!value(v))
                break;
            double seconds = 0;
            if (!ParseSeconds(v, seconds)) {
                result.error = fmt::format("--quit-after: \"{}\" is not a number of seconds", v);
                break;
            }
            o.quitAfter = seconds;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot))
                break;
        } else if (arg == "--fps") {
            if (!value(v))
                break;
            int fps = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), fps);
            // "60" passes; "60fps" stops at the 'f' and is refused because end is not the end of
            // the text.
            if (ec != std::errc{} || end != v.data() + v.size() || fps < 0 || fps > 1000) {
                result.error = fmt::format("--fps: \"{}\" is not a whole number from 0 to 1000", v);
                break;
            }
            o.fps = fps;
        } else if (arg == "--size") {
            if (!value(v))
                break;
            int width = 0;
            int height = 0;
            const auto x = v.find('x');
            const char* first = v.data();
            // For "1280x720" the 'x' is at 4: the width must fill the four characters before it
            // and the height the three after it. Without an 'x' the split falls at the end of the
            // text and h is made a failure by hand, because split + 1 would point past the end.
            // "1280x" fails too, as its height is empty.
            const char* split = v.data() + (x == std::string::npos ? v.size() : x);
            const char* last = v.data() + v.size();
            const auto w = std::from_chars(first, split, width);
            const auto h = x == std::string::npos ? std::from_chars_result{split, std::errc::invalid_argument}
                                                  : std::from_chars(split + 1, last, height);
            if (w.ec != std::errc{} || w.ptr != split || h.ec != std::errc{} || h.ptr != last || width < 320 || height < 240
                || width > 7680 || height > 4320) {
                result.error = fmt::format("--size: \"{}\" is not WIDTHxHEIGHT from 320x240 to 7680x4320", v);
                break;
            }
            o.width = width;
            o.height = height;
        } else if (arg == "--lang") {
            if (!value(v))
                break;
            if (!ParseLang(v)) {
                result.error = fmt::format("--lang: \"{}\" is not one of de, en, es, fr, it", v);
                break;
            }
            o.lang = v;
        } else if (arg == "--eio") {
            if (!value(v))
                break;
            if (v != "3" && v != "4") {
                result.error = fmt::format("--eio: \"{}\" must be 3 or 4", v);
                break;
            }
            o.eio = v == "3" ? 3 : 4;
        } else {
            // Shows args[i] and not the split name, so that "--foo=1" is quoted as it was typed.
            result.error = fmt::format("unknown argument \"{}\"", args[i]);
            break;
        }
    }
    // Help and version return before the checks below, so they work without a home folder or a
    // valid server address.
    if (!result.error.empty() || o.help || o.version)
        return result;
    // The settings file may already have named a folder. An empty "dataDir" there counts as none
    // and gets the default.
    if (!dataDirGiven && o.dataDir.empty()) {
        o.dataDir = DefaultDataDir(env);
        if (o.dataDir.empty()) {
            result.error = "no data folder: neither XDG_DATA_HOME nor a home folder is known; give --data-dir";
            return result;
        }
    }
    // The link refuses such an address only once it tries it; a person should hear at once.
    const auto endpoint = engine::SocketIoEndpoint::FromBaseUrl(o.server, o.eio);
    // Only the error is of use here and the endpoint is dropped. The check has to follow both
    // passes, because it needs the final address and revision.
    if (!endpoint.endpoint)
        result.error = fmt::format("--server: {}", endpoint.error);
    return result;
}

// Gives one name=value line per listed option, with words in brackets for what is not set.
// quitAfter is tested for presence and not for its number, so 0 is shown as 0 and only an absent
// value as (never).
std::string DescribeOptions(const Options& o)
{
    std::string text;
    text += fmt::format("server={}\n", o.server);
    text += fmt::format("dataDir={}\n", o.dataDir);
    text += fmt::format("settingsFile={}\n", o.settingsFile.empty() ? "(none)" : o.settingsFile);
    text += fmt::format("headless={}\n", o.headless ? "true" : "false");
    text += fmt::format("quitAfter={}\n", o.quitAfter ? fmt::format("{}", *o.quitAfter) : "(never)");
    text += fmt::format("screenshot={}\n", o.screenshot.empty() ? "(none)" : o.screenshot);
    text += fmt::format("fps={}\n", o.fps);
    text += fmt::format("lang={}\n", o.lang.empty() ? "(system)" : o.lang);
    text += fmt::format("eio={}\n", o.eio);
    text += fmt::format("services={}\n", o.servicesFile.empty() ? "(none)" : o.servicesFile);
    return text;
}

} // namespace vorlApp
