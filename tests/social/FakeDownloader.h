#pragma once

#include "engine/net/IWebDownloader.h"
#include "engine/net/WebDownloads.h"
#include "engine/render/PngFile.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

// Downloads answered by the test: each Get waits until Finish hands it its result.
class FakeDownloader final : public engine::IWebDownloader {
public:
    struct Pending {
        std::string url;
        Done done;
    };

    void Get(std::string url, Done done) override { pending.push_back({std::move(url), std::move(done)}); }

    // Answers the oldest download.
    void Finish(engine::WebDownloadResult result)
    {
        Pending next = std::move(pending.front());
        pending.erase(pending.begin());
        next.done(std::move(result));
    }

    std::vector<Pending> pending;
};

// Installs the fake as every page's downloader while it lives.
class InstalledDownloader {
public:
    InstalledDownloader()
        : _previous(engine::WebDownloads::SetMaker([this] { return downloader; }))
    {
    }
    ~InstalledDownloader() { engine::WebDownloads::SetMaker(std::move(_previous)); }

    std::shared_ptr<FakeDownloader> downloader = std::make_shared<FakeDownloader>();

private:
    engine::WebDownloads::Maker _previous;
};

// The bytes of a PNG picture of width x height in one colour.
inline std::string PngBytes(int width, int height, SDL_Color color = {200, 120, 40, 255})
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    testing_support::TempDir folder;
    const auto path = folder.Path() / "picture.png";
    engine::WritePng(*surface, path.string());
    SDL_FreeSurface(surface);
    return engine::ReadFile(path).ValueOr({});
}

} // namespace worldtest
