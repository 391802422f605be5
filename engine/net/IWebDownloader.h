#pragma once

#include <functional>
#include <string>

namespace engine {

// What one download brought: the body of a successful answer, or why there is none.
struct WebDownloadResult {
    std::string body;
    // Empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Fetches the body of an address with GET, off the main thread; `done` runs on the main thread,
// once, unless the downloader is destroyed first.
class IWebDownloader {
public:
    using Done = std::function<void(WebDownloadResult result)>;

    virtual ~IWebDownloader() = default;
    virtual void Get(std::string url, Done done) = 0;

protected:
    IWebDownloader() = default;
    IWebDownloader(const IWebDownloader&) = default;
    IWebDownloader& operator=(const IWebDownloader&) = default;
};

} // namespace engine
