#include "engine/text/RichText.h"

#include "engine/codec/Utf8.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::u32string_view NOPARSE_END = U"</noparse>";
// Larger sizes are not a style any page asks for; they are read as text.
constexpr int MAX_SIZE_TAG = 10000;

std::string ToAscii(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x7F)
            return {};
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::optional<int> ParseSize(std::string_view value)
{
    int size = 0;
    const auto* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, size);
    if (value.empty() || ec != std::errc() || ptr != end || size < 0 || size > MAX_SIZE_TAG)
        return std::nullopt;
    return size;
}

// The state of the open tags; a run ends wherever it changes.
class StyleStack {
public:
    bool Bold() const { return _bold > 0; }
    bool Italic() const { return _italic > 0; }

    // Applies the tag's body (what stands between < and >); false when it is no tag to apply.
    bool Apply(std::string_view body)
    {
        if (body == "b")
            return ++_bold, true;
        if (body == "i")
            return ++_italic, true;
        if (body == "/b")
            return _bold > 0 ? (--_bold, true) : false;
        if (body == "/i")
            return _italic > 0 ? (--_italic, true) : false;
        if (body == "/size")
            return Pop(_sizes);
        if (body == "/color")
            return Pop(_colors);
        if (body.starts_with("size=")) {
            auto size = ParseSize(body.substr(5));
            return size ? (_sizes.push_back(*size), true) : false;
        }
        if (body.starts_with("color=")) {
            auto color = Color::ParseHtmlString(body.substr(6));
            return color ? (_colors.push_back(*color), true) : false;
        }
        return false;
    }

    TextRun Run() const
    {
        TextRun run;
        run.bold = Bold();
        run.italic = Italic();
        if (!_sizes.empty())
            run.size = _sizes.back();
        if (!_colors.empty())
            run.color = _colors.back();
        return run;
    }

private:
    template<class T>
    static bool Pop(std::vector<T>& stack)
    {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    int _bold = 0;
    int _italic = 0;
    std::vector<int> _sizes;
    std::vector<Color> _colors;
};

class Reader {
public:
    explicit Reader(std::u32string text) : _text(std::move(text)) {}

    std::vector<TextRun> Read()
    {
        std::size_t i = 0;
        // Kept across tags, so that text full of "<" without any ">" reads in linear time.
        std::size_t close = 0;
        while (i < _text.size()) {
            if (_text[i] != U'<') {
                Append(_text[i++]);
                continue;
            }
            if (close != std::u32string::npos && close <= i)
                close = _text.find(U'>', i + 1);
            const auto nextOpen = _text.find(U'<', i + 1);
            if (close == std::u32string::npos || (nextOpen != std::u32string::npos && nextOpen < close)) {
                Append(_text[i++]);
                continue;
            }
            const std::string body = ToAscii(std::u32string_view(_text).substr(i + 1, close - i - 1));
            if (body == "noparse") {
                i = ReadNoParse(close + 1);
                continue;
            }
            if (!body.empty() && _style.Apply(body)) {
                _styleChanged = true;
                i = close + 1;
                continue;
            }
            Append(_text[i++]);
        }
        return std::move(_runs);
    }

private:
    // Copies everything up to the span's end tag literally; returns where reading goes on.
    std::size_t ReadNoParse(std::size_t from)
    {
        const auto end = _text.find(NOPARSE_END, from);
        const auto stop = end == std::u32string::npos ? _text.size() : end;
        for (std::size_t k = from; k < stop; ++k)
            Append(_text[k]);
        return end == std::u32string::npos ? _text.size() : end + NOPARSE_END.size();
    }

    void Append(char32_t c)
    {
        if (_runs.empty() || _styleChanged) {
            TextRun run = _style.Run();
            if (_runs.empty() || !SameStyle(_runs.back(), run))
                _runs.push_back(std::move(run));
            _styleChanged = false;
        }
        _runs.back().text.push_back(c);
    }

    static bool SameStyle(const TextRun& a, const TextRun& b)
    {
        return a.bold == b.bold && a.italic == b.italic && a.size == b.size && a.color == b.color;
    }

    std::u32string _text;
    std::vector<TextRun> _runs;
    StyleStack _style;
    bool _styleChanged = false;
};

} // namespace

std::vector<TextRun> RichText::Read(std::string_view text)
{
    return Reader(DecodeUtf8(text)).Read();
}

std::vector<TextRun> RichText::Plain(std::string_view text)
{
    if (text.empty())
        return {};
    TextRun run;
    run.text = DecodeUtf8(text);
    return {std::move(run)};
}

std::string RichText::Literal(std::string_view text)
{
    // Inside the span only its end tag is read; each one in the text is cut after its "<" by
    // closing the span there and opening a new one, so both halves read as characters.
    constexpr std::string_view END = "</noparse>";
    std::string out = "<noparse>";
    std::size_t from = 0;
    for (auto at = text.find(END); at != std::string_view::npos; at = text.find(END, at + 1)) {
        out.append(text.substr(from, at + 1 - from));
        out.append("</noparse><noparse>");
        from = at + 1;
    }
    out.append(text.substr(from));
    out.append(END);
    return out;
}

} // namespace engine
