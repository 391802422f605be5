#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Log lines are dropped: the targets run millions of times, and a finding is a crash, a leak, a
// hang or a sanitizer report, never a line. Cheap after the first call.
void SilenceLog();

// A folder of this process's own below the system's temporary folder, made on first use.
const std::filesystem::path& ScratchFolder();

// Stops the run with a message when an invariant of the code under test does not hold.
[[noreturn]] void Fail(std::string_view what);

} // namespace fuzz
