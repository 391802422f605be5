/*
 * Starts the echo server script in a child process and learns its port from the first line it
 * prints.
 */
#include "NodeEchoServer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace enginetest {
namespace {

testing_support::NodeProcess::Options Launch(const NodeEchoServer::Options& options)
{
    std::vector<std::string> args{VORL_SOURCE_DIR "/tests/engine/net/echo-server.js", "--port", std::to_string(options.port)};
    // The key file alone turns TLS on; the certificate path has to be set along with it.
    if (!options.tlsKeyFile.empty())
        args.insert(args.end(), {"--tls-key", options.tlsKeyFile, "--tls-cert", options.tlsCertFile});
    return {.name = "echo-server.js", .arguments = std::move(args)};
}

} // namespace

NodeEchoServer::NodeEchoServer(const Options& options) : _process(Launch(options))
{
    std::string line = _process.ReadLine();
    // Searching backwards from position 0 tests for a prefix only.
    if (line.rfind("READY ", 0) != 0)
        throw std::runtime_error("echo-server.js: unexpected first line: " + line);
    // "READY 8080" gives 8080. The port is taken from here because a requested port of 0 leaves
    // the choice to the server.
    _port = std::stoi(line.substr(6));
}

std::string NodeEchoServer::BaseUrl(const char* scheme, const char* host) const
{
    return fmt::format("{}://{}:{}/", scheme, host, _port);
}

} // namespace enginetest
