// The body's two wrappings: base64 on the wire, gzip inside.
#include "FuzzSupport.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"

namespace {

// Small enough that a bomb among the inputs ends quickly at the cap.
constexpr std::size_t INFLATE_LIMIT = 4 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::Text(data, size);
    if (auto decoded = engine::Base64Decode(input)) {
        auto encoded = engine::Base64Encode(*decoded);
        auto again = engine::Base64Decode(encoded);
        if (!again || *again != *decoded)
            fuzz::Fail("base64 does not round-trip");
    }
    if (auto inflated = engine::GzipInflate(input, INFLATE_LIMIT)) {
        if (inflated->size() > INFLATE_LIMIT)
            fuzz::Fail("inflated past the limit");
        auto deflated = engine::GzipDeflate(*inflated);
        auto again = engine::GzipInflate(deflated, INFLATE_LIMIT);
        if (!again || *again != *inflated)
            fuzz::Fail("gzip does not round-trip");
    }
    return 0;
}
