/*
 * Runs node as a child with pipes on its stdin and stdout. The constructor prepares pipes,
 * arguments and environment and spawns; ReadLine gathers output in _pending until it holds a
 * newline or the deadline passes; Stop, which the destructor also runs, ends the child and
 * collects its exit status. A descriptor or pid of -1 means nothing is left to release, so Stop
 * may run twice.
 */
#include "support/NodeProcess.h"

#include "support/ChildEnvironment.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

NodeProcess::NodeProcess(Options options) : _name(std::move(options.name))
{
    int in[2];
    int out[2];
    // Close-on-exec, so that a second child does not inherit this one's pipes and keep it alive.
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error("pipe failed");
    }

    std::vector<std::string> args{"node"};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    // argv and envp hold bare pointers into args and env, so neither vector may change before the
    // spawn.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = ChildEnvironment({options.environment.begin(), options.environment.end()});
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (!options.stderrFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.stderrFile.c_str(),
            O_WRONLY | O_CREAT | O_APPEND, 0600);
    int spawned = ::posix_spawnp(&_pid, "node", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // With the child's ends closed in this process, the child's exit can reach ReadLine as end of
    // file.
    _stdin = in[1];
    _stdout = out[0];
    // A throwing constructor runs no destructor, so Stop closes both pipe ends here; pid -1 keeps
    // it from signalling.
    if (spawned != 0) {
        _pid = -1;
        Stop();
        throw std::runtime_error(fmt::format("cannot start node: {}", std::strerror(spawned)));
    }
}

NodeProcess::~NodeProcess()
{
    Stop();
}

std::string NodeProcess::ReadLine(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (_pending.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error(_name + " did not report ready in time");
        pollfd p{_stdout, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (ready <= 0)
            continue;
        char buffer[256];
        ssize_t n = ::read(_stdout, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::runtime_error(_name + " exited before it was ready (is Node.js installed and npm ci run in "
                                             "tools/devserver?)");
        _pending.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t end = _pending.find('\n');
    std::string line = _pending.substr(0, end);
    // Bytes after the newline stay for the next call: of two lines read at once, the second is
    // returned without another read.
    _pending.erase(0, end + 1);
    return line;
}

void NodeProcess::Stop()
{
    if (_stdin >= 0)
        ::close(std::exchange(_stdin, -1));
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        // The pid is cleared as it is waited for, since the system may give the number to another
        // process afterwards.
        int status = 0;
        ::waitpid(std::exchange(_pid, -1), &status, 0);
    }
    if (_stdout >= 0)
        ::close(std::exchange(_stdout, -1));
}

} // namespace testing_support
