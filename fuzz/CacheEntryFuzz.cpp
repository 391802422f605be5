// A response-cache entry file of any content, as a hit reads it.
#include "FuzzSupport.h"

#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"

// No output is compared: an input fails only by a crash, a hang or an exception that escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const auto folder = fuzz::ScratchFolder() / "entry";
    std::filesystem::create_directories(folder);
    vorlApp::core::caching::SocketHttpCacheEntity entity(folder, 0x1A, engine::DateTime{}, "", engine::DateTime{});
    // The entity names the path itself, so the bytes land where GetResponse looks for them.
    engine::WriteFileAtomic(entity.FilePath(), fuzz::Text(data, size), 0600);
    // A file that can't be read as a response is an expected outcome and ends the run quietly.
    if (auto response = entity.GetResponse())
        (void)response->GetDecompressedResponse();
    return 0;
}
