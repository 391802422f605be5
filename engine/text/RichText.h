#pragma once

#include "engine/scene/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text with one style: what the rich-text reader makes of the tags around it.
struct TextRun {
    std::u32string text;
    bool bold = false;
    bool italic = false;
    // From the innermost size tag, in canvas units; else the text's own size.
    std::optional<int> size;
    // From the innermost colour tag; else the text's own colour.
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

// The tags of rich text: <b>, <i>, <size=N>, <color=#RRGGBB> or <color=#RRGGBBAA>, each closed by
// its end tag, and <noparse>, inside which nothing but </noparse> is a tag. Tags nest; a tag that
// is not one of these, an end tag with nothing of its kind open and a malformed value are drawn as
// the characters they are. Tags left open run to the end of the text. Text that is not valid
// UTF-8 reads with U+FFFD in place of the bad bytes.
class RichText {
public:
    static std::vector<TextRun> Read(std::string_view text);
    // The whole text as one plain run: the reading of text with rich text off.
    static std::vector<TextRun> Plain(std::string_view text);
    // Puts text into a no-parse span such that Read gives back exactly its characters, whatever it
    // holds (end tags of the span included): for text a player wrote, so that it cannot restyle a
    // page.
    static std::string Literal(std::string_view text);
};

} // namespace engine
