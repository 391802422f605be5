#pragma once

#include <memory>
#include <string>

#include "engine/net/IWebDownloader.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class LayoutElement;
} // namespace engine

namespace vorlApp::social {

// A picture of the news column, downloaded from its address and shown at most as wide as the
// column, in its own aspect ratio. A picture inside a link is a button that opens the link in the
// browser. One that cannot be downloaded or read is hidden and logged.
class NewsImage final : public engine::Component {
public:
    // Larger pictures are refused before they are decoded.
    static constexpr std::size_t MAX_PIXELS = 4096 * 4096;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> img;
    engine::WeakRef<engine::LayoutElement> _layout;
    // The page's downloader, which the page keeps as long as it lives.
    std::shared_ptr<engine::IWebDownloader> downloads;

    // width -1: the picture's own width. The height is not used: the picture keeps its ratio.
    void SetImage(const std::string& imageUrl, int width, int height, const std::string& linkUrl);

    const std::string& Url() const { return _url; }
    const std::string& Link() const { return _link; }

private:
    void OnDownloaded(engine::WebDownloadResult result);
    void Fail(const std::string& why);
    // The width the picture may take: the column's.
    float BaseWidth() const;

    std::string _url;
    std::string _link;
    int _requestedWidth = -1;
};

} // namespace vorlApp::social
