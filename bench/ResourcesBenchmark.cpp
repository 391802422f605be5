// What the client costs the machine while it waits: the executable (vorl --headless) connected to
// the stand-in with the fixture world loaded, its resident memory (split into the pages of the
// executable and its libraries, which other processes may share and the kernel can drop and read
// again, and its own heap and stacks) and the processor time it takes while nothing happens but its
// frames and the link's heartbeat; then, for reference, the same at a lower frame rate and, where
// xvfb-run is installed, for the window under Xvfb.
// Usage: bench_resources [--idle SECONDS] (default 8) [--executable PATH] (another build of vorl,
// to compare); other arguments are ignored, so that scripts/bench can pass every program the same
// benchmark flags.

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Figures.h"
#include "e2e/support/DevServer.h"

extern char** environ;

namespace {

using bench::Figures;

// Time for the client to start, connect and take in "initApp" before the idle window opens.
constexpr double SETTLE_SECONDS = 4;
// The frame rate of the reference run of the headless client: the window's.
constexpr int WINDOW_FPS = 60;

std::filesystem::path MakeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-bench-resources-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// The processor time of all of a process's threads, in seconds, to the nanosecond: the first field
// of each thread's schedstat (utime and stime count whole clock ticks of 10 ms).
double ProcessorSeconds(pid_t pid)
{
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid), error)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e9;
}

// A line of /proc/<pid>/status in kB ("VmRSS", "VmHWM").
double StatusKilobytes(pid_t pid, const std::string& key)
{
    std::ifstream in(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1));
    return 0;
}

bool LogSays(const std::filesystem::path& log, const std::string& text)
{
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Resident pages of a process by where they come from, from /proc/<pid>/smaps, in kB.
struct Mappings {
    double executableKb = 0;
    double librariesKb = 0;
    int libraries = 0;
};

Mappings ReadMappings(pid_t pid, const std::string& executable)
{
    std::ifstream in(fmt::format("/proc/{}/smaps", pid));
    const std::string ownName = std::filesystem::path(executable).filename().string();
    Mappings mappings;
    std::string line;
    std::string path;
    std::string lastLibrary;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.empty())
            continue;
        if (first.back() != ':') {
            // A mapping's head: range, permissions, offset, device, inode, path.
            std::string skip;
            fields >> skip >> skip >> skip >> skip;
            path.clear();
            fields >> path;
            continue;
        }
        double kb = 0;
        fields >> kb;
        const bool isFile = !path.empty() && path.front() == '/';
        if (first == "Rss:" && isFile) {
            if (std::filesystem::path(path).filename() == ownName) {
                mappings.executableKb += kb;
            } else {
                mappings.librariesKb += kb;
                if (path != lastLibrary && path.find(".so") != std::string::npos)
                    ++mappings.libraries;
                lastLibrary = path;
            }
        }
    }
    return mappings;
}

// What one run of the client took while it waited.
struct Measure {
    bool loaded = false;
    double rssMb = 0;
    // Pages of mapped files (the executable, its libraries, ICU's data) and anonymous ones (heap,
    // stacks).
    double fileMb = 0;
    double anonymousMb = 0;
    double peakMb = 0;
    Mappings mappings;
    double cpuPercent = 0;
    double wallSeconds = 0;
};

enum class Mode { Headless, WindowUnderXvfb };

// The client started under xvfb-run is a child of that script: the process whose parent it is.
pid_t ChildNamed(pid_t parent, const std::string& name)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream in(entry.path() / "stat");
        std::string pid, comm, state;
        pid_t ppid = 0;
        if (in >> pid >> comm >> state >> ppid && ppid == parent && comm == "(" + name + ")")
            return static_cast<pid_t>(std::stoi(pid));
    }
    return -1;
}

