/*
 * Converts news HTML into a list of text and picture blocks, with the text in the engine's rich
 * text tags. CreateNews takes the chunks in document order and gathers what Parse returns into one
 * string; an img ends that string as a block and adds a picture. State kept between chunks covers
 * blanks, line starts, list numbering, open spans and the current link, so the chunks must be read
 * once and in order. A format fault is thrown as NewsFormatError and becomes the error text in
 * Convert's result.
 */
#include "social/news/NewsConverter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/text/RichText.h"

namespace vorlApp::social {
namespace {

// The faults that end a conversion.
class NewsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The first group of "<key>: ([^;]*);" in the style, none when it does not match.
std::optional<std::string> StyleValue(std::string_view style, std::string_view key)
{
    // The match wants one blank after the colon and a closing semicolon: "color: #FF0000;" gives
    // "#FF0000", while "color:#FF0000;" gives none, which ParseOpen treats as a fault.
    const std::string prefix = std::string(key) + ": ";
    for (std::size_t at = style.find(prefix); at != std::string_view::npos; at = style.find(prefix, at + 1)) {
        const std::size_t start = at + prefix.size();
        const std::size_t end = style.find(';', start);
        if (end != std::string_view::npos)
            return std::string(style.substr(start, end - start));
    }
    return std::nullopt;
}

// Case-insensitive names; the parser keeps the first of repeated attributes.
const std::string* Attribute(const HtmlChunk& chunk, std::string_view name)
{
    // The sizes are compared first because std::equal reads as many characters of name as key has.
    // The pointer returned points into the chunk.
    for (const auto& [key, value] : chunk.attributes)
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
            return &value;
    return nullptr;
}

// An integer with optional blanks around it and an optional sign.
int ParseInteger(std::string_view text, std::string_view what)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // The plus is removed by hand, since from_chars does not accept one.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: " +12 " gives 12, but "12px" stops at the p and is
    // refused, as are an empty text and a value too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw NewsFormatError("img " + std::string(what) + " is not an integer");
    return value;
}

} // namespace

// CSS size keywords and the number written into the size tag: "medium" becomes <size=30>. A size
// outside this table, such as "12px", ends the conversion.
const std::map<std::string, int, std::less<>> NewsConverter::FONT_SIZES{
    {"xx-small", 15}, {"x-small", 20}, {"small", 25}, {"medium", 30}, {"large", 35}, {"x-large", 40}, {"xx-large", 45},
};

