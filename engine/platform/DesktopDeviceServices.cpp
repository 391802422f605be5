/*
 * Answers questions about a Linux machine from environment variables, network interfaces, small
 * system files and libc calls, and hands links to xdg-open. The constructor fills in the real
 * environment reader and launcher where the settings leave them empty, so the methods call both
 * without checking. The data folder is settled once, at construction, while the other answers are
 * worked out again on each call. Text from outside is trimmed or lower-cased before it is judged,
 * and a source with nothing usable leads to a fallback or an empty answer.
 */
#include "engine/platform/DesktopDeviceServices.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/codec/Digest.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string Trim(std::string_view text)
{
    // NUL counts as blank because device-tree strings end in one. The cast matters: isspace on a
    // negative char is undefined.
    auto isBlank = [](char c) { return c == '\0' || std::isspace(static_cast<unsigned char>(c)); };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Taking the byte as unsigned char keeps values above 0x7F from reaching tolower as negative
    // numbers.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "de_DE.UTF-8@euro" -> "de"; "C", "POSIX" and anything without a language part -> "".
std::string LanguageOfLocale(std::string_view locale)
{
    // Without a separator this is npos and substr keeps the whole text, so a plain "de" works too.
    std::size_t end = locale.find_first_of("_.@-");
    std::string_view language = locale.substr(0, end);
    // ISO 639 codes have two or three letters; this also drops "C" and "POSIX".
    if (language.size() < 2 || language.size() > 3)
        return {};
    if (!std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    std::string code = Lower(language);
    return code == "c" ? std::string() : code;
}

bool IsCLocale(std::string_view locale)
{
    // The "C." prefix covers names such as "C.UTF-8".
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

std::filesystem::path DefaultDataFolder(const std::function<const char*(const char*)>& getEnv)
{
    const char* xdg = getEnv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask; it would make the folder
    // depend on the working directory.
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "vorl";
    const char* home = getEnv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/vorl";
}

// Resolves the program before the fork, because execve does not search PATH and the search
// allocates memory, which must not happen between fork and exec.
std::string FindInPath(const std::string& program, const char* path)
{
    std::stringstream folders(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // POSIX reads an empty PATH entry as the current folder; it is skipped, so no program is
        // picked up from there.
        if (folder.empty())
            continue;
        std::string candidate = folder + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// Runs the program as a grandchild so nothing is left to reap: the child forks once more and
// exits at once. Only async-signal-safe calls run between fork and exec.
bool SpawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return false;
    std::string program = FindInPath(argv[0], std::getenv("PATH"));
    if (program.empty())
        return false;
    // The pointers lead into argv's strings, which must stay unchanged until execve. The closing
    // null marks the end of the list.
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Once the middle process exits, init or a subreaper adopts the grandchild and reaps it.
        // setsid separates it from the game's session and terminal, and closing descriptors from 3
        // up keeps it from inheriting open files and sockets.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::close_range(3, ~0U, 0);
            ::execve(program.c_str(), args.data(), environ);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // Only the short-lived middle process is waited for. Giving up on EINTR would leave it as a
    // zombie.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    // True means that the second fork worked. A failing execve ends the grandchild with 127, which
    // is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

DesktopDeviceServices::DesktopDeviceServices() : DesktopDeviceServices(Settings{}) {}

DesktopDeviceServices::DesktopDeviceServices(Settings settings) : _settings(std::move(settings))
{
    if (!_settings.getEnv)
        _settings.getEnv = [](const char* name) -> const char* { return std::getenv(name); };
    if (!_settings.launch)
        _settings.launch = &SpawnDetached;
    // Has to come after getEnv is filled in, since calling an empty std::function throws.
    _dataFolder = _settings.dataFolder.empty() ? DefaultDataFolder(_settings.getEnv) : _settings.dataFolder;
}

NetworkReachability DesktopDeviceServices::InternetReachability() const
{
    if (_settings.reachability)
        return *_settings.reachability;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    bool reachable = false;
    for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, which the family check below would
        // dereference.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const int family = entry->ifa_addr->sa_family;
        // getifaddrs also lists link-layer entries, so the family check keeps an interface without
        // an IP address from counting. No traffic is sent: the answer rests on interface state
        // alone.
        reachable = up && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}

std::string DesktopDeviceServices::LanguageFromEnvironment(const std::function<const char*(const char*)>& getEnv)
{
    // Turns null into an empty view, so unset and empty variables are treated alike.
    auto value = [&](const char* name) -> std::string_view {
        const char* v = getEnv(name);
        return v ? std::string_view(v) : std::string_view();
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    // Comes before LANGUAGE is read: with LC_ALL=C and LANGUAGE=de the result is "".
    if (IsCLocale(locale))
        return {};
    std::string_view languages = value("LANGUAGE");
    // Entries without a usable code are skipped: LANGUAGE="C:de_AT:en" with LANG=en_US.UTF-8 gives
    // "de".
    while (!languages.empty()) {
        std::size_t colon = languages.find(':');
        std::string code = LanguageOfLocale(languages.substr(0, colon));
        if (!code.empty())
            return code;
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
    }
    return LanguageOfLocale(locale);
}

std::string DesktopDeviceServices::SystemLanguage() const
{
    return LanguageFromEnvironment(_settings.getEnv);
}

std::string DesktopDeviceServices::DeviceName() const
{
    char name[256] = {};
    // One byte is held back in the zeroed buffer, so even a truncated name stays terminated.
    if (::gethostname(name, sizeof name - 1) != 0)
        return "localhost";
    return name;
}

std::string DesktopDeviceServices::DeviceModel() const
{
    for (const auto& file : _settings.modelFiles) {
        auto content = ReadFile(file);
        if (!content)
            continue;
        std::string model = Trim(*content);
        // Trim only strips the ends; this cuts the text at a NUL left in the middle.
        model.erase(std::find(model.begin(), model.end(), '\0'), model.end());
        if (!model.empty())
            return model;
    }
    return FALLBACK_MODEL;
}

int DesktopDeviceServices::SystemMemorySize() const
{
    if (auto content = ReadFile(_settings.memInfoFile)) {
        std::istringstream lines(*content);
        std::string line;
        while (std::getline(lines, line)) {
            long long kib = 0;
            // The file counts in units of 1024 bytes: "MemTotal: 16384000 kB" gives 16000.
            if (std::sscanf(line.c_str(), "MemTotal: %lld kB", &kib) == 1 && kib > 0)
                return static_cast<int>(kib / 1024);
        }
    }
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before multiplying, so the byte count fits where long has 32 bits: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

bool DesktopDeviceServices::IsOpenableUrl(std::string_view url)
{
    if (url.empty() || url.size() > 8192)
        return false;
    for (unsigned char c : url) {
        // Refuses control characters, the space and DEL; bytes above 0x7F pass.
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    std::string lower = Lower(url.substr(0, 8));
    if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0) {
        std::string_view rest = url.substr(url.find("://") + 3);
        return !rest.empty() && rest.front() != '/';
    }
    // The length check refuses a bare "mailto:".
    return lower.rfind("mailto:", 0) == 0 && url.size() > 7;
}

bool DesktopDeviceServices::OpenUrl(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        Log::Warning("refusing to open a link that is not an http, https or mailto address");
        return false;
    }
    // The address is one argument of its own: no shell ever sees it.
    // The caller shows the address instead.
    if (!_settings.launch({"xdg-open", std::string(url)})) {
        Log::Warning("could not start xdg-open (xdg-utils) to open a link");
        return false;
    }
    return true;
}

void DesktopDeviceServices::Quit()
{
    if (_settings.quit)
        _settings.quit();
    else
        Log::Warning("quit asked for, but nothing is set up to end the run");
}

std::string DesktopDeviceServices::AppSpecificId(std::string_view machineIdText)
{
    std::string text = Lower(Trim(machineIdText));
    // Both stoi loops below rely on exactly 32 hexadecimal digits, or they could throw. An id of
    // zeros only counts as not set.
    if (text.size() != 32 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })
        || text.find_first_not_of('0') == std::string::npos)
        return {};
    std::string machineId(16, '\0');
    // Two digits make one byte: "4d" becomes 77.
    for (std::size_t i = 0; i < 16; ++i)
        machineId[i] = static_cast<char>(std::stoi(text.substr(2 * i, 2), nullptr, 16));
    std::string appId(16, '\0');
    const std::string_view appHex = APPLICATION_ID;
    for (std::size_t i = 0; i < 16; ++i)
        appId[i] = static_cast<char>(std::stoi(std::string(appHex.substr(2 * i, 2)), nullptr, 16));

    // The machine id is the key and the application id the message; swapping them would change
    // every derived id.
    Sha256Digest mac = HmacSha256(machineId, appId);
    std::array<std::uint8_t, 16> id{};
    std::copy_n(mac.begin(), 16, id.begin());
    // Byte 6 carries the UUID version in its high half and byte 8 the variant in its top two bits:
    // 0xA7 becomes 0x47, and 0xFF becomes 0xBF.
    id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
    id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
    return ToHex(id);
}

// An unreadable file and an invalid id both give "", but each logs its own warning; the id's text
// is never logged.
std::string DesktopDeviceServices::StableDeviceId() const
{
    auto content = ReadFile(_settings.machineIdFile);
    if (!content) {
        Log::Warning(fmt::format("no machine id ({})", content.Error().message()));
        return {};
    }
    std::string id = AppSpecificId(*content);
    if (id.empty())
        Log::Warning("the machine id is not set up");
    return id;
}

} // namespace engine
