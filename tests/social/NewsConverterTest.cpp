/*
 * Feeds small pieces of HTML to the news converter and compares the list of text and picture
 * blocks it returns, along with its optional error. Two tables carry most of the cases: one of
 * input that converts without an error, one of faults that end the conversion early. The remaining
 * tests check that nothing is carried over from one conversion to the next and that a rejected
 * colour reaches the log.
 */
#include "social/news/NewsConverter.h"

#include "engine/text/RichText.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlApp::social {

// How a failed comparison shows the blocks.
void PrintTo(const NewsText& text, std::ostream* out)
{
    *out << "text \"" << text.text << "\"";
}
// GoogleTest finds PrintTo through the namespace of the printed type, so both overloads have to
// stay in this namespace and not move to the unnamed one below.
void PrintTo(const NewsPicture& picture, std::ostream* out)
{
    *out << "picture " << picture.src << " " << picture.width << "x" << picture.height << " -> " << picture.link;
}

} // namespace vorlApp::social

namespace {

using vorlApp::social::NewsBlock;
using vorlApp::social::NewsConverter;
using vorlApp::social::NewsPicture;
using vorlApp::social::NewsText;

// Stands for text taken from the entry, as opposed to tags the converter writes itself. In an
// expected block whatever is outside L must act as a tag or a break, and whatever is inside must
// show as plain characters.
std::string L(const std::string& text)
{
    return engine::RichText::Literal(text);
}

NewsBlock Text(std::string text)
{
    return NewsText{std::move(text)};
}

// The defaults describe a bare picture: -1 for a width or height the HTML does not give, and an
// empty link for a picture outside a link.
NewsBlock Picture(std::string src, int width = -1, int height = -1, std::string link = {})
{
    return NewsPicture{std::move(src), width, height, std::move(link)};
}

struct Case {
    const char* what;
    std::string html;
    std::vector<NewsBlock> blocks;
};

TEST(NewsConverter, TheElementsBecomeBlocksOfTextTagsAndPictures)
{
    // Expected text is exact down to the breaks. A text block opens with one break, also after a
    // picture, and a run of breaks is cut to two, so the four in "A<br><br><br><br>B" leave two.
    // Numbers may have a leading blank or plus: " 2000" and "+10" are read as 2000 and 10.
    const std::vector<Case> cases = {
        {"paragraphs", "<p>A</p><p>B</p>", {Text("\n" + L("A") + "\n" + L("B") + "\n")}},
        {"bullets", "<ul>\n<li>a</li>\n<li>b</li>\n</ul>", {Text("\n  - " + L("a") + "\n  - " + L("b") + "\n")}},
        {"numbers", "<ol><li>a</li><li>b</li></ol>", {Text("\n  1. " + L("a") + "\n  2. " + L("b") + "\n")}},
        {"colour", R"(<span style="color: #C35F5F;">x</span>)", {Text("\n<color=#C35F5F>" + L("x") + "</color>")}},
        {"size", R"(<span style="font-size: large;">x</span>)", {Text("\n<size=35>" + L("x") + "</size>")}},
        {"colour then size, closed in that order", R"(<span style="color: #00AA3DFF; font-size: small;">x</span>)",
         {Text("\n<color=#00AA3DFF><size=25>" + L("x") + "</color></size>")}},
        {"a nested colour takes the tracking over", R"(<span style="color: #111111;">a<span style="color: #222222;">b</span>c</span>)",
         {Text("\n<color=#111111>" + L("a") + "<color=#222222>" + L("b") + "</color>" + L("c"))}},
        {"bold and italic", "<strong>A</strong><em>B</em>", {Text("\n<b>" + L("A") + "</b><i>" + L("B") + "</i>")}},
        {"text, picture, text", R"(A<img src="p.png">B)", {Text("\n" + L("A")), Picture("p.png"), Text("\n" + L("B"))}},
        {"at most two breaks in a row", "A<br><br><br><br>B", {Text("\n" + L("A") + "\n\n" + L("B"))}},
        {"a block starts with one break", "<br><br>A", {Text("\n" + L("A"))}},
        {"a linked picture, then one after the link", R"(<a href="https://example.org/w"><img src="p.png"></a><img src="q.png">)",
         {Picture("p.png", -1, -1, "https://example.org/w"), Picture("q.png")}},
        {"sizes of a picture", R"(<img src="p.png" width=" 2000" height="+10">)", {Picture("p.png", 2000, 10)}},
        {"comments and scripts", "A<!-- c --><script>alert(1)</script><style>p{}</style>B", {Text("\n" + L("A") + L("B"))}},
        {"entities are text", "&lt;b&gt;x&amp;y&lt;/b&gt;", {Text("\n" + L("<b>x&y</b>"))}},
        {"blanks between words stay one", "A <strong>B</strong>  \n <em>C</em>",
         {Text("\n" + L("A") + "<b> " + L("B") + "</b><i> " + L("C") + "</i>")}},
        {"no blank at a line's start", "<p>  A  </p>  <p> B</p>", {Text("\n" + L("A") + "\n" + L("B") + "\n")}},
        {"a colour the text tags cannot take opens no tag and closes none", R"(<span style="color: red;">x</span>y)",
         {Text("\n" + L("x") + L("y"))}},
        {"a colour that would smuggle a tag", R"(<span style="color: #FFFFFF&gt;&lt;b&gt;;">x</span>)", {Text("\n" + L("x"))}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        const auto result = NewsConverter::Convert(c.html);
        EXPECT_EQ(result.blocks, c.blocks) << c.what;
        // Rows with a rejected colour pass here too: the text is kept without tags and no error is
        // reported, unlike the faults of the next test.
        EXPECT_FALSE(result.error) << c.what << ": " << result.error.value_or("");
    }
}

TEST(NewsConverter, AFaultEndsTheConversionKeepingWhatWasMadeBeforeTheLastPicture)
{
    struct Fault {
        const char* what;
        std::string html;
        std::vector<NewsBlock> kept;
        std::string error;
    };
    // Text becomes a block when a picture or the end of the entry closes it. In the first row "A"
    // and the picture are finished, while "B" is still being gathered when the span fails and is
    // lost. An img closes the text before its own address is checked, so "A" survives the picture
    // without one.
    const std::vector<Fault> faults = {
        {"a colour without the blank", R"(A<img src="p.png">B<span style="color:#FF0000;">x</span>)", {Text("\n" + L("A")), Picture("p.png")},
         "a span colour the style does not read"},
        {"a size without its semicolon", R"(<span style="font-size: large">x</span>)", {}, "a span font size the style does not read"},
        {"an unknown size", R"(<span style="font-size: huge;">x</span>)", {}, "an unknown span font size"},
        {"a picture without an address", R"(A<img src="">)", {Text("\n" + L("A"))}, "img src must not be empty"},
        {"a width that is not a number", R"(<img src="p.png" width="600px">)", {}, "img width is not an integer"},
    };
    for (const Fault& f : faults) {
        const auto result = NewsConverter::Convert(f.html);
        EXPECT_EQ(result.blocks, f.kept) << f.what;
        // The substitute makes a conversion without an error fail with a readable text, as it
        // equals none of the expected messages.
        EXPECT_EQ(result.error.value_or("(none)"), f.error) << f.what;
    }
}

TEST(NewsConverter, EveryEntryStartsCleanAfterOneThatEndedInsideALinkAListAndASpan)
{
    testing_support::CapturedLog log;
    // The img without an address fails while the link, the list item and the coloured span are
    // still open.
    const auto broken = NewsConverter::Convert(R"(<a href="https://x"><ul><li><span style="color: #FF0000;">a<img>)");
    // Without a fault here the second conversion would prove nothing, so the test stops.
    ASSERT_TRUE(broken.error);
    const auto next = NewsConverter::Convert(R"(b<img src="p.png">)");
    EXPECT_EQ(next.blocks, (std::vector<NewsBlock>{Text("\n" + L("b")), Picture("p.png")}));
    EXPECT_FALSE(next.error);
}

TEST(NewsConverter, ABadColourIsLogged)
{
    // The capture has to exist before the conversion, or the message would be missed.
    testing_support::CapturedLog log;
    NewsConverter::Convert(R"(<span style="color: blue;">x</span>)");
    EXPECT_TRUE(log.Contains("news: a span colour that is not #RRGGBB or #RRGGBBAA is left out"));
}

} // namespace
