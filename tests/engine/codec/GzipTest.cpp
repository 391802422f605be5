/*
 * Packs data with GzipDeflate, reads it back with GzipInflate and compares, then feeds the
 * inflater zlib data, joined members, tight size limits and damaged input. Two helpers supply the
 * data the codec should not make itself. Failures are expected as an error text in the result, so
 * each result is checked before its value is used.
 */
#include "engine/codec/Gzip.h"

#include <gtest/gtest.h>

#include <random>

#include <zlib.h>

namespace {

// The fixed seed gives the same bytes on every run, and they hardly compress, unlike the repeated
// letters used elsewhere.
std::string RandomBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::string out(size, '\0');
    for (auto& c : out)
        c = static_cast<char>(random());
    return out;
}

std::string ZlibCompress(std::string_view data)
{
    // The size goes in as the buffer's capacity and comes back as the bytes written, so the string
    // must be cut to it afterwards.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
        static_cast<uLong>(data.size()));
    out.resize(size);
    return out;
}

TEST(Gzip, RoundTripsTextBinaryAndEmptyData)
{
    const std::string json = R"({"result":{"status":"ok"},"events":[]})";
    for (const std::string& data : {json, RandomBytes(100000), std::string(300000, 'a'), std::string()}) {
        const std::string packed = engine::GzipDeflate(data);
        // A gzip member has at least a ten-byte header and an eight-byte trailer.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F) << "a gzip header";
        auto unpacked = engine::GzipInflate(packed);
        ASSERT_TRUE(unpacked) << unpacked.Error();
        EXPECT_EQ(*unpacked, data);
    }
    auto zlib = engine::GzipInflate(ZlibCompress(json));
    ASSERT_TRUE(zlib) << zlib.Error();
    EXPECT_EQ(*zlib, json);

    auto members = engine::GzipInflate(engine::GzipDeflate("first, ") + engine::GzipDeflate("second"));
    ASSERT_TRUE(members) << members.Error();
    EXPECT_EQ(*members, "first, second");

    // The size at the end of a gzip text is its last member's: here far less than the whole.
    const std::string large = RandomBytes(50000) + std::string(200000, 'a');
    for (const std::string& last : {std::string("b"), std::string(), RandomBytes(3000)}) {
        // With "b" last, the trailing size says 1 while the whole is 250001 bytes.
        auto understated = engine::GzipInflate(engine::GzipDeflate(large) + engine::GzipDeflate(last));
        ASSERT_TRUE(understated) << understated.Error();
        EXPECT_EQ(*understated, large + last);
    }
}

TEST(Gzip, StopsAtTheSizeLimit)
{
    const std::string bomb = engine::GzipDeflate(std::string(10 * 1024 * 1024, '\0'));
    EXPECT_LT(bomb.size(), 20000u);
    auto capped = engine::GzipInflate(bomb, 1024 * 1024);
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.Error().find("limit"), std::string::npos) << capped.Error();

    const std::string exact(4096, 'x');
    // The limit is inclusive: 4096 bytes pass a limit of 4096 and fail one of 4095.
    EXPECT_TRUE(engine::GzipInflate(engine::GzipDeflate(exact), 4096));
    EXPECT_FALSE(engine::GzipInflate(engine::GzipDeflate(exact), 4095));
}

TEST(Gzip, DamagedTruncatedAndTrailingDataFail)
{
    const std::string packed = engine::GzipDeflate(RandomBytes(50000));
    std::string flipped = packed;
    flipped[flipped.size() - 6] ^= 0x55; // inside the CRC
    std::string garbageBody = packed;
    garbageBody[20] ^= 0x7F;

    for (const std::string& bad : {std::string(), std::string("not gzip at all"), packed.substr(0, packed.size() / 2),
             packed.substr(0, packed.size() - 1), flipped, garbageBody, packed + "junk"}) {
        auto result = engine::GzipInflate(bad);
        ASSERT_FALSE(result) << bad.size();
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix.
        EXPECT_EQ(result.Error().rfind("gzip: ", 0), 0u);
    }
}

} // namespace
