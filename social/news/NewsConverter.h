#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "social/news/HtmlChunks.h"

namespace vorlApp::social {

// A block of the news column: rich text (bold, italic, colour and size tags only) or a picture.
struct NewsText {
    std::string text;
    bool operator==(const NewsText&) const = default;
};
struct NewsPicture {
    std::string src;
    // -1: not given.
    int width = -1;
    int height = -1;
    // Empty: no link.
    std::string link;
    bool operator==(const NewsPicture&) const = default;
};
using NewsBlock = std::variant<NewsText, NewsPicture>;

// The news entry's HTML as a column of blocks. Paragraph and list-entry ends and <br> break lines;
// <strong> and <em> are bold and italic; <span style="color: X;"> colours and
// <span style="font-size: NAME;"> sizes; <ul>/<ol> entries get markers; <img> starts a picture
// block, linked when it sits inside <a href>. Everything the HTML holds as text is shown as
// written, never read as a tag. White space runs are one blank, and none at the start of a line.
//
// One conversion per entry, with its own state. A fault (a picture without "src", a size that is
// not a number, a style the patterns do not read, an unknown size name) ends it: the blocks made
// until then stay and the text since the last picture is lost.
class NewsConverter {
public:
    static const std::map<std::string, int, std::less<>> FONT_SIZES;

    struct Result {
        std::vector<NewsBlock> blocks;
        // Why the conversion ended early; none when it read the whole entry.
        std::optional<std::string> error;
    };

    static Result Convert(std::string_view html);

    // A colour a span may set: "#RRGGBB" or "#RRGGBBAA".
    static bool IsColor(std::string_view value);

private:
    void CreateNews(std::string_view html);
    std::string Parse(const HtmlChunk& chunk);
    std::string ParseText(std::string_view text);
    std::string ParseOpen(const HtmlChunk& chunk);
    std::string ParseClose(const HtmlChunk& chunk);
    std::string LineBreak();
    void CreateText(const std::string& text);
    void CreateImageFromChunk(const HtmlChunk& chunk);

    std::vector<NewsBlock> _blocks;
    int _parsingColored = -1;
    int _parsingSized = -1;
    int _spanCount = 0;
    int _parsingListEntry = -1;
    bool _parsedListIsNumbered = false;
    std::string _linkUrl;
    // Where the visible text stands: blanks are dropped at the start of a line and between words
    // kept as one.
    bool _atLineStart = true;
    bool _pendingBlank = false;
};

} // namespace vorlApp::social
