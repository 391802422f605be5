#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testing_support {

// A Node.js script in a child process for the life of the object, its stdout read by the test.
// The child should exit when its stdin closes, so that it also ends when this process dies.
class NodeProcess {
public:
    struct Options {
        // What the errors call the script ("echo-server.js").
        std::string name;
        // The script and its arguments.
        std::vector<std::string> arguments;
        // Set in the child's environment, replacing a variable of the same name.
        std::vector<std::pair<std::string, std::string>> environment;
        // Where the child's stderr goes; empty: this process's stderr.
        std::filesystem::path stderrFile;
    };

    // Starts `node` with the arguments; throws std::runtime_error when it cannot.
    explicit NodeProcess(Options options);
    ~NodeProcess();
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;

    // The next line of the child's stdout. Throws std::runtime_error when the child ends first or
    // writes no whole line within `timeout`.
    std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Closes its stdin, ends it and waits for it; nothing when it is gone already.
    void Stop();

private:
    std::string _name;
    pid_t _pid = -1;
    int _stdin = -1;
    int _stdout = -1;
    std::string _pending;
};

} // namespace testing_support
