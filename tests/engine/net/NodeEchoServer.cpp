#include "NodeEchoServer.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

extern char** environ;

namespace enginetest {
namespace {

constexpr int READY_TIMEOUT_MS = 15000;

std::string ReadReadyLine(int fd)
{
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(READY_TIMEOUT_MS);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("echo-server.js did not report ready in time");
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        char buffer[256];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            throw std::runtime_error("echo-server.js exited before it was ready (is Node.js installed and "
                                     "npm ci run in tools/devserver?)");
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line.substr(0, line.find('\n'));
}

} // namespace

NodeEchoServer::NodeEchoServer(const Options& options)
{
    int in[2];
    int out[2];
    // Close-on-exec, so that a second server does not inherit this one's pipes and keep it alive.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");

    std::vector<std::string> args{"node", VORL_SOURCE_DIR "/tests/engine/net/echo-server.js", "--port",
        std::to_string(options.port)};
    if (!options.tlsKeyFile.empty()) {
        args.insert(args.end(), {"--tls-key", options.tlsKeyFile, "--tls-cert", options.tlsCertFile});
    }
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    int spawned = ::posix_spawnp(&_pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    _stdin = in[1];
    _stdout = out[0];
    if (spawned != 0) {
        _pid = -1;
        throw std::runtime_error(fmt::format("cannot start node: {}", std::strerror(spawned)));
    }

    try {
        std::string line = ReadReadyLine(_stdout);
        if (line.rfind("READY ", 0) != 0)
            throw std::runtime_error("echo-server.js: unexpected first line: " + line);
        _port = std::stoi(line.substr(6));
    } catch (...) {
        Stop();
        throw;
    }
}

NodeEchoServer::~NodeEchoServer()
{
    Stop();
}

void NodeEchoServer::Stop()
{
    if (_stdin >= 0)
        ::close(std::exchange(_stdin, -1));
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(std::exchange(_pid, -1), &status, 0);
    }
    if (_stdout >= 0)
        ::close(std::exchange(_stdout, -1));
}

std::string NodeEchoServer::BaseUrl(const char* scheme, const char* host) const
{
    return fmt::format("{}://{}:{}/", scheme, host, _port);
}

} // namespace enginetest
