#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
Sha256Digest Sha256(std::string_view bytes);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);

// Lower-case hexadecimal, two digits per byte, most significant digit first.
std::string ToHex(const std::uint8_t* bytes, std::size_t size);
template<std::size_t N>
std::string ToHex(const std::array<std::uint8_t, N>& bytes)
{
    return ToHex(bytes.data(), N);
}

} // namespace engine
