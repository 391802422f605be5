/*
 * Holds what the fuzz targets share: silencing the log, a scratch folder and stopping on a broken
 * invariant. The set-up of the first two sits in function-local statics, so it runs once per
 * process however often a target calls.
 */
#include "FuzzSupport.h"

#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

void SilenceLog()
{
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = [] {
        // Memory-backed where there is one: the file targets write and sync on every run.
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running side by side in separate folders.
        auto path = base / ("vorl-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

void Fail(std::string_view what)
{
    // A string_view need not end in a null, so the length goes in as the precision.
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace fuzz
