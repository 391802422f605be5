/*
 * Tests the byte format of the cache index by comparing encoded records with bytes written by hand
 * and by reading damaged input. A record is a length-prefixed identifier, an 8-byte index, the
 * stored-at time, a length-prefixed tag and the expiry time. Records follow one another with no
 * separator, so a broken length ends the reading, while a bad date costs only its own record.
 */
#include "core/caching/SocketHttpCacheIndex.h"

#include <gtest/gtest.h>

#include "engine/codec/Iso8601.h"

namespace {

using vorlApp::core::caching::SocketHttpCacheIndex;
using vorlApp::core::caching::SocketHttpCacheRecord;

// Turns pairs of hex digits into bytes and skips blanks between pairs: "1a 00" gives two bytes. A
// pair must not be split by a blank.
std::string FromHex(std::string_view hex)
{
    std::string out;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return out;
}

// The optional is read unchecked, so the text must be a valid ISO 8601 time.
engine::DateTime At(const char* iso)
{
    return *engine::ParseIso8601(iso);
}

const SocketHttpCacheRecord RECORD{"action=getUser&userID=7", 26, At("2024-03-01T12:00:00Z"), "\"v1\"",
    At("2024-03-02T12:00:00Z")};

// Written out by hand from the format: length 23, the identifier, index 26, 2024-03-01 12:00 UTC
// (ticks 638448912000000000 with bit 62 set), tag length 4, the tag, 2024-03-02 12:00 UTC.
const std::string RECORD_BYTES = FromHex("17") + "action=getUser&userID=7" + FromHex("1a 00 00 00 00 00 00 00")
    + FromHex("00 a0 fe 1e e7 39 dc 48") + FromHex("04") + "\"v1\"" + FromHex("00 60 68 49 b0 3a dc 48");

TEST(SocketHttpCacheIndex, RecordMatchesTheHandWrittenBytesBothWays)
{
    EXPECT_EQ(SocketHttpCacheIndex::Encode(RECORD), RECORD_BYTES);
    // Reading the fixed bytes, and not the output of Encode, keeps an error made alike in both
    // directions from going unnoticed.
    auto read = SocketHttpCacheIndex::Read(RECORD_BYTES);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], RECORD);
    EXPECT_EQ(read.highestIdx, 26u);
    EXPECT_FALSE(read.damagedAt);
}

TEST(SocketHttpCacheIndex, NoExpiryEmptyTagAndLongTextsUseTheirSpecialForms)
{
    SocketHttpCacheRecord record{std::string(200, 'x'), 1, At("2024-03-01T12:00:00Z"), "",
        SocketHttpCacheIndex::MAX_DATE_TIME};
    // 200 is 72 + 1 * 128. The low group 72 gets the top bit as a sign that more follows, which
    // makes c8, and then comes 01.
    const std::string bytes = SocketHttpCacheIndex::Encode(record);
    // 200 needs two length bytes, lowest group first; the empty tag is one zero byte; the largest
    // date-time is ticks 3155378975999999999 with kind unspecified.
    EXPECT_EQ(bytes.substr(0, 2), FromHex("c8 01"));
    // Skips 2 length bytes, 200 bytes of text, 8 of index and 8 of stored-at time.
    EXPECT_EQ(bytes.substr(202 + 16), FromHex("00") + FromHex("ff 3f 37 f4 75 28 ca 2b"));
    EXPECT_EQ(SocketHttpCacheIndex::Read(bytes).records.at(0), record);

    // The identifier's length counts UTF-8 bytes, not characters.
    EXPECT_EQ(SocketHttpCacheIndex::Encode({"Größe", 1, {}, "", {}}).substr(0, 1), FromHex("07"));
}

