#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlApp::social {

// One piece of an HTML text in document order, as the news conversion reads it.
struct HtmlChunk {
    enum class Kind { Text, OpenTag, CloseTag, Comment, Script };

    Kind kind = Kind::Text;
    // Tags: the element's name in lower case.
    std::string name;
    // Open tags: the attributes in source order, names in lower case, values decoded.
    std::vector<std::pair<std::string, std::string>> attributes;
    // Text: the characters with their entities decoded.
    std::string text;
};

// HTML split into chunks by a real parser (gumbo): malformed markup is mended by the HTML rules,
// so tags come balanced; a void element (br, img) is one open tag; comments are comment chunks and
// a script or style element is one script chunk with nothing of its content.
class HtmlChunks {
public:
    // Larger texts are refused by the caller: the parser's tree of a pathological text grows with
    // it.
    static constexpr std::size_t MAX_HTML_BYTES = 256 * 1024;

    static std::vector<HtmlChunk> Split(std::string_view html);
};

} // namespace vorlApp::social
