#pragma once

#include "engine/net/Backoff.h"
#include "engine/platform/Time.h"

#include <chrono>
#include <string>

namespace engine {

struct SocketIoSettings {
    // 3: the server of the Socket.IO 2 era (the client pings, the server connects "/" by itself);
    // 4: Socket.IO 3 and later (the server pings, the client asks to join "/").
    int engineIoRevision = 3;
    BackoffSettings reconnection;
    // Called on the network thread.
    Backoff::RandomSource random;
    // TCP, TLS and WebSocket handshakes and the Engine.IO and Socket.IO openings together.
    TimeSpan connectTimeout = std::chrono::seconds(20);
    // PEM certificates trusted in addition to the system's store, for private deployments and
    // tests; verification of the chain and the host name stays on.
    std::string extraTrustedCertificates;
    // Failed connection attempts in a row that get a log line each; later ones are summed up now
    // and then (FailedAttemptLog).
    int connectFailuresLogged = 3;
};

} // namespace engine
