#pragma once

#include <string>
#include <string_view>

namespace scene::ui {

// Rich-text tags around a text, for the texts pages and popups put together. Tags nest as the
// calls do: Color(Bold("x"), RED) is "<color=#A33F3F><b>x</b></color>".
//
// Whatever a player or the server wrote (names, group texts, messages) goes in through Literal
// first, so that nothing in it is read as a tag and it cannot restyle the page around it:
// Color(Literal(name), BLUE).
class StringExtensions {
public:
    // The colours the texts of events use most: gains, promotions and winners; losses and
    // demotions; amounts and names. Deep shades of the game's green, red and blue, so that they
    // read on the light paper of the pages and popups (at least 4.5:1).
    static constexpr std::string_view GREEN = "#00752A";
    static constexpr std::string_view RED = "#A33F3F";
    static constexpr std::string_view BLUE = "#0069A0";

    static std::string Bold(std::string_view str);
    static std::string Italic(std::string_view str);
    static std::string Size(std::string_view str, int size);
    static std::string Color(std::string_view str, std::string_view hexColor);
    // The text in a no-parse span that reads back as exactly its characters.
    static std::string Literal(std::string_view str);
};

} // namespace scene::ui
