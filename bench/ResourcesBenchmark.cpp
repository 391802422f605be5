// What the client costs the machine while it waits: the executable (vorl --headless) connected to
// the stand-in with the fixture world loaded, its resident memory and the processor time it takes
// while nothing happens but its frames and the link's heartbeat.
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
    const std::filesystem::path folder = MakeFolder();
    const std::filesystem::path log = folder / "vorl.log";
    const std::string quitAfter = fmt::format("{}", SETTLE_SECONDS + idleSeconds + 2);
    // No settings file of the person running the bench: the default one, in a folder of our own,
    // which is missing and so leaves every setting at its default.
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::vector<std::string> args{executable, "--headless", "--eio", "4", "--server", server.BaseUrl(), "--data-dir",
        (folder / "data").string(), "--quit-after", quitAfter};
    std::vector<char*> argvOut;
    for (auto& arg : args)
        argvOut.push_back(arg.data());
    argvOut.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    int spawned = ::posix_spawn(&pid, executable.c_str(), &actions, nullptr, argvOut.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_resources: cannot start %s: %s\n", executable.c_str(), std::strerror(spawned));
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
    const bool loaded = LogSays(log, "INFO player ");
    const double cpuStart = ProcessorSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const double cpu = ProcessorSeconds(pid) - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rssMb = StatusKilobytes(pid, "VmRSS") / 1024;
    const double peakMb = StatusKilobytes(pid, "VmHWM") / 1024;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    if (!loaded) {
        std::fprintf(stderr, "bench_resources: the client did not log the player's summary within %.0f s\n", SETTLE_SECONDS);
        return 1;
    }
    std::printf("vorl --headless connected to the stand-in, fixture world loaded, idle for %.1f s\n", wall);
    Figures::Report("resident memory, connected with the fixture world", rssMb, "MB", Figures::Goal::AtMost, 17.5);
    Figures::Report("peak resident memory", peakMb, "MB");
    Figures::Report("idle processor time while connected", 100 * cpu / wall, "% of a core", Figures::Goal::AtMost, 0.5);
    return 0;
}