TEST(SocketHttpCacheIndex, DateTimesOfAnyKindReadAsUtcTicks)
{
    const std::int64_t ticks = 638448912000000000;
    // The kind sits in the top two bits. Kinds 2 and 3 make the signed value negative, and the
    // ticks must still come out the same.
    for (std::uint64_t kind : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(SocketHttpCacheIndex::FromBinary(static_cast<std::int64_t>(ticks | (kind << 62))),
            At("2024-03-01T12:00:00Z"));
    }
    EXPECT_EQ(SocketHttpCacheIndex::FromBinary(SocketHttpCacheIndex::MAX_TICKS | (std::int64_t(1) << 62)),
        SocketHttpCacheIndex::MAX_DATE_TIME);
    // One tick past the largest date-time gives no value instead of a clamped one.
    EXPECT_FALSE(SocketHttpCacheIndex::FromBinary(SocketHttpCacheIndex::MAX_TICKS + 1));
    EXPECT_EQ(SocketHttpCacheIndex::FromBinary(0), At("0001-01-01T00:00:00Z"));
    // Ordinary times are written with bit 62 set, even for zero ticks, whereas the maximum below
    // is written without it.
    EXPECT_EQ(SocketHttpCacheIndex::ToBinary(At("0001-01-01T00:00:00Z")), std::int64_t(1) << 62);
    EXPECT_EQ(SocketHttpCacheIndex::ToBinary(engine::DateTime::max()), SocketHttpCacheIndex::MAX_TICKS);
}

TEST(SocketHttpCacheIndex, DamageKeepsTheCompleteRecordsBeforeIt)
{
    SocketHttpCacheRecord second = RECORD;
    second.cacheIdx = 27;
    const std::string two = RECORD_BYTES + SocketHttpCacheIndex::Encode(second);
    // Cut after every byte: what is complete stays, what is cut off is reported where it starts.
    for (std::size_t length = 0; length < two.size(); ++length) {
        SCOPED_TRACE(length);
        // The records are 53 bytes each, as they differ only in the index value. At length 60 one
        // record is complete and damage is reported at byte 53; at 0 and 53 there is none.
        auto read = SocketHttpCacheIndex::Read(std::string_view(two).substr(0, length));
        const std::size_t complete = length / RECORD_BYTES.size();
        EXPECT_EQ(read.records.size(), complete);
        EXPECT_EQ(read.damagedAt.has_value(), length % RECORD_BYTES.size() != 0);
        if (read.damagedAt) {
            EXPECT_EQ(*read.damagedAt, complete * RECORD_BYTES.size());
        }
    }

    const struct {
        const char* name;
        std::string tail;
    } garbage[] = {
        {"length past the end", FromHex("ff ff ff ff 07")},
        {"length over 32 bits", FromHex("ff ff ff ff ff 01")},
        {"six length bytes", FromHex("80 80 80 80 80 00")},
    };
    for (const auto& c : garbage) {
        SCOPED_TRACE(c.name);
        // The 64 extra bytes leave enough data for a plain record, so the length itself must be
        // what stops the reading.
        auto read = SocketHttpCacheIndex::Read(RECORD_BYTES + c.tail + std::string(64, 'x'));
        EXPECT_EQ(read.records.size(), 1u);
        EXPECT_EQ(read.damagedAt, RECORD_BYTES.size());
    }
}

TEST(SocketHttpCacheIndex, RecordWithAnImpossibleDateIsLeftOutButCountsForTheIndex)
{
    SocketHttpCacheRecord later = RECORD;
    later.cacheIdx = 40;
    // This record goes first in the input, to show that reading carries on behind it.
    std::string bytes = SocketHttpCacheIndex::Encode(later);
    // Stored-at ticks past the largest date-time: the record is complete, its value is not.
    bytes.replace(1 + 23 + 8, 8, FromHex("ff ff ff ff ff ff ff 3f"));
    auto read = SocketHttpCacheIndex::Read(bytes + RECORD_BYTES);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].cacheIdx, 26u);
    // Index 40 still counts as used although its record is dropped.
    EXPECT_EQ(read.highestIdx, 40u);
    EXPECT_FALSE(read.damagedAt);
}

} // namespace
