/*
 * Turns a JSON text into tokens in one forward pass, checking the grammar, the UTF-8 and the
 * number forms while it moves. Next() is driven by what may come next, held in _expect, and by a
 * stack of open containers: each token read sets the expectation for the following call, so
 * nesting costs no recursion. Strings go through a fast scan that leaves the text in the input and
 * switch to a buffer only at the first backslash. The helpers that read a single value return
 * false on bad input, and their callers turn that into a failure that lasts for the rest of the
 * reader's life.
 */
#include "engine/codec/JsonTokenReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using Token = JsonTokenReader::Token;

constexpr unsigned char BOM[] = {0xEF, 0xBB, 0xBF};

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first byte from `p` that a text cannot simply take over: the closing quote, a backslash, a
// control character or the first byte of a multi-byte UTF-8 sequence.
const char* FindSpecial(const char* p, const char* end)
{
#if defined(__SSE2__)
    // The vector loop and the byte loop below test for the same bytes, so a change to the set of
    // special bytes has to be made in both.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // Signed bytes: below 0x20 are the control characters and, as negative numbers, 0x80-0xFF.
    const __m128i space = _mm_set1_epi8(0x20);
    // A load reads 16 bytes, so it runs only while that many are left; the shorter tail goes to
    // the byte loop.
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
            _mm_cmplt_epi8(chunk, space));
        // Bit i of the mask stands for byte i, so the lowest set bit is the first special byte:
        // for a chunk starting with abc" the lowest set bit is 3 and the result is p + 3.
        if (const int mask = _mm_movemask_epi8(special))
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
            return p;
    }
    return end;
}

// The length of the well-formed UTF-8 sequence at `p` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0.
std::size_t Utf8Length(const char* p, const char* end)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    const std::size_t left = std::size_t(end - p);
    // The index is checked before the byte is read, so a sequence cut off by the end of the text
    // gives 0. The bounds narrow the second byte where the first one alone does not rule out a bad
    // code point.
    auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < left && s[i] >= low && s[i] <= high;
    };
    const unsigned char first = s[0];
    if (first >= 0xC2 && first <= 0xDF)
        return continuation(1) ? 2 : 0;
    // E0 80 80 would spell U+0000 in three bytes, so the second byte starts at A0 here.
    if (first == 0xE0)
        return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if ((first >= 0xE1 && first <= 0xEC) || first == 0xEE || first == 0xEF)
        return continuation(1) && continuation(2) ? 3 : 0;
    // ED A0 80 would be the surrogate U+D800, so the second byte stops at 9F.
    if (first == 0xED)
        return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (first == 0xF0)
        return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (first >= 0xF1 && first <= 0xF3)
        return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    // F4 90 80 80 would be U+110000, so the second byte stops at 8F.
    if (first == 0xF4)
        return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Four hexadecimal digits at `p`, or -1.
int Hex4(const char* p, const char* end)
{
    if (end - p < 4)
        return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        // Shifts the earlier digits up by one place: 00e9 gives 0, 0, 14 and then 14 * 16 + 9 =
        // 233.
        value = value * 16 + digit;
    }
    return value;
}

// Expects a code point that is no surrogate and at most U+10FFFF; ReadEscapedString makes sure of
// both. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t codepoint)
{
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

} // namespace

// Keeps pointers into the text and no copy, so the text must outlive the reader.
JsonTokenReader::JsonTokenReader(std::string_view text)
    : _begin(text.data())
    , _p(text.data())
    , _end(text.data() + text.size())
{
    // Only _p moves past the mark. Offsets still count from _begin, so the first token of such a
    // text starts at 3 or later.
    if (text.size() >= 3 && std::memcmp(text.data(), BOM, 3) == 0)
        _p += 3;
}

bool JsonTokenReader::Accepts(std::string_view text)
{
    JsonTokenReader reader(text);
    // Texts are still checked in full, but those with escapes are not copied into the buffer.
    reader._keepTexts = false;
    for (;;) {
        const Token token = reader.Next();
        if (token == Token::End)
            return true;
        if (token == Token::Error)
            return false;
    }
}

