#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads a JSON text token by token, checking it as it goes, without building a value: the
// reader under ParseJson and under the decoders that read straight from the text. It accepts
// exactly what nlohmann's parser accepts (RFC 8259, one value, blanks around it, a leading UTF-8
// byte order mark, and whatever follows a zero byte behind the value; texts checked as UTF-8,
// escapes and surrogate pairs included) and reads numbers
// into the same kinds and values: an integer without sign is unsigned, one with a minus sign is
// signed, and either one outside 64 bits, like any number with a fraction or an exponent, is a
// double. There is no limit on nesting.
//
// The first fault ends the reading: Next() returns Error from then on. The reader does not say
// what the fault was; ParseJson asks nlohmann's parser for the message.
class JsonTokenReader {
public:
    enum class Token : std::uint8_t {
        BeginObject,
        EndObject,
        BeginArray,
        EndArray,
        // A member's name; the value's tokens follow.
        Key,
        String,
        // Number kinds as nlohmann keeps them.
        Integer,
        Unsigned,
        Float,
        True,
        False,
        Null,
        // After the one value and the blanks behind it.
        End,
        Error,
    };

    explicit JsonTokenReader(std::string_view text);

    // Whether the text is one JSON value, as nlohmann::json::accept has it.
    static bool Accepts(std::string_view text);

    Token Next();

    // Key and String: the text with its escapes resolved. It stays valid until the next call of
    // Next() when the text had escapes (it is then kept in the reader), else as long as the input.
    std::string_view Text() const { return _text; }
    // Whether Text() points into the input (no escapes).
    bool TextIsInput() const { return _textIsInput; }
    std::int64_t Integer() const { return _integer; }
    std::uint64_t Unsigned() const { return _unsigned; }
    double Float() const { return _float; }

    // Byte offsets into the input: where the last token began and just behind where it ended (a
    // key's end is behind its colon). The text of a value from its first token's start to its last
    // token's end is the value as it stands in the input.
    std::size_t TokenStart() const { return _tokenStart; }
    std::size_t TokenEnd() const { return std::size_t(_p - _begin); }
    std::string_view Input() const { return {_begin, std::size_t(_end - _begin)}; }
    // The containers open around the next token.
    std::size_t Depth() const { return _open.size(); }
    // The deepest nesting met so far: what ParseJson would refuse (MAX_JSON_DEPTH), a reader that
    // skips values has not refused.
    std::size_t MaxDepth() const { return _maxDepth; }

    // Called after the first token of a value: reads the rest of it (nothing for a scalar, up to
    // the matching end for a container). False at a fault.
    bool SkipValue(Token first);
    // Reads up to and including the end of the innermost open container. False at a fault.
    bool SkipRest();
    // Whether a fault was met.
    bool Failed() const { return _failed; }

private:
    enum class Expect : std::uint8_t { Value, FirstValueOrEnd, Key, FirstKeyOrEnd, CommaOrEnd, Nothing };

    Token Fail();
    Token ReadValue();
    Token Open(Token token, bool object);
    Token Close(Token token);
    Token AfterScalar(Token token);
    bool ReadString();
    bool ReadEscapedString(const char* quote, const char* from);
    bool ReadNumber(Token& token);
    bool ReadLiteral(std::string_view literal);
    void SkipBlanks();

    const char* _begin;
    const char* _p;
    const char* _end;
    Expect _expect = Expect::Value;
    bool _failed = false;
    bool _textIsInput = true;
    // False when texts with escapes are only checked, not built (Accepts).
    bool _keepTexts = true;
    // One entry per open container: 1 for an object.
    std::vector<std::uint8_t> _open;
    std::size_t _maxDepth = 0;
    std::size_t _tokenStart = 0;
    std::string_view _text;
    std::string _buffer;
    std::int64_t _integer = 0;
    std::uint64_t _unsigned = 0;
    double _float = 0;
};

} // namespace engine
