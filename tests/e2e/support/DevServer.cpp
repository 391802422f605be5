#include "e2e/support/DevServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

extern char** environ;

namespace e2e {
namespace {

constexpr int READY_TIMEOUT_MS = 15000;
constexpr std::string_view READY_MARK = " listening on 127.0.0.1:";

std::string ReadLine(int fd)
{
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(READY_TIMEOUT_MS);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("the devserver did not report ready in time");
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready <= 0)
            continue;
        char buffer[256];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            throw std::runtime_error("the devserver exited before it was ready (is Node.js installed and npm ci run in "
                                     "tools/devserver?)");
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line.substr(0, line.find('\n'));
}

std::filesystem::path TemporaryRecordFile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-devserver-XXXXXX").string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    ::close(fd);
    return pattern;
}

} // namespace

DevServer::DevServer(Options options)
{
    _recordFile = options.recordFile;
    if (_recordFile.empty() && options.record) {
        _recordFile = TemporaryRecordFile();
        _ownRecordFile = true;
    }

    int in[2];
    int out[2];
    // Close-on-exec, so that a second server does not inherit this one's pipes and keep it alive.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");

    std::string script = options.script.empty() ? VORL_SOURCE_DIR "/tools/devserver/server.js" : options.script.string();
    std::vector<std::string> args{"node", script, "--port", "0", "--exit-with-stdin"};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DEVSERVER_RECORD=", 17) != 0)
            env.emplace_back(*e);
    if (!_recordFile.empty())
        env.push_back("DEVSERVER_RECORD=" + _recordFile.string());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (!options.logFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    int spawned = ::posix_spawnp(&_pid, "node", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    _stdin = in[1];
    _stdout = out[0];
    if (spawned != 0) {
        _pid = -1;
        Stop();
        throw std::runtime_error(fmt::format("cannot start node: {}", std::strerror(spawned)));
    }
    try {
        std::string line = ReadLine(_stdout);
        auto mark = line.find(READY_MARK);
        if (mark == std::string::npos || mark == 0)
            throw std::runtime_error("the devserver's first line is not its ready line: " + line);
        _port = std::stoi(line.substr(mark + READY_MARK.size()));
    } catch (...) {
        Stop();
        throw;
    }
}

DevServer::~DevServer()
{
    Stop();
}

void DevServer::Stop()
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
    if (_ownRecordFile) {
        std::error_code ignored;
        std::filesystem::remove(_recordFile, ignored);
        _ownRecordFile = false;
    }
}

std::string DevServer::BaseUrl() const
{
    return fmt::format("http://127.0.0.1:{}/", _port);
}

engine::Json DevServer::Control(const engine::Json& command) const
{
    namespace beast = boost::beast;
    namespace http = beast::http;
    using tcp = boost::asio::ip::tcp;

    boost::asio::io_context io;
    tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(resolver.resolve("127.0.0.1", std::to_string(_port)));

    http::request<http::string_body> request{http::verb::post, "/__control", 11};
    request.set(http::field::host, fmt::format("127.0.0.1:{}", _port));
    request.set(http::field::content_type, "application/json");
    request.body() = engine::Dump(command);
    request.prepare_payload();
    http::write(stream, request);

    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);

    auto answer = engine::ParseJson(response.body());
    if (response.result() != http::status::ok) {
        std::string why = answer ? answer->value("error", std::string("?")) : response.body();
        throw std::runtime_error(fmt::format("control {} answered {}: {}", engine::Dump(command), response.result_int(), why));
    }
    if (!answer)
        throw std::runtime_error("the control channel's answer is not JSON");
    return std::move(*answer);
}

std::vector<engine::Json> DevServer::Recorded() const
{
    // The server writes its record in batches; this answers once everything received is written.
    Control(engine::Json{{"cmd", "flushRecord"}});
    std::vector<engine::Json> lines;
    std::ifstream in(_recordFile);
    std::string line;
    while (std::getline(in, line)) {
        if (auto json = engine::ParseJson(line))
            lines.push_back(std::move(*json));
    }
    return lines;
}

std::vector<engine::Json> DevServer::RecordedRequests(const std::string& action) const
{
    std::vector<engine::Json> requests;
    for (const auto& entry : Recorded()) {
        if (entry.value("event", "") != "httpRequest" || !entry.contains("arg") || !entry["arg"].is_object())
            continue;
        const auto& arg = entry["arg"];
        if (arg.contains("fields") && arg["fields"].value("action", "") == action)
            requests.push_back(arg);
    }
    return requests;
}

} // namespace e2e
