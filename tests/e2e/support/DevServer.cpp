/*
 * Runs a Node.js server script as a child process, sends it commands over HTTP and reads back what
 * it recorded. The constructor settles the record file, starts the process and learns the port
 * from its first output line, which the later requests depend on. Reading the record first goes
 * through the control channel to have it flushed, then parses the file line by line; the search by
 * action filters that result.
 */
#include "e2e/support/DevServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace e2e {
namespace {

constexpr std::string_view READY_MARK = " listening on 127.0.0.1:";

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
        // Only a file made here is marked as owned and removed later; a path given by the caller
        // stays on disk.
        _recordFile = TemporaryRecordFile();
        _ownRecordFile = true;
    }

    std::string script = options.script.empty() ? VORL_SOURCE_DIR "/tools/devserver/server.js" : options.script.string();
    std::vector<std::string> args{script, "--port", "0", "--exit-with-stdin"};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    try {
        _process = std::make_unique<testing_support::NodeProcess>(testing_support::NodeProcess::Options{
            .name = std::filesystem::path(script).filename().string(),
            .arguments = std::move(args),
            // Empty: the stand-in records nothing.
            .environment = {{"DEVSERVER_RECORD", _recordFile.string()}},
            .stderrFile = options.logFile,
        });
        // Waits for the ready line, so the server is already listening when the constructor
        // returns.
        std::string line = _process->ReadLine();
        auto mark = line.find(READY_MARK);
        // A mark at position 0 would mean a line without a server name, which is refused as well.
        if (mark == std::string::npos || mark == 0)
            throw std::runtime_error("the devserver's first line is not its ready line: " + line);
        _port = std::stoi(line.substr(mark + READY_MARK.size()));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the temporary record file has to
        // be removed here.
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
    // The process goes before its record file, so the file is not removed while the server still
    // has it in use. Clearing the flag makes a second call harmless.
    _process.reset();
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
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    request.prepare_payload();
    http::write(stream, request);

    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    // The answer has been read in full by now, so an error while closing does not matter.
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);

    // Parsed before the status is checked, because a refusal may carry its reason as JSON: the
    // "error" text is used if there is one, "?" if the field is absent, and the raw body if it
    // does not parse.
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
        // A line that does not parse is skipped, so one bad line does not cost the rest of the
        // record.
        if (auto json = engine::ParseJson(line))
            lines.push_back(std::move(*json));
    }
    return lines;
}

std::vector<engine::Json> DevServer::RecordedRequests(const std::string& action) const
{
    std::vector<engine::Json> requests;
    for (const auto& entry : Recorded()) {
        // These checks come first because the code below treats "arg" as an object. An entry
        // {"event":"httpRequest","arg":{"fields":{"action":"getUser"}}} matches "getUser" and
        // yields its "arg" part alone.
        if (entry.value("event", "") != "httpRequest" || !entry.contains("arg") || !entry["arg"].is_object())
            continue;
        const auto& arg = entry["arg"];
        if (arg.contains("fields") && arg["fields"].value("action", "") == action)
            requests.push_back(arg);
    }
    return requests;
}

} // namespace e2e
