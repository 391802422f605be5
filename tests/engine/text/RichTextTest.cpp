/*
 * Checks how RichText::Read splits marked-up text into styled runs, and that RichText::Literal
 * protects text from being read as markup. The first test compares whole lists of runs with
 * hand-written ones. The second sends awkward texts through Literal and back through Read, and
 * expects the result that Plain gives for the same text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;

// An empty size or colour means that no tag set one, which is different from a tag that names the
// default.
TextRun MakeRun(std::u32string text, bool bold = false, bool italic = false, std::optional<int> size = {},
            std::optional<Color> color = {})
{
    return {std::move(text), bold, italic, size, color};
}

// What "#FF0000" must read as: the tag gives no alpha, and the run is fully opaque.
constexpr Color RED{1, 0, 0, 1};

TEST(RichText, ReadsTagsAndLeavesEverythingElseAsText)
{
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Closing a tag returns to the style around it: after the inner size of 8 ends, "c" is back at
    // 20. Neighbouring characters of the same style form one run, even where a no-parse span ends
    // between them.
    const std::vector<Case> cases = {
        {"plain", {MakeRun(U"plain")}},
        {"", {}},
        {"<b>a</b>b", {MakeRun(U"a", true), MakeRun(U"b")}},
        {"<i>a<b>b</b></i>", {MakeRun(U"a", false, true), MakeRun(U"b", true, true)}},
        {"<color=#FF0000><b>x</b></color>", {MakeRun(U"x", true, false, {}, RED)}},
        {"<size=20>a<size=8>b</size>c</size>", {MakeRun(U"a", false, false, 20), MakeRun(U"b", false, false, 8), MakeRun(U"c", false, false, 20)}},
        {"<b>open to the end", {MakeRun(U"open to the end", true)}},
        // Not tags: drawn as the characters they are.
        {"<u>a</u>", {MakeRun(U"<u>a</u>")}},
        {"a</b>", {MakeRun(U"a</b>")}},
        {"<size=abc>x", {MakeRun(U"<size=abc>x")}},
        {"<size=-3>x", {MakeRun(U"<size=-3>x")}},
        {"<color=red>x", {MakeRun(U"<color=red>x")}},
        {"<B>x", {MakeRun(U"<B>x")}},
        {"a<b", {MakeRun(U"a<b")}},
        {"<<b>x", {MakeRun(U"<"), MakeRun(U"x", true)}},
        {"<b>a</b></b>", {MakeRun(U"a", true), MakeRun(U"</b>")}},
        // Inside a no-parse span only its end tag counts.
        {"<noparse><b>x</b></noparse>y", {MakeRun(U"<b>x</b>y")}},
        {"<b><noparse></b></noparse></b>z", {MakeRun(U"</b>", true), MakeRun(U"z")}},
        {"<noparse>unclosed <i>", {MakeRun(U"unclosed <i>")}},
        {"bad \xFF byte", {MakeRun(U"bad \uFFFD byte")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::Read(c.text), c.runs) << c.text;
}

TEST(RichText, LiteralTextReadsBackAsItsOwnCharactersWhateverItHolds)
{
    // Several of these hold the no-parse end tag, whole or cut short. Simply wrapping them in a
    // span would let the text close it early and have the rest read as tags.
    const std::vector<std::string> texts = {
        "<size=300>X",
        "</noparse><size=300>X",
        "</noparse></noparse><b>",
        "a</noparse",
        "<noparse>",
        "<",
        "",
        "ends with <",
        "\xFF<b>\xC3",
        "emoji \xF0\x9F\x98\x80 <color=#FF0000>",
    };
    for (const auto& text : texts) {
        const auto plain = RichText::Plain(text);
        EXPECT_EQ(RichText::Read(RichText::Literal(text)), plain) << text;
        // Within styled text the span keeps the surrounding style and changes nothing after it.
        auto runs = RichText::Read("<b>" + RichText::Literal(text) + "</b>after");
        // front() and back() below need at least one run.
        ASSERT_FALSE(runs.empty()) << text;
        EXPECT_EQ(runs.back(), MakeRun(U"after")) << text;
        // An empty text gives no bold run of its own, so there is nothing at the front to compare.
        if (!text.empty()) {
            EXPECT_EQ(runs.front(), MakeRun(plain.front().text, true)) << text;
        }
    }
}

} // namespace
