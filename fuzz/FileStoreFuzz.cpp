// The JSON file store's reader over a file of any content: the login record, the cached rules
// catalogue and the cached text table, each read as the next start reads them.
#include "FuzzSupport.h"

#include "base/FileSerializer.h"
#include "core/storage/DeviceIdentifierStorage.h"
#include "engine/platform/Files.h"
#include "models/Constants.h"
#include "models/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vorlApp::core::FileSerializer;
    static const bool ready = [] {
        fuzz::SilenceLog();
        FileSerializer<>::SetStoragePath(fuzz::ScratchFolder() / "store");
        return true;
    }();
    (void)ready;
    const std::string_view content = fuzz::Text(data, size);
    const auto folder = FileSerializer<>::StoragePath();
    std::filesystem::create_directories(folder);
    engine::WriteFileAtomic(folder / vorlApp::core::DeviceIdentifierStorage::FILE_NAME, content, 0600);
    (void)vorlApp::core::DeviceIdentifierStorage::Read();
    (void)FileSerializer<vorlApp::models::Localization>().Load(vorlApp::core::DeviceIdentifierStorage::FILE_NAME);
    (void)FileSerializer<vorlApp::models::Constants>().Load(vorlApp::core::DeviceIdentifierStorage::FILE_NAME);
    return 0;
}
