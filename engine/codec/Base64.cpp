#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t INVALID = 0xFF;
constexpr std::uint8_t PAD = 0xFE;
constexpr std::uint8_t SKIP = 0xFD;

constexpr std::array<std::uint8_t, 256> DecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = INVALID;
    for (std::uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = i;
    table['='] = PAD;
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        table[c] = SKIP;
    return table;
}

constexpr auto DECODE = DecodeTable();

// The four places of a group as shifted bits of its three bytes; a character outside the alphabet
// (padding, blanks included) sets NOT_IN_ALPHABET in any place.
constexpr std::uint32_t NOT_IN_ALPHABET = 0x01000000;

constexpr std::array<std::uint32_t, 256> PlaceTable(int shift)
{
    std::array<std::uint32_t, 256> table{};
    for (std::size_t c = 0; c < 256; ++c)
        table[c] = DECODE[c] < 64 ? std::uint32_t(DECODE[c]) << shift : NOT_IN_ALPHABET;
    return table;
}

constexpr auto DECODE_0 = PlaceTable(18);
constexpr auto DECODE_1 = PlaceTable(12);
constexpr auto DECODE_2 = PlaceTable(6);
constexpr auto DECODE_3 = PlaceTable(0);

// Room the vector loop may write past the bytes it decodes.
constexpr std::size_t VECTOR_SLACK = 8;

#if defined(__x86_64__)
// 32 characters at a time with AVX2 (W. Mula and D. Lemire, "Faster Base64 Encoding and Decoding
// Using AVX2 Instructions", 2018): each character's two nibbles look up whether it is in the
// alphabet and what to add to it for its 6-bit value; the values are then packed into 24 bytes.
// Stops before the first 32 that hold anything else; returns how many characters it took.
__attribute__((target("avx2"))) std::size_t DecodeVectors(const unsigned char* in, std::size_t size, unsigned char* out)
{
    const __m256i lutLow = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
        0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i lutHigh = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
        0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65,
        -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i mask2F = _mm256_set1_epi8(0x2F);
    const __m256i pack = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4, 10, 9,
        8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, -1, -1);
    std::size_t taken = 0;
    while (size - taken >= 32) {
        const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + taken));
        const __m256i highNibbles = _mm256_and_si256(_mm256_srli_epi32(text, 4), mask2F);
        const __m256i lowNibbles = _mm256_and_si256(text, mask2F);
        const __m256i high = _mm256_shuffle_epi8(lutHigh, highNibbles);
        const __m256i low = _mm256_shuffle_epi8(lutLow, lowNibbles);
        if (!_mm256_testz_si256(low, high))
            break;
        const __m256i is2F = _mm256_cmpeq_epi8(text, mask2F);
        const __m256i roll = _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(is2F, highNibbles));
        const __m256i values = _mm256_add_epi8(text, roll);
        const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, pack), lanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
        out += 24;
        taken += 32;
    }
    return taken;
}

bool HasVectors()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

std::string Base64Encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += ALPHABET[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = in[i] << 16;
        if (rest == 2)
            v |= in[i + 1] << 8;
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += rest == 2 ? ALPHABET[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Expected<std::string> Base64Decode(std::string_view text)
{
    std::string out(text.size() / 4 * 3 + 3 + VECTOR_SLACK, '\0');
    auto* write = reinterpret_cast<unsigned char*>(out.data());
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;

#if defined(__x86_64__)
    if (HasVectors()) {
        i = DecodeVectors(in, size, write);
        write += i / 4 * 3;
    }
#endif

    // Whole groups of four alphabet characters, the body of every text; the loop below takes over
    // at the first group with anything else (padding, a line break, a fault).
    while (i + 4 <= size) {
        const std::uint32_t v = DECODE_0[in[i]] | DECODE_1[in[i + 1]] | DECODE_2[in[i + 2]] | DECODE_3[in[i + 3]];
        if (v & NOT_IN_ALPHABET)
            break;
        write[0] = static_cast<unsigned char>(v >> 16);
        write[1] = static_cast<unsigned char>(v >> 8);
        write[2] = static_cast<unsigned char>(v);
        write += 3;
        i += 4;
    }

    std::uint8_t quad[4];
    std::size_t filled = 0;
    std::size_t padding = 0;
    bool finished = false; // a padded group ends the data

    for (; i < size; ++i) {
        const std::uint8_t value = DECODE[in[i]];
        if (value == SKIP)
            continue;
        if (value == INVALID)
            return Unexpected("base64: a character outside the alphabet");
        if (finished)
            return Unexpected("base64: data after the padding");
        if (value == PAD) {
            // Padding may only fill the last one or two places of a group.
            if (filled < 2)
                return Unexpected("base64: misplaced padding");
            ++padding;
            quad[filled++] = 0;
        } else {
            if (padding > 0)
                return Unexpected("base64: misplaced padding");
            quad[filled++] = value;
        }
        if (filled == 4) {
            const std::uint32_t v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            *write++ = static_cast<unsigned char>((v >> 16) & 0xFF);
            if (padding < 2)
                *write++ = static_cast<unsigned char>((v >> 8) & 0xFF);
            if (padding < 1)
                *write++ = static_cast<unsigned char>(v & 0xFF);
            finished = padding > 0;
            filled = 0;
        }
    }
    if (filled != 0)
        return Unexpected("base64: the length is not a multiple of four");
    out.resize(std::size_t(write - reinterpret_cast<unsigned char*>(out.data())));
    return out;
}

} // namespace engine
