#include "engine/codec/Gzip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

namespace engine {
namespace {

// 15 window bits, +32: recognise a gzip or a zlib header; +16: write a gzip header.
constexpr int AUTO_HEADER = 15 + 32;
constexpr int GZIP_HEADER = 15 + 16;
constexpr std::size_t MIN_BUFFER = 16384;
// No deflate stream inflates to more than about 1032 times its size.
constexpr std::size_t MAX_RATIO = 1032;

// How large the inflated data says it is: a gzip stream ends with the length of its last member
// (modulo 2^32). A hint only, for the first buffer; it is checked by nothing but the inflating.
std::size_t SizeHint(std::string_view compressed)
{
    if (compressed.size() < 18 || static_cast<unsigned char>(compressed[0]) != 0x1F
        || static_cast<unsigned char>(compressed[1]) != 0x8B)
        return std::max(compressed.size(), MIN_BUFFER);
    const auto* tail = reinterpret_cast<const unsigned char*>(compressed.data() + compressed.size() - 4);
    const std::size_t stated = tail[0] | (tail[1] << 8) | (tail[2] << 16) | (std::size_t(tail[3]) << 24);
    return std::min(stated + 1, compressed.size() * MAX_RATIO);
}
// zlib counts in 32-bit units; longer inputs are fed in slices.
constexpr std::size_t MAX_SLICE = std::numeric_limits<uInt>::max();

class Inflater {
public:
    Inflater()
    {
        if (inflateInit2(&_stream, AUTO_HEADER) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream* operator->() { return &_stream; }
    z_stream* get() { return &_stream; }

private:
    z_stream _stream{};
};

} // namespace

Expected<std::string> GzipInflate(std::string_view compressed, std::size_t maxOutput)
{
    if (compressed.empty())
        return Unexpected("gzip: no data");
    // One stream per thread, reset for every text: setting a stream up costs more than inflating
    // a small answer.
    thread_local Inflater inflater;
    if (inflateReset(inflater.get()) != Z_OK)
        return Unexpected("gzip: cannot start inflating");
    // NOTE: the input and output fields are the caller's, and a text that failed left them set.
    inflater->next_in = nullptr;
    inflater->avail_in = 0;
    // One byte more than allowed shows that the data goes past the limit.
    const std::size_t bufferLimit = maxOutput < std::numeric_limits<std::size_t>::max() ? maxOutput + 1 : maxOutput;
    std::string out;
    out.resize(std::min(SizeHint(compressed), bufferLimit));
    std::size_t produced = 0;
    std::size_t consumed = 0;

    for (;;) {
        if (inflater->avail_in == 0 && consumed < compressed.size()) {
            const std::size_t slice = std::min(compressed.size() - consumed, MAX_SLICE);
            inflater->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data() + consumed));
            inflater->avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        if (produced == out.size()) {
            if (out.size() > maxOutput)
                return Unexpected(fmt::format("gzip: inflated data passes the limit of {} bytes", maxOutput));
            out.resize(std::min(std::max(out.size() * 2, MIN_BUFFER), bufferLimit));
        }
        const std::size_t room = std::min(out.size() - produced, MAX_SLICE);
        inflater->next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        inflater->avail_out = static_cast<uInt>(room);

        // With all input given, Z_FINISH lets zlib skip its window when the output fits.
        const int result = inflate(inflater.get(), consumed == compressed.size() ? Z_FINISH : Z_NO_FLUSH);
        produced += room - inflater->avail_out;
        if (produced > maxOutput)
            return Unexpected(fmt::format("gzip: inflated data passes the limit of {} bytes", maxOutput));

        if (result == Z_STREAM_END) {
            const std::size_t left = inflater->avail_in + (compressed.size() - consumed);
            if (left == 0)
                break;
            // Another member follows only if it starts with the gzip magic bytes.
            const auto* next = reinterpret_cast<const unsigned char*>(compressed.data() + compressed.size() - left);
            if (left < 2 || next[0] != 0x1F || next[1] != 0x8B)
                return Unexpected("gzip: unexpected bytes after the compressed data");
            if (inflateReset(inflater.get()) != Z_OK)
                return Unexpected("gzip: cannot read the next member");
            continue;
        }
        if (result == Z_BUF_ERROR) {
            // No progress: either all input is used up before the end (truncated), or the output
            // buffer is full and will grow on the next round.
            if (inflater->avail_in == 0 && consumed == compressed.size())
                return Unexpected("gzip: the compressed data ends too early");
            continue;
        }
        if (result != Z_OK) {
            const char* message = inflater->msg ? inflater->msg : zError(result);
            return Unexpected(fmt::format("gzip: damaged data ({})", message));
        }
        if (inflater->avail_in == 0 && consumed == compressed.size() && inflater->avail_out != 0)
            return Unexpected("gzip: the compressed data ends too early");
    }
    out.resize(produced);
    return out;
}

std::string GzipDeflate(std::string_view data, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GZIP_HEADER, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::invalid_argument(fmt::format("gzip: compression level {}", level));
    std::string out;
    out.resize(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    std::size_t produced = 0, consumed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0 && consumed < data.size()) {
            const std::size_t slice = std::min(data.size() - consumed, MAX_SLICE);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
            stream.avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        if (produced == out.size())
            out.resize(out.size() * 2);
        const std::size_t room = std::min(out.size() - produced, MAX_SLICE);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = static_cast<uInt>(room);
        result = deflate(&stream, consumed == data.size() && stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (result == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("gzip: compression failed");
        }
    }
    deflateEnd(&stream);
    out.resize(produced);
    return out;
}

} // namespace engine