JsonTokenReader::Token JsonTokenReader::Next()
{
    if (_failed)
        return Token::Error;
    // Goes round again only after a comma, which is no token of its own; _tokenStart is then set
    // anew, so it points at the key or value and not at the comma.
    for (;;) {
        SkipBlanks();
        _tokenStart = std::size_t(_p - _begin);
        switch (_expect) {
        case Expect::Nothing:
            // As in nlohmann's reader, a zero byte where a token would start ends the text.
            return _p == _end || *_p == '\0' ? Token::End : Fail();
        case Expect::CommaOrEnd: {
            if (_p == _end)
                return Fail();
            // _open cannot be empty here: this state is set only while a container is open.
            const bool object = _open.back() != 0;
            if (*_p == ',') {
                ++_p;
                // Key and Value, unlike the First... states, do not take a closing bracket, which
                // is how [1,] and {"a":1,} are refused.
                _expect = object ? Expect::Key : Expect::Value;
                continue;
            }
            if (*_p == (object ? '}' : ']')) {
                ++_p;
                return Close(object ? Token::EndObject : Token::EndArray);
            }
            return Fail();
        }
        case Expect::FirstKeyOrEnd:
            if (_p != _end && *_p == '}') {
                ++_p;
                return Close(Token::EndObject);
            }
            [[fallthrough]];
        case Expect::Key:
            if (_p == _end || *_p != '"' || !ReadString())
                return Fail();
            // The colon is consumed together with the key, so the next call starts directly at the
            // value.
            SkipBlanks();
            if (_p == _end || *_p != ':')
                return Fail();
            ++_p;
            _expect = Expect::Value;
            return Token::Key;
        case Expect::FirstValueOrEnd:
            if (_p != _end && *_p == ']') {
                ++_p;
                return Close(Token::EndArray);
            }
            [[fallthrough]];
        case Expect::Value:
            return ReadValue();
        }
    }
}

bool JsonTokenReader::SkipValue(Token first)
{
    // A scalar was read whole by Next(), so nothing is left to skip.
    if (first != Token::BeginObject && first != Token::BeginArray)
        return first != Token::Error && first != Token::End && first != Token::Key;
    return SkipRest();
}

bool JsonTokenReader::SkipRest()
{
    // Needs an open container. The begin token has already been counted: in [[1],2] the depth is 1
    // after the first bracket, the inner end brings it back to 1 and reading goes on, and the
    // outer end brings it to 0 and stops.
    const std::size_t depth = Depth();
    for (;;) {
        const Token token = Next();
        if (token == Token::Error)
            return false;
        if ((token == Token::EndObject || token == Token::EndArray) && Depth() < depth)
            return true;
    }
}

JsonTokenReader::Token JsonTokenReader::Fail()
{
    _failed = true;
    return Token::Error;
}

JsonTokenReader::Token JsonTokenReader::ReadValue()
{
    if (_p == _end)
        return Fail();
    switch (*_p) {
    case '{':
        ++_p;
        return Open(Token::BeginObject, true);
    case '[':
        ++_p;
        return Open(Token::BeginArray, false);
    case '"':
        return ReadString() ? AfterScalar(Token::String) : Fail();
    case 't':
        return ReadLiteral("true") ? AfterScalar(Token::True) : Fail();
    case 'f':
        return ReadLiteral("false") ? AfterScalar(Token::False) : Fail();
    case 'n':
        return ReadLiteral("null") ? AfterScalar(Token::Null) : Fail();
    // Everything else is tried as a number, and ReadNumber refuses what does not start with a
    // minus sign or a digit, a stray bracket or comma included.
    default: {
        Token token = Token::Error;
        return ReadNumber(token) ? AfterScalar(token) : Fail();
    }
    }
}

JsonTokenReader::Token JsonTokenReader::Open(Token token, bool object)
{
    _open.push_back(object ? 1 : 0);
    // Never lowered by Close, so it holds the peak and not the current depth.
    _maxDepth = std::max(_maxDepth, _open.size());
    _expect = object ? Expect::FirstKeyOrEnd : Expect::FirstValueOrEnd;
    return token;
}

JsonTokenReader::Token JsonTokenReader::Close(Token token)
{
    // Popped before the token is returned, so Depth() after an end token is already that of the
    // surrounding container.
    _open.pop_back();
    _expect = _open.empty() ? Expect::Nothing : Expect::CommaOrEnd;
    return token;
}

JsonTokenReader::Token JsonTokenReader::AfterScalar(Token token)
{
    _expect = _open.empty() ? Expect::Nothing : Expect::CommaOrEnd;
    return token;
}

void JsonTokenReader::SkipBlanks()
{
    while (_p != _end && IsBlank(*_p))
        ++_p;
}

bool JsonTokenReader::ReadLiteral(std::string_view literal)
{
    // The length is compared first so that memcmp stays inside the input. What follows the word is
    // not looked at: in truex the literal is read and the next call fails at the x.
    if (std::size_t(_end - _p) < literal.size() || std::memcmp(_p, literal.data(), literal.size()) != 0)
        return false;
    _p += literal.size();
    return true;
}

// Expects _p on the opening quote and moves it only on success.
bool JsonTokenReader::ReadString()
{
    const char* quote = _p;
    const char* p = _p + 1;
    for (;;) {
        p = FindSpecial(p, _end);
        if (p == _end)
            return false;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            _text = std::string_view(quote + 1, std::size_t(p - quote - 1));
            _textIsInput = true;
            _p = p + 1;
            return true;
        }
        // The bytes up to here are already checked, so the slow path takes them over as they are
        // and goes on at the backslash.
        if (c == '\\')
            return ReadEscapedString(quote, p);
        if (c < 0x20)
            return false;
        const std::size_t length = Utf8Length(p, _end);
        if (length == 0)
            return false;
        p += length;
    }
}

