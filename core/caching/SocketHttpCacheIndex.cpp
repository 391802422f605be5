/*
 * Writes and reads the index's records as raw bytes. On the way out, AppendRecord strings the
 * fields together through PutText and PutU64, with ToBinary turning instants into ticks. On the
 * way in, Read drives a Reader over the whole file, which checks each field against the bytes
 * left, and FromBinary turns ticks back into instants. The two sides share no description of the
 * layout, so a change to a field's order or width must be made in both.
 */
#include "core/caching/SocketHttpCacheIndex.h"

#include <algorithm>
#include <limits>

namespace vorlApp::core::caching {
namespace {

// Bit 62 alone puts 1 into the two-bit kind field. One less than that is a mask of bits 0 to 61,
// which strips the kind again.
constexpr std::uint64_t KIND_UTC = std::uint64_t(1) << 62;
constexpr std::uint64_t TICKS_MASK = KIND_UTC - 1;
// A text's length is a 32-bit signed number: at most five groups of 7 bits.
constexpr int MAX_LENGTH_BYTES = 5;

void PutU64(std::string& out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, std::string_view text)
{
    auto length = static_cast<std::uint64_t>(text.size());
    // Length 300 becomes AC 02: its low seven bits, 2C, with the high bit set, then 300 >> 7 = 2.
    // Length 0 skips the loop and is written as a single zero byte.
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out.append(text);
}

// Reads from a view of the file and tells whether the bytes held what was asked for.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    std::size_t Position() const { return _pos; }
    bool AtEnd() const { return _pos == _bytes.size(); }

    bool U64(std::uint64_t& out)
    {
        // Compares with the bytes left instead of adding to _pos; since _pos never passes the end,
        // the subtraction cannot wrap.
        if (_bytes.size() - _pos < 8)
            return false;
        out = 0;
        // Without the cast through unsigned char, a byte of 0x80 or more could be sign-extended
        // and overwrite the higher bits.
        for (int i = 0; i < 8; ++i)
            out |= std::uint64_t(static_cast<unsigned char>(_bytes[_pos + i])) << (8 * i);
        _pos += 8;
        return true;
    }

    bool Text(std::string& out)
    {
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            // Five groups can carry 35 bits, so a length that passes here may still exceed the
            // 32-bit limit checked below.
            if (i == MAX_LENGTH_BYTES || _pos == _bytes.size())
                return false;
            const auto byte = static_cast<unsigned char>(_bytes[_pos++]);
            length |= std::uint64_t(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0)
                break;
        }
        // Checked against what is left of the file before anything is allocated.
        if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            || length > _bytes.size() - _pos)
            return false;
        out.assign(_bytes.substr(_pos, static_cast<std::size_t>(length)));
        _pos += static_cast<std::size_t>(length);
        return true;
    }

private:
    std::string_view _bytes;
    std::size_t _pos = 0;
};

} // namespace

std::int64_t SocketHttpCacheIndex::ToBinary(engine::DateTime instant)
{
    // Returned without the kind bit. The ordinary path would give nine ticks less than MAX_TICKS,
    // because microseconds cannot express the last digit, and FromBinary would then miss the exact
    // match.
    if (instant >= MAX_DATE_TIME)
        return MAX_TICKS;
    constexpr std::int64_t FIRST_MICROS = -UNIX_EPOCH_TICKS / 10; // 0001-01-01 00:00:00
    // The clamp keeps the tick count at zero or above; a negative one would have its top bits set
    // and spoil the kind field.
    const std::int64_t micros = std::max(instant.time_since_epoch().count(), FIRST_MICROS);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(micros * 10 + UNIX_EPOCH_TICKS) | KIND_UTC);
}

std::optional<engine::DateTime> SocketHttpCacheIndex::FromBinary(std::int64_t binary)
{
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TICKS_MASK);
    if (ticks > MAX_TICKS)
        return std::nullopt;
    if (ticks == MAX_TICKS)
        return MAX_DATE_TIME;
    const std::int64_t sinceEpoch = ticks - UNIX_EPOCH_TICKS;
    // Floor division, so that instants before 1970 do not round towards it.
    std::int64_t micros = sinceEpoch / 10;
    // For -15 ticks the division gives -1 with remainder -5, so this step makes it -2; -20 divides
    // evenly and stays -2.
    if (sinceEpoch % 10 < 0)
        --micros;
    return engine::DateTime(engine::TimeSpan(micros));
}

void SocketHttpCacheIndex::AppendRecord(std::string& out, const SocketHttpCacheRecord& record)
{
    PutText(out, record.identifier);
    PutU64(out, record.cacheIdx);
    PutU64(out, static_cast<std::uint64_t>(ToBinary(record.lastAccess)));
    PutText(out, record.etag);
    PutU64(out, static_cast<std::uint64_t>(ToBinary(record.expires)));
}

std::string SocketHttpCacheIndex::Encode(const SocketHttpCacheRecord& record)
{
    std::string out;
    AppendRecord(out, record);
    return out;
}

SocketHttpCacheIndex::ReadResult SocketHttpCacheIndex::Read(std::string_view bytes)
{
    ReadResult result;
    Reader reader(bytes);
    while (!reader.AtEnd()) {
        const std::size_t start = reader.Position();
        SocketHttpCacheRecord record;
        std::uint64_t storedAt = 0, expires = 0;
        // The fields are read in the order AppendRecord writes them, and the first failure stops
        // the chain. The start was saved beforehand because a failed read can leave the reader in
        // the middle of a record.
        if (!reader.Text(record.identifier) || !reader.U64(record.cacheIdx) || !reader.U64(storedAt)
            || !reader.Text(record.etag) || !reader.U64(expires)) {
            result.damagedAt = start;
            break;
        }
        result.highestIdx = std::max(result.highestIdx, record.cacheIdx);
        auto lastAccess = FromBinary(static_cast<std::int64_t>(storedAt));
        auto expiry = FromBinary(static_cast<std::int64_t>(expires));
        // The record's bytes were complete, so the reader already stands at the next one and only
        // this record is skipped.
        if (!lastAccess || !expiry)
            continue;
        record.lastAccess = *lastAccess;
        record.expires = *expiry;
        result.records.push_back(std::move(record));
    }
    return result;
}

} // namespace vorlApp::core::caching
