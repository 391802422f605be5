#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "support/NodeProcess.h"

namespace e2e {

// The game-server stand-in (tools/devserver) in a Node.js child process for the life of the
// object. It listens on a free loopback port (it binds port 0 and names the port in its ready
// line, so no other process can take the port between choosing and binding), records every
// envelope it receives in a file, and takes commands on its control channel. The child also ends
// when this process dies, since it exits when its stdin closes.
class DevServer {
public:
    struct Options {
        // Extra flags ("--ping-interval", "300").
        std::vector<std::string> arguments;
        // Where the envelopes are recorded; empty: a file in the system's temporary folder.
        std::filesystem::path recordFile;
        // Where its log goes (one line per request); empty: this process's stderr.
        std::filesystem::path logFile;
        // Another server program in its place (the benchmarks' canned-answer and echo servers): a
        // Node.js script that takes the same "--port 0 --exit-with-stdin" and prints the same kind
        // of ready line ("<name> listening on 127.0.0.1:<port>"). Empty: the stand-in.
        std::filesystem::path script;
        // False: nothing is recorded (Recorded() then fails).
        bool record = true;
    };

    // Throws std::runtime_error when the server does not come up within a few seconds.
    explicit DevServer(Options options);
    DevServer() : DevServer(Options{}) {}
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    // Sends one command to POST /__control and returns the answer. Throws std::runtime_error for a
    // status other than 200 (with the server's error text) or a failed exchange.
    engine::Json Control(const engine::Json& command) const;

    // Every envelope recorded so far, in order: {"time", "socket", "eio", "event", "arg"}.
    std::vector<engine::Json> Recorded() const;
    // The "httpRequest" envelopes ("arg") of one action, in order.
    std::vector<engine::Json> RecordedRequests(const std::string& action) const;

private:
    void Stop();

    std::unique_ptr<testing_support::NodeProcess> _process;
    int _port = 0;
    std::filesystem::path _recordFile;
    bool _ownRecordFile = false;
};

} // namespace e2e
