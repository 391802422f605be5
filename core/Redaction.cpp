#include "core/Redaction.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"

namespace vorlApp::core {
namespace {

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// JSON quotes at a nesting level: level 0 is '"', level 1 (a JSON text inside a JSON string) is
// '\"', level 2 is '\\\"', and so on: 2^level - 1 backslashes, then the quote.
std::string QuoteAt(int level)
{
    return std::string((std::size_t(1) << level) - 1, '\\') + '"';
}

// One character of a JSON string at the given level: its length in the text and whether it is
// a backslash or a quote as seen at level 0 after unescaping `level` times.
struct LevelChar {
    std::size_t length;
    char decoded;
};

std::optional<LevelChar> ReadChar(std::string_view text, std::size_t pos, int level)
{
    if (pos >= text.size())
        return std::nullopt;
    if (level == 0)
        return LevelChar{1, text[pos]};
    auto first = ReadChar(text, pos, level - 1);
    if (!first)
        return std::nullopt;
    if (first->decoded != '\\')
        return first;
    auto second = ReadChar(text, pos + first->length, level - 1);
    if (!second)
        return std::nullopt;
    return LevelChar{first->length + second->length, second->decoded};
}

// The end of a JSON string value that starts (after its opening quote) at `pos`: the position of
// its closing quote, or the end of the text when it is cut off.
std::size_t StringEnd(std::string_view text, std::size_t pos, int level)
{
    while (pos < text.size()) {
        auto c = ReadChar(text, pos, level);
        if (!c)
            return text.size();
        if (c->decoded == '"')
            return pos;
        if (c->decoded == '\\') {
            auto escaped = ReadChar(text, pos + c->length, level);
            pos += c->length + (escaped ? escaped->length : 0);
            continue;
        }
        pos += c->length;
    }
    return text.size();
}

// The level of the quote that ends just before `pos`, if one does.
std::optional<int> QuoteLevelBefore(std::string_view text, std::size_t pos)
{
    if (pos == 0 || text[pos - 1] != '"')
        return std::nullopt;
    std::size_t backslashes = 0;
    while (backslashes + 1 < pos && text[pos - 2 - backslashes] == '\\')
        ++backslashes;
    // 0, 1, 3, 7 backslashes are the levels 0 to 3; other counts escape a backslash before a
    // quote that ends a string, which is no member name.
    for (int level = 0; level < 8; ++level)
        if (backslashes == (std::size_t(1) << level) - 1)
            return level;
    return std::nullopt;
}

// Tries the JSON member form at a name found at [start, end): returns the range of the value to
// replace and what it becomes.
bool RedactJsonMember(std::string_view text, std::size_t start, std::size_t end, std::string& out, std::size_t& resume)
{
    auto level = QuoteLevelBefore(text, start);
    if (!level)
        return false;
    const std::string quote = QuoteAt(*level);
    if (text.substr(end, quote.size()) != quote)
        return false;
    std::size_t pos = end + quote.size();
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    if (pos >= text.size() || text[pos] != ':')
        return false;
    ++pos;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    if (text.substr(pos, quote.size()) == quote) {
        std::size_t valueStart = pos + quote.size();
        std::size_t valueEnd = StringEnd(text, valueStart, *level);
        out.append(text.substr(end, valueStart - end));
        out.append(Redaction::REDACTED);
        resume = valueEnd;
        return true;
    }
    // A number, true, false or null: up to the next delimiter.
    std::size_t valueEnd = pos;
    while (valueEnd < text.size() && !IsBlank(text[valueEnd]) && text[valueEnd] != ',' && text[valueEnd] != '}'
           && text[valueEnd] != ']' && text[valueEnd] != '\\' && text[valueEnd] != '"')
        ++valueEnd;
    if (valueEnd == pos || text.substr(pos, valueEnd - pos) == "null")
        return false;
    out.append(text.substr(end, pos - end));
    out.append(Redaction::REDACTED);
    resume = valueEnd;
    return true;
}

bool RedactPair(std::string_view text, std::size_t start, std::size_t end, std::string& out, std::size_t& resume)
{
    if (end >= text.size() || text[end] != '=')
        return false;
    if (start > 0 && (IsNameChar(text[start - 1]) || text[start - 1] == '.' || text[start - 1] == '-'))
        return false;
    std::size_t valueEnd = end + 1;
    while (valueEnd < text.size() && !IsBlank(text[valueEnd]) && text[valueEnd] != '&')
        ++valueEnd;
    out.append("=");
    out.append(Redaction::REDACTED);
    resume = valueEnd;
    return true;
}

// The user information of an address ("https://user:password@host/") is a credential: it runs
// from after "://" to the last "@" before the end of the host part.
std::string RedactUserInfo(std::string_view text)
{
    constexpr std::string_view MARK = "://";
    constexpr std::string_view HOST_END = "/?#\"'<>\\";
    std::string out;
    std::size_t pos = 0;
    for (std::size_t mark = text.find(MARK); mark != std::string_view::npos; mark = text.find(MARK, pos)) {
        const std::size_t start = mark + MARK.size();
        std::size_t end = start;
        while (end < text.size() && !IsBlank(text[end]) && HOST_END.find(text[end]) == std::string_view::npos)
            ++end;
        const std::size_t at = text.substr(start, end - start).rfind('@');
        out.append(text.substr(pos, start - pos));
        if (at == std::string_view::npos) {
            pos = start;
        } else {
            out.append(Redaction::REDACTED);
            pos = start + at;
        }
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace

bool Redaction::IsSecretField(std::string_view name)
{
    return std::find(SECRET_FIELDS.begin(), SECRET_FIELDS.end(), name) != SECRET_FIELDS.end();
}

std::string_view Redaction::FieldValue(std::string_view name, std::string_view value)
{
    return IsSecretField(name) ? REDACTED : value;
}

std::string Redaction::RedactText(std::string_view input)
{
    const std::string withoutUserInfo = input.find("://") == std::string_view::npos ? std::string() : RedactUserInfo(input);
    const std::string_view text = withoutUserInfo.empty() ? input : std::string_view(withoutUserInfo);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!IsNameChar(text[pos]) || (pos > 0 && IsNameChar(text[pos - 1]))) {
            out += text[pos++];
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        std::string_view name = text.substr(pos, end - pos);
        out.append(name);
        std::size_t resume = end;
        if (IsSecretField(name)) {
            std::string replaced;
            if (RedactJsonMember(text, pos, end, replaced, resume) || RedactPair(text, pos, end, replaced, resume))
                out.append(replaced);
        }
        pos = resume;
    }
    return out;
}

void Redaction::InstallLogFilter()
{
    engine::Log::SetFilter([](std::string_view line) { return RedactText(line); });
}

} // namespace vorlApp::core
