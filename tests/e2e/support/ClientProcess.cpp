/*
 * Spawns the client executable with its output going to a temporary file, then reaps it and hands
 * back its status and text. `_pid` ties the methods together: it is positive while a child is
 * still to be reaped and -1 otherwise, so the destructor kills and reaps only a child that Wait
 * has not already collected.
 */
#include "e2e/support/ClientProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "support/ChildEnvironment.h"

namespace e2e {

ClientProcess::ClientProcess(Options options)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-client-output-XXXXXX").string();
    // mkstemp writes the final name into `pattern` and creates the file, which must exist because
    // the child opens it without O_CREAT.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    ::close(fd);
    _outputFile = pattern;

    std::vector<std::string> args{VORL_EXECUTABLE};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    // The pointers borrow the strings' buffers, so `args` must not change from here until the
    // spawn.
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = testing_support::ChildEnvironment(options.environment);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_APPEND, 0);
    // Duplicating the descriptor after the open gives both streams one open file, so their output
    // interleaves in the order written.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        _pid = -1;
        // posix_spawn returns its error number, so the message comes from `spawned` and not from
        // errno.
        throw std::runtime_error(fmt::format("cannot start {}: {}", argv[0], std::strerror(spawned)));
    }
}

ClientProcess::~ClientProcess()
{
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(_outputFile, ignored);
}

std::string ClientProcess::Output() const
{
    std::ifstream in(_outputFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ClientProcess::Ended ClientProcess::Wait(std::chrono::seconds limit)
{
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (_pid > 0) {
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            _pid = -1;
            break;
        }
        // The deadline is looked at only after waitpid found the child still running, so a child
        // that has just ended keeps its own status.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
            _pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An exit with 3 gives 3; a child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    ended.output = Output();
    return ended;
}

ClientProcess::Ended ClientProcess::Run(Options options, std::chrono::seconds limit)
{
    // The temporary object lives until Wait has returned, so the output is read before the
    // destructor removes its file.
    return ClientProcess(std::move(options)).Wait(limit);
}

} // namespace e2e
