#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "e2e/support/Patience.h"

namespace e2e {

// The real client executable in a child process, with its stdout and stderr together in a file.
class ClientProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Set in the child's environment, replacing a variable of the same name; nothing: unset.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    };
    struct Ended {
        // The exit status, or 128 + the signal that ended it.
        int status = -1;
        std::string output;
    };

    // Throws std::runtime_error when it cannot start.
    explicit ClientProcess(Options options);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t Pid() const { return _pid; }
    // What it wrote so far.
    std::string Output() const;
    // Waits for its end; past `limit` it is killed (status 128 + SIGKILL).
    Ended Wait(std::chrono::seconds limit = Patient(std::chrono::seconds(60)));

    // Runs it to its end.
    static Ended Run(Options options, std::chrono::seconds limit = Patient(std::chrono::seconds(60)));

private:
    pid_t _pid = -1;
    std::filesystem::path _outputFile;
};

} // namespace e2e
