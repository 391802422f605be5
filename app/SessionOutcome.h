#pragma once

#include <string>

namespace vorlApp {

// What the server link went through in one run, as the end of the run sees it.
struct SessionFacts {
    bool modelsReceived = false;
    // Whether the application started its server link at all.
    bool linkStarted = false;
    int connects = 0;
    bool open = false;
    // Why the link last dropped; "" when it never did.
    std::string lastDrop;
    bool initAppWaiting = false;
    // How the last "initApp" failed; "" when none did or one succeeded since.
    std::string initAppFailure;
    // Why the last connection attempt failed.
    std::string connectError;

    // The facts of the current server link.
    static SessionFacts Collect(bool modelsReceived);
};

// Why the run had no usable session with the server, in words for a person ("the server refused
// \"initApp\" with status 500"); "" when it had one. A session that the server closed on purpose
// is not used again, so it counts as none even after the player's models arrived.
std::string NoSessionReason(const SessionFacts& facts);

} // namespace vorlApp