bool NewsConverter::IsColor(std::string_view value)
{
    // Seven characters is #RRGGBB, nine is #RRGGBBAA. The length test comes first, so front() is
    // not called on an empty value.
    if ((value.size() != 7 && value.size() != 9) || value.front() != '#')
        return false;
    return std::all_of(value.begin() + 1, value.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

NewsConverter::Result NewsConverter::Convert(std::string_view html)
{
    NewsConverter converter;
    Result result;
    try {
        converter.CreateNews(html);
    } catch (const NewsFormatError& e) {
        result.error = e.what();
    }
    // Blocks finished before a fault are returned along with the error; text still being gathered
    // at that point is not.
    result.blocks = std::move(converter._blocks);
    return result;
}

void NewsConverter::CreateNews(std::string_view html)
{
    std::string text;
    for (const HtmlChunk& chunk : HtmlChunks::Split(html)) {
        if (chunk.name == "img") {
            // The text so far becomes a block before the picture, which keeps the blocks in
            // document order.
            if (!text.empty()) {
                CreateText(text);
                text.clear();
            }
            CreateImageFromChunk(chunk);
            // The next block starts on a line of its own.
            _atLineStart = true;
            _pendingBlank = false;
            continue;
        }
        text += Parse(chunk);
    }
    if (!text.empty())
        CreateText(text);
}

std::string NewsConverter::Parse(const HtmlChunk& chunk)
{
    switch (chunk.kind) {
    case HtmlChunk::Kind::Text:
        return ParseText(chunk.text);
    case HtmlChunk::Kind::OpenTag:
        return ParseOpen(chunk);
    case HtmlChunk::Kind::CloseTag:
        return ParseClose(chunk);
    case HtmlChunk::Kind::Comment:
    case HtmlChunk::Kind::Script:
        break;
    }
    return {};
}

std::string NewsConverter::ParseText(std::string_view text)
{
    // The words, each run of blanks between them one blank.
    std::string words;
    bool blank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        // A blank is written just ahead of a following character, so runs shrink to one and those
        // at either end drop out. " a \n b " gives "a b", and the outer blanks are handled below.
        if (blank && !words.empty())
            words += ' ';
        blank = false;
        words += c;
    }
    const bool leading = !text.empty() && IsBlank(text.front());
    const bool trailing = !text.empty() && IsBlank(text.back());
    if (words.empty()) {
        // A chunk of blanks alone, as between "</strong> <em>", is remembered for the next words.
        // At a line start it is dropped.
        _pendingBlank = _pendingBlank || (leading && !_atLineStart);
        return {};
    }
    std::string out;
    if (_parsingListEntry > 0) {
        // The list's opening tag sets the entry to 0 and each li adds one, so "milk" in the second
        // entry of an ol becomes "  2. milk" and in a ul "  - milk".
        out = "  " + (_parsedListIsNumbered ? std::to_string(_parsingListEntry) + ". " : std::string("- "));
    } else if ((_pendingBlank || leading) && !_atLineStart) {
        out = " ";
    }
    // Literal gets the words alone; the list mark and the rich text tags are added outside it.
    out += engine::RichText::Literal(words);
    _atLineStart = false;
    // The closing blank waits until more words follow, so none is left hanging before a line
    // break.
    _pendingBlank = trailing;
    return out;
}

std::string NewsConverter::LineBreak()
{
    _atLineStart = true;
    _pendingBlank = false;
    return "\n";
}

std::string NewsConverter::ParseOpen(const HtmlChunk& chunk)
{
    const std::string& name = chunk.name;
    if (name == "br")
        return LineBreak();
    if (name == "a") {
        // Kept until the closing tag, for pictures inside the link. The link's text gets no mark
        // of its own.
        if (const std::string* href = Attribute(chunk, "href"))
            _linkUrl = *href;
        return {};
    }
    if (name == "strong")
        return "<b>";
    if (name == "em")
        return "<i>";
    if (name == "ol" || name == "ul") {
        _parsingListEntry = 0;
        _parsedListIsNumbered = name == "ol";
        return {};
    }
    if (name == "li") {
        ++_parsingListEntry;
        return {};
    }
    // Other tags add nothing, but the text inside them still arrives as chunks of its own.
    if (name != "span")
        return {};
    // Counted before the style is looked at, because ParseClose lowers the count for every span,
    // styled or not. This relies on the balanced tags that HtmlChunks delivers.
    ++_spanCount;
    const std::string* style = Attribute(chunk, "style");
    if (!style)
        return {};
    std::string out;
    if (style->find("color") != std::string::npos) {
        const auto color = StyleValue(*style, "color");
        if (!color)
            throw NewsFormatError("a span colour the style does not read");
        if (IsColor(*color)) {
            out += "<color=" + *color + ">";
            // Remembers the depth of the span that opened the tag. It is set just when the tag was
            // written, so a colour left out gets no closing tag.
            _parsingColored = _spanCount;
        } else {
            // Only the colours the text tags take: anything else could close or open tags of its own.
            engine::Log::Warning("news: a span colour that is not #RRGGBB or #RRGGBBAA is left out");
        }
    }
    if (style->find("font-size") != std::string::npos) {
        const auto size = StyleValue(*style, "font-size");
        if (!size)
            throw NewsFormatError("a span font size the style does not read");
        const auto found = FONT_SIZES.find(*size);
        if (found == FONT_SIZES.end())
            throw NewsFormatError("an unknown span font size");
        out += "<size=" + std::to_string(found->second) + ">";
        _parsingSized = _spanCount;
    }
    return out;
}

std::string NewsConverter::ParseClose(const HtmlChunk& chunk)
{
    const std::string& name = chunk.name;
    if (name == "p" || name == "li")
        return LineBreak();
    if (name == "a") {
        _linkUrl.clear();
        return {};
    }
    if (name == "strong")
        return "</b>";
    if (name == "em")
        return "</i>";
    if (name == "ul" || name == "ol") {
        // Below 1, so text after the list gets no entry mark.
        _parsingListEntry = -1;
        return {};
    }
    if (name != "span")
        return {};
    std::string out;
    // With a plain span inside a coloured one, the inner close finds a count one higher than the
    // remembered depth and writes nothing; the outer close matches and ends the colour. The count
    // is therefore lowered after both tests.
    if (_spanCount == _parsingColored) {
        out += "</color>";
        _parsingColored = -1;
    }
    if (_spanCount == _parsingSized) {
        out += "</size>";
        _parsingSized = -1;
    }
    --_spanCount;
    return out;
}

void NewsConverter::CreateText(const std::string& text)
{
    // Breaks at the front are skipped and replaced by a single one, and later runs are cut to two.
    // "\n\na\n\n\n\nb" becomes "\na\n\nb".
    std::size_t start = 0;
    while (start < text.size() && text[start] == '\n')
        ++start;
    std::string block = "\n";
    std::size_t breaks = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n') {
            if (++breaks <= 2)
                block += '\n';
            continue;
        }
        breaks = 0;
        block += text[i];
    }
    _blocks.push_back(NewsText{std::move(block)});
}

void NewsConverter::CreateImageFromChunk(const HtmlChunk& chunk)
{
    const std::string* src = Attribute(chunk, "src");
    if (!src || src->empty())
        throw NewsFormatError("img src must not be empty");
    NewsPicture picture;
    picture.src = *src;
    // Both sizes are optional and keep the picture's defaults when absent, but one that is present
    // and not an integer ends the conversion.
    if (const std::string* width = Attribute(chunk, "width"))
        picture.width = ParseInteger(*width, "width");
    if (const std::string* height = Attribute(chunk, "height"))
        picture.height = ParseInteger(*height, "height");
    // Empty unless the picture stands inside a link, as the closing a tag clears it.
    picture.link = _linkUrl;
    _blocks.push_back(std::move(picture));
}

} // namespace vorlApp::social