// The slow road of a text with escapes: the text is built in _buffer from `from` on, unless the
// reader only checks the text (Accepts).
bool JsonTokenReader::ReadEscapedString(const char* quote, const char* from)
{
    // Overwrites the text of the previous escaped string, which is why a view from Text() into the
    // buffer does not survive the next call.
    if (_keepTexts)
        _buffer.assign(quote + 1, from);
    const char* p = from;
    for (;;) {
        const char* special = FindSpecial(p, _end);
        if (_keepTexts)
            _buffer.append(p, special);
        p = special;
        if (p == _end)
            return false;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            _text = _buffer;
            _textIsInput = false;
            _p = p + 1;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(p, _end);
            if (length == 0)
                return false;
            if (_keepTexts)
                _buffer.append(p, length);
            p += length;
            continue;
        }
        // A backslash.
        if (_end - p < 2)
            return false;
        const char escaped = p[1];
        p += 2;
        char plain = 0;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            plain = escaped;
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            const int unit = Hex4(p, _end);
            if (unit < 0)
                return false;
            p += 4;
            std::uint32_t codepoint = std::uint32_t(unit);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                // A high surrogate needs its low one right behind it.
                if (_end - p < 2 || p[0] != '\\' || p[1] != 'u')
                    return false;
                const int low = Hex4(p + 2, _end);
                // Hex4's -1 for bad digits is below the range too, so one test covers both faults.
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
                p += 6;
                // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = U+1F600.
                codepoint = 0x10000 + ((std::uint32_t(unit) - 0xD800) << 10) + (std::uint32_t(low) - 0xDC00);
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                return false;
            }
            if (_keepTexts)
                AppendUtf8(_buffer, codepoint);
            continue;
        }
        default:
            return false;
        }
        if (_keepTexts)
            _buffer += plain;
    }
}

bool JsonTokenReader::ReadNumber(Token& token)
{
    const char* start = _p;
    const char* p = _p;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    if (p == _end || !IsDigit(*p))
        return false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    // A leading zero ends the integer part. In 012 the token is 0, and the next call fails at the
    // 1.
    if (*p == '0') {
        ++p;
    } else {
        for (; p != _end && IsDigit(*p); ++p) {
            // Once set, overflow stops the arithmetic, while the loop still runs to the end of the
            // digits. 18446744073709551615 fits; one more overflows and is read as a double.
            overflow = overflow || __builtin_mul_overflow(magnitude, 10u, &magnitude)
                || __builtin_add_overflow(magnitude, std::uint64_t(*p - '0'), &magnitude);
        }
    }
    bool fraction = false;
    if (p != _end && *p == '.') {
        ++p;
        if (p == _end || !IsDigit(*p))
            return false;
        while (p != _end && IsDigit(*p))
            ++p;
        fraction = true;
    }
    if (p != _end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != _end && (*p == '+' || *p == '-'))
            ++p;
        if (p == _end || !IsDigit(*p))
            return false;
        while (p != _end && IsDigit(*p))
            ++p;
        fraction = true;
    }
    _p = p;
    if (!fraction && !overflow) {
        // 2^63, the size of the smallest signed value, which is one more than the largest positive
        // one.
        constexpr std::uint64_t MIN_MAGNITUDE = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
        if (!negative) {
            _unsigned = magnitude;
            token = Token::Unsigned;
            return true;
        }
        if (magnitude <= MIN_MAGNITUDE) {
            // The smallest value is picked directly because its magnitude has no positive
            // std::int64_t to negate. -9223372036854775809 passes neither test and becomes a
            // double.
            _integer = magnitude == MIN_MAGNITUDE ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(magnitude);
            token = Token::Integer;
            return true;
        }
    }
    // A fraction, an exponent or an integer beyond 64 bits: a double, as the C library reads it.
    auto [end, error] = std::from_chars(start, p, _float);
    if (error == std::errc::result_out_of_range) {
        // Below the smallest double it is zero or subnormal; above the largest it does not read.
        const std::string copy(start, p);
        // strtod needs a terminating zero, which a view into the input does not promise, hence the
        // copy.
        _float = std::strtod(copy.c_str(), nullptr);
        error = std::errc();
        end = p;
    }
    // Requires the whole number to be consumed and finite: 1e400 comes back from strtod as
    // infinity and fails, while 1e-400 comes back as zero and is accepted.
    if (error != std::errc() || end != p || !std::isfinite(_float))
        return false;
    token = Token::Float;
    return true;
}

} // namespace engine
