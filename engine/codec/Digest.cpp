#include "engine/codec/Digest.h"

#include <algorithm>

#include <md5.h>
#include <sha2.h>

// MD5 and SHA-256 come from the small BSD digest library rather than the TLS library: the client
// hashes its device id at every start, and the TLS library's first digest sets up its whole
// algorithm catalogue, which costs about 2 MB of resident memory in a run that never opens a TLS
// connection.

namespace engine {
namespace {

constexpr std::size_t BLOCK_SIZE = 64;
static_assert(std::tuple_size_v<Sha256Digest> == SHA256_DIGEST_LENGTH);

const std::uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

} // namespace

std::string ToHex(const std::uint8_t* bytes, std::size_t size)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = DIGITS[bytes[i] >> 4];
        out[2 * i + 1] = DIGITS[bytes[i] & 0x0F];
    }
    return out;
}

std::string Md5Hex(std::string_view bytes)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(Bytes(bytes), bytes.size(), hex);
    return hex;
}

Sha256Digest Sha256(std::string_view bytes)
{
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, Bytes(bytes), bytes.size());
    Sha256Digest digest{};
    SHA256Final(digest.data(), &context);
    return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view message)
{
    std::string block(BLOCK_SIZE, '\0');
    if (key.size() > BLOCK_SIZE) {
        const Sha256Digest hashed = Sha256(key);
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::string inner = block;
    std::string outer = block;
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) {
        inner[i] = static_cast<char>(inner[i] ^ 0x36);
        outer[i] = static_cast<char>(outer[i] ^ 0x5c);
    }
    inner.append(message);
    const Sha256Digest innerDigest = Sha256(inner);
    outer.append(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size());
    return Sha256(outer);
}

} // namespace engine