// Starts the client connected to the server, lets it settle, and measures it while it idles.
Measure Run(Mode mode, const std::string& executable, const std::string& serverUrl, double idleSeconds,
            const std::string& framesPerSecond = {})
{
    const std::filesystem::path folder = MakeFolder();
    const std::filesystem::path log = folder / "vorl.log";
    const std::string quitAfter = fmt::format("{}", SETTLE_SECONDS + idleSeconds + 2);
    // No settings file of the person running the bench: the default one, in a folder of our own,
    // which is missing and so leaves every setting at its default.
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::vector<std::string> args;
    if (mode == Mode::WindowUnderXvfb)
        args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", executable};
    else
        args = {executable, "--headless"};
    if (!framesPerSecond.empty()) {
        args.push_back("--fps");
        args.push_back(framesPerSecond);
    }
    for (const std::string& arg : {std::string("--eio"), std::string("4"), std::string("--server"), serverUrl,
             std::string("--data-dir"), (folder / "data").string(), std::string("--quit-after"), quitAfter})
        args.push_back(arg);
    std::vector<char*> argvOut;
    for (auto& arg : args)
        argvOut.push_back(arg.data());
    argvOut.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t spawned = -1;
    const int failed = ::posix_spawnp(&spawned, argvOut[0], &actions, nullptr, argvOut.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error(fmt::format("cannot start {}: {}", args[0], std::strerror(failed)));

    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
    const pid_t pid = mode == Mode::WindowUnderXvfb
        ? ChildNamed(spawned, std::filesystem::path(executable).filename().string().substr(0, 15))
        : spawned;
    Measure measure;
    measure.loaded = pid > 0 && LogSays(log, "INFO player ");
    if (pid > 0) {
        const double cpuStart = ProcessorSeconds(pid);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        const double cpu = ProcessorSeconds(pid) - cpuStart;
        measure.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measure.cpuPercent = 100 * cpu / measure.wallSeconds;
        measure.rssMb = StatusKilobytes(pid, "VmRSS") / 1024;
        measure.fileMb = StatusKilobytes(pid, "RssFile") / 1024;
        measure.anonymousMb = StatusKilobytes(pid, "RssAnon") / 1024;
        measure.peakMb = StatusKilobytes(pid, "VmHWM") / 1024;
        measure.mappings = ReadMappings(pid, executable);
        // xvfb-run ends its display once the client is gone.
        ::kill(pid, SIGTERM);
    }
    int status = 0;
    ::waitpid(spawned, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return measure;
}

bool Found(const char* program)
{
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    double idleSeconds = 8;
    std::string executable = VORL_EXECUTABLE;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--idle") == 0)
            idleSeconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--executable") == 0)
            executable = argv[i + 1];
    }

    e2e::DevServer server(e2e::DevServer::Options{.logFile = "/dev/null", .record = false});
    const Measure headless = Run(Mode::Headless, executable, server.BaseUrl(), idleSeconds);
    if (!headless.loaded) {
        std::fprintf(stderr, "bench_resources: the client did not log the player's summary within %.0f s\n", SETTLE_SECONDS);
        return 1;
    }
    std::printf("vorl --headless connected to the stand-in, fixture world loaded, idle for %.1f s\n", headless.wallSeconds);
    Figures::Report("resident memory, connected with the fixture world", headless.rssMb, "MB", Figures::Goal::AtMost, 17.5);
    Figures::Report("resident memory: mapped files (executable, libraries, ICU data)", headless.fileMb, "MB");
    Figures::Report("resident memory: heap and stacks", headless.anonymousMb, "MB");
    Figures::Report("peak resident memory", headless.peakMb, "MB");
    // The kernel maps a shared library's file pages in large blocks as it is loaded and relocated,
    // however little of it runs.
    Figures::Report("resident memory: the executable's own pages", headless.mappings.executableKb / 1024, "MB");
    Figures::Report(fmt::format("resident memory: {} shared libraries", headless.mappings.libraries),
        headless.mappings.librariesKb / 1024, "MB");
    Figures::Report("idle processor time while connected", headless.cpuPercent, "% of a core", Figures::Goal::AtMost, 0.5);

    // For reference: how the idle time follows the frame rate of a headless run, here at the
    // window's rate (--fps).
    const Measure faster = Run(Mode::Headless, executable, server.BaseUrl(), idleSeconds, fmt::format("{}", WINDOW_FPS));
    if (faster.loaded)
        Figures::Report(fmt::format("idle processor time at --fps {}", WINDOW_FPS), faster.cpuPercent, "% of a core");

    // For reference: the window drawn at its frame rate, here by the software renderer of Xvfb's
    // display, so that its processor time is the drawing's cost without a graphics card.
    if (!Found("xvfb-run")) {
        std::printf("no xvfb-run: the window is not measured\n");
        return 0;
    }
    const Measure window = Run(Mode::WindowUnderXvfb, executable, server.BaseUrl(), idleSeconds);
    if (!window.loaded) {
        std::printf("the window under Xvfb did not load the world: not measured\n");
        return 0;
    }
    Figures::Report("window under Xvfb: resident memory", window.rssMb, "MB");
    Figures::Report("window under Xvfb: heap and stacks", window.anonymousMb, "MB");
    Figures::Report("window under Xvfb: idle processor time", window.cpuPercent, "% of a core");
    return 0;
}
