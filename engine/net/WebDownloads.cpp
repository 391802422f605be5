/*
 * Chooses the downloader callers get: one from the installed maker, or else a new WebDownloader on
 * the current runtime's queue. SetMaker returns the previous maker, so that it can be put back.
 */
#include "engine/net/WebDownloads.h"

#include "engine/net/WebDownloader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <utility>

namespace engine {
namespace {

WebDownloads::Maker& CurrentMaker()
{
    static WebDownloads::Maker maker;
    return maker;
}

} // namespace

std::shared_ptr<IWebDownloader> WebDownloads::Make()
{
    if (const auto& maker = CurrentMaker())
        return maker();
    return std::make_shared<WebDownloader>(Runtime::Current().Queue());
}

WebDownloads::Maker WebDownloads::SetMaker(Maker maker)
{
    return std::exchange(CurrentMaker(), std::move(maker));
}

} // namespace engine
