#pragma once

#include "engine/net/IWebDownloader.h"

#include <functional>
#include <memory>

namespace engine {

// Where the client's downloaders come from: by default a WebDownloader whose results reach the
// current runtime's main-thread queue; tests install a maker of their own.
class WebDownloads {
public:
    using Maker = std::function<std::shared_ptr<IWebDownloader>()>;

    // A new downloader for one owner (a page), which keeps it as long as its downloads matter.
    static std::shared_ptr<IWebDownloader> Make();
    // Returns the previous maker; an empty maker restores the default.
    static Maker SetMaker(Maker maker);
};

} // namespace engine
