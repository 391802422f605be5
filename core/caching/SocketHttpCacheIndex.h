#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Time.h"

namespace vorlApp::core::caching {

// One record of the index "SocketCache": which answer is stored under which identifier, in which
// entry file, since when, with which entity tag and until when.
struct SocketHttpCacheRecord {
    std::string identifier;
    std::uint64_t cacheIdx = 0;
    engine::DateTime lastAccess{};
    std::string etag;
    engine::DateTime expires{};

    bool operator==(const SocketHttpCacheRecord&) const = default;
};

// The binary form of the index: records one after the other, no header, no count, read to the
// end of the file. Numbers are little-endian. A text is its UTF-8 byte length as a base-128
// variable-length number (lowest 7 bits first, high bit on every byte but the last), then the
// bytes. A date-time is 64 bits: the ticks (100 ns since 0001-01-01 00:00:00) in bits 0-61 and
// the kind in bits 62-63 (1 = UTC, 0 = unspecified). Record: identifier (text), entry index
// (u64), stored at (date-time, UTC), entity tag (text, empty for none), expiry (date-time; UTC,
// or MAX_TICKS with kind unspecified for "no expiry").
class SocketHttpCacheIndex {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // The largest date-time at the clock's resolution: an expiry at or past it is written as
    // MAX_TICKS, and MAX_TICKS is read as it.
    static constexpr engine::DateTime MAX_DATE_TIME{engine::TimeSpan((MAX_TICKS - UNIX_EPOCH_TICKS) / 10)};

    struct ReadResult {
        std::vector<SocketHttpCacheRecord> records;
        // The highest entry index of every complete record, also of those left out for a date-time
        // out of range.
        std::uint64_t highestIdx = 0;
        // Where the first incomplete record starts (a length running past the end of the file);
        // nothing when the bytes ended cleanly after the last record.
        std::optional<std::size_t> damagedAt;
    };

    static void AppendRecord(std::string& out, const SocketHttpCacheRecord& record);
    static std::string Encode(const SocketHttpCacheRecord& record);
    // Never fails: what follows a damaged record cannot be told apart from noise, so reading stops
    // there and keeps the records before it.
    static ReadResult Read(std::string_view bytes);

    // The 64-bit binary form of a date-time: UTC kind, or MAX_TICKS (kind unspecified) from
    // MAX_DATE_TIME on; instants before the year 1 are written as its first tick.
    static std::int64_t ToBinary(engine::DateTime instant);
    // Any kind is read as UTC ticks; nothing for ticks past MAX_TICKS.
    static std::optional<engine::DateTime> FromBinary(std::int64_t binary);
};

} // namespace vorlApp::core::caching
