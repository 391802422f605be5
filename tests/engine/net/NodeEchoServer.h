#pragma once

#include <string>

#include "support/NodeProcess.h"

namespace enginetest {

// Runs echo-server.js (the npm socket.io server) in a Node.js child process for the lifetime of
// the object. The child also ends when this process dies, since it exits when its stdin closes.
class NodeEchoServer {
public:
    struct Options {
        int port = 0; // 0: the server picks a free one
        std::string tlsKeyFile;
        std::string tlsCertFile;
    };

    // Throws std::runtime_error when the server does not come up within a few seconds.
    explicit NodeEchoServer(const Options& options);
    NodeEchoServer() : NodeEchoServer(Options{}) {}

    int Port() const { return _port; }
    std::string BaseUrl(const char* scheme = "http", const char* host = "127.0.0.1") const;

private:
    testing_support::NodeProcess _process;
    int _port = 0;
};

} // namespace enginetest
