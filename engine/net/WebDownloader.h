#pragma once

#include "engine/net/IWebDownloader.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class MainThreadQueue;

struct WebDownloadSettings {
    // From the start of a download to the end of its body: resolving, connecting, TLS, request and
    // answer together.
    std::chrono::milliseconds timeout{15000};
    // A larger body is refused once its size is known, or as soon as it passes the cap.
    std::size_t maxBytes = 4 * 1024 * 1024;
    // PEM trust anchors beside the system's (tests, private deployments).
    std::string extraTrustedCertificates;
};

// HTTP/1.1 GET over Boost.Beast on a thread of the downloader's own. Addresses follow
// WebAddress's rules (https anywhere, plain http only from this machine); TLS verifies the peer's
// chain and host name and sends SNI, as the server link does. Only a 200 answer counts; redirects
// are not followed. Each download ends once: its body, a refused address, a failed step, a status
// other than 200, a body over the cap, or the time-out.
//
// Results reach the main thread through mainThread, which must outlive the downloader.
// Destruction stops every download and joins the thread; no callback runs after it.
class WebDownloader final : public IWebDownloader {
public:
    explicit WebDownloader(MainThreadQueue& mainThread, WebDownloadSettings settings = {});
    ~WebDownloader() override;
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    void Get(std::string url, Done done) override;

private:
    struct Network;

    std::unique_ptr<Network> _network;
};

} // namespace engine
