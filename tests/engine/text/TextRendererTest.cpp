/*
 * Sets short texts with TextRenderer and checks the rectangle, line count, font size and pixels
 * that come back, without comparing against stored pictures. Settings makes the request, and
 * PixelAt reads a pixel at a canvas position. The renderer is called through static functions and
 * keeps pictures, fonts and a counter between calls, so the tests share that state. Cache checks
 * therefore compare the counter before and after, and the test that swaps the font files has to
 * put them back.
 */
#include "engine/text/RichText.h"
#include "engine/text/TextRenderer.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color32;
using engine::RichText;
using engine::HorizontalWrapMode;
using engine::TextAnchor;
using engine::TextRenderer;
using engine::TextSettings;
using engine::VerticalWrapMode;

// Black text at an explicit size, with everything else left at its default. A test that depends on
// wrapping, alignment or best fit changes the copy it gets.
TextSettings Settings(float width = 400, float height = 100, int size = 20)
{
    TextSettings s;
    s.fontSize = size;
    s.extents = {width, height};
    s.color = engine::Color::BLACK;
    return s;
}

// The pixel at a point given in canvas units from the bottom-left corner of the text's rectangle.
Color32 PixelAt(const engine::TextImage& image, float x, float y, float pixelsPerUnit = 1)
{
    // floor, and not a plain cast, keeps points left of the picture negative: -0.5 becomes -1,
    // where a cast would give column 0.
    const int px = static_cast<int>(std::floor((x - image.rect.x) * pixelsPerUnit));
    // Canvas y grows upwards while bitmap rows count down from the top, so the row is the distance
    // from the top edge. With the rectangle at y = 10 and 20 high, a point at 29.5 falls in row 0
    // and one at 10.5 in row 19.
    const int py = static_cast<int>(std::floor((image.rect.y + image.rect.height - y) * pixelsPerUnit));
    return image.bitmap->GetPixel(px, py);
}

TEST(TextRenderer, AlignsTheSetTextInItsRectangle)
{
    const float width = 400, height = 100;
    // Column and row count in halves of the free room: 0 is left or top, 1 the middle, 2 right or
    // bottom. A picture 50 wide in 400 leaves 350, so its left edge belongs at 0, 175 or 350.
    for (auto [anchor, column, row] : {std::tuple{TextAnchor::UpperLeft, 0, 0}, std::tuple{TextAnchor::MiddleCenter, 1, 1},
                                       std::tuple{TextAnchor::LowerRight, 2, 2}}) {
        auto s = Settings(width, height);
        s.alignment = anchor;
        const auto image = TextRenderer::Render("Hello", s);
        ASSERT_TRUE(image.bitmap);
        const float room = width - image.rect.width;
        EXPECT_NEAR(image.rect.x, room * static_cast<float>(column) / 2, 3) << column;
        const float top = image.rect.y + image.rect.height;
        if (row == 0) {
            EXPECT_NEAR(top, height, 2);
        } else if (row == 1) {
            EXPECT_NEAR(image.rect.y + image.rect.height / 2, height / 2, 4);
        } else {
            EXPECT_NEAR(image.rect.y, 0, 6); // the line's descent and gap lie below the picture
        }
        EXPECT_EQ(image.lineCount, 1);
        // Best fit is not switched on here, so the size used must be the size asked for.
        EXPECT_EQ(image.fontSizeUsed, 20);
    }
}

TEST(TextRenderer, WrapsAtSpacesTruncatesWhatDoesNotFitAndOverflowsWhereAsked)
{
    const std::string text = "one two three four five six seven eight nine ten";
    auto s = Settings(120, 400);
    const auto wrapped = TextRenderer::Render(text, s);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.rect.width, 120);

    // This setting stays on s for the rest of the test, so the preferred sizes taken from s below
    // are those of a single unwrapped line.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    const auto overflow = TextRenderer::Render(text, s);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_GT(overflow.rect.width, 120);

    // A word longer than the line breaks between its letters.
    auto narrow = Settings(40, 400);
    EXPECT_GT(TextRenderer::Render("abcdefghijkl", narrow).lineCount, 1);
    const auto carried = TextRenderer::Render("a abcdefghijklmnop", narrow);
    // The long word must itself be broken after the lone "a", which takes more than two lines.
    EXPECT_GT(carried.lineCount, 2);
    // One unit more than the width of 40 is allowed.
    EXPECT_LE(carried.rect.width, 41);

    // Three lines in a rectangle that holds one: truncation keeps one, overflow keeps all.
    auto low = Settings(400, 26);
    EXPECT_EQ(TextRenderer::Render("a\nb\nc", low).lineCount, 1);
    low.verticalOverflow = VerticalWrapMode::Overflow;
    // Settings are passed in afresh with each call, so changing only the vertical mode is enough
    // to get a different result for the same text.
    const auto all = TextRenderer::Render("a\nb\nc", low);
    EXPECT_EQ(all.lineCount, 3);
    // The lines that do not fit run on below the rectangle, whose bottom edge is at 0.
    EXPECT_LT(all.rect.y, 0);

    // Preferred sizes: one line's width, and the wrapped height, which line spacing stretches.
    EXPECT_NEAR(TextRenderer::PreferredWidth(text, s), overflow.rect.width, 3);
    auto spaced = Settings(120, 400);
    const float single = TextRenderer::PreferredHeight("a\nb", spaced);
    spaced.lineSpacing = 2;
    // Only a clear growth is asked for, not a doubling, as the height need not consist of line
    // spacing alone.
    EXPECT_GT(TextRenderer::PreferredHeight("a\nb", spaced), single * 1.4f);
    EXPECT_EQ(TextRenderer::PreferredWidth("", s), 0);
}

TEST(TextRenderer, BestFitTakesTheLargestSizeThatFitsWithinItsBounds)
{
    // The size of 14 must not matter once best fit is on. The short text has to reach at least 20,
    // which shows that the size can grow beyond the one asked for.
    auto s = Settings(200, 30, 14);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 40;
    const auto shortText = TextRenderer::Render("Hi", s);
    EXPECT_GE(shortText.fontSizeUsed, 20);
    EXPECT_LE(shortText.fontSizeUsed, 40);
    const auto longText = TextRenderer::Render("a much longer caption that needs a smaller size", s);
    EXPECT_LT(longText.fontSizeUsed, shortText.fontSizeUsed);
    EXPECT_GE(longText.fontSizeUsed, 8);
    // One size larger would not have fitted.
    auto larger = s;
    // Best fit is switched off so that the size is taken as given, and overflow is allowed so that
    // lines beyond the rectangle are not left out of the height.
    larger.bestFit = false;
    larger.verticalOverflow = VerticalWrapMode::Overflow;
    larger.fontSize = longText.fontSizeUsed + 1;
    // At the next size up the wrapped text must be higher than the 30 available, with one unit of
    // margin, or the search stopped too early.
    EXPECT_GT(TextRenderer::PreferredHeight("a much longer caption that needs a smaller size", larger), 30 + 1);
    // Nothing fits: the smallest size.
    EXPECT_EQ(TextRenderer::Render(std::string(400, 'W'), s).fontSizeUsed, 8);
}

TEST(TextRenderer, ColoursComeFromTagsAndSettingsAndPlayerTextIsDrawnLiterally)
{
    // Full blocks give solid pixels at the middle of each character.
    auto s = Settings(400, 60, 30);
    const auto image = TextRenderer::Render("\u2588<color=#00FF00>\u2588</color>", s);
    ASSERT_TRUE(image.bitmap);
    const float middle = image.rect.y + image.rect.height / 2;
    // The two blocks are equally wide, so a quarter and three quarters of the width fall in the
    // middle of each, away from smoothed edges. The first has no tag and takes its black from the
    // settings.
    EXPECT_EQ(PixelAt(image, image.rect.x + image.rect.width * 0.25f, middle), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(image, image.rect.x + image.rect.width * 0.75f, middle), (Color32{0, 255, 0, 255}));

    // A name that holds tags: set at the text's own size, tags and all, as with rich text off.
    const std::string name = "<size=300>X</noparse><b>";
    const auto literal = TextRenderer::Render(RichText::Literal(name), s);
    auto plain = s;
    plain.richText = false;
    const auto off = TextRenderer::Render(name, plain);
    // The size tag was not obeyed: the text stays at 30, and below, its height stays under 60.
    EXPECT_EQ(literal.fontSizeUsed, 30);
    EXPECT_EQ(literal.lineCount, 1);
    EXPECT_EQ(literal.rect, off.rect);
    EXPECT_LT(literal.rect.height, 60);
    // The name has 24 characters when its tags are drawn. Had they been taken as tags, little more
    // than the "X" would be left, far short of ten times its width.
    EXPECT_GT(literal.rect.width, TextRenderer::PreferredWidth("X", s) * 10);
}

TEST(TextRenderer, EmojiComeInColourAndTextIsSharpAtTheScreenScale)
{
    auto s = Settings(200, 60, 30);
    const auto image = TextRenderer::Render("\xF0\x9F\x98\x80", s); // grinning face
    ASSERT_TRUE(image.bitmap);
    int colourful = 0;
    for (int y = 0; y < image.bitmap->Height(); ++y) {
        for (int x = 0; x < image.bitmap->Width(); ++x) {
            const Color32 p = image.bitmap->GetPixel(x, y);
            // The text colour is black, so opaque yellow pixels can only come from the emoji's own
            // colours.
            colourful += (p.a == 255 && p.r > 200 && p.g > 120 && p.b < 100) ? 1 : 0; // the face's yellow
        }
    }
    EXPECT_GT(colourful, 50);

    auto doubled = Settings(400, 100, 20);
    // Two pixels per unit double the bitmap but not the rectangle, which stays in canvas units.
    // The checks below compare the two separately.
    doubled.pixelsPerUnit = 2;
    const auto sharp = TextRenderer::Render("Scale", doubled);
    const auto normal = TextRenderer::Render("Scale", Settings(400, 100, 20));
    EXPECT_NEAR(sharp.bitmap->Width(), normal.bitmap->Width() * 2, 4);
    EXPECT_NEAR(sharp.rect.width, normal.rect.width, 2);
}

TEST(TextRenderer, CaretOffsetsStepThroughTheCharactersOfOneLine)
{
    auto s = Settings();
    // The alignment must not shift the offsets: they count from the start of the line, so the
    // first is 0 even for text set to the right.
    s.alignment = TextAnchor::MiddleRight;
    const auto offsets = TextRenderer::CaretOffsets("ab<b>\xF0\x9F\x98\x80", s);
    // Six code points are a, b, <, b, > and the emoji, whose four bytes count once. The seventh
    // offset is the place after the last one.
    ASSERT_EQ(offsets.size(), 7u); // six code points, tags read as text
    EXPECT_EQ(offsets.front(), 0);
    for (std::size_t i = 1; i < offsets.size(); ++i)
        EXPECT_GT(offsets[i], offsets[i - 1]) << i;
    auto plain = s;
    plain.richText = false;
    // Rich text is switched off for the comparison, since the offsets also take the tag as
    // characters. The last offset is then the full width.
    EXPECT_NEAR(offsets.back(), TextRenderer::PreferredWidth("ab<b>\xF0\x9F\x98\x80", plain), 0.01);
    // Empty text still has one place for the caret, at the start.
    EXPECT_EQ(TextRenderer::CaretOffsets("", s), std::vector<float>{0});
}

TEST(TextRenderer, UnchangedTextIsNotSetAgain)
{
    auto s = Settings();
    const auto first = TextRenderer::Render("cached once", s);
    // The counter runs on across tests, so only its change since this point means anything.
    const auto count = TextRenderer::SetCount();
    const auto second = TextRenderer::Render("cached once", s);
    EXPECT_EQ(TextRenderer::SetCount(), count);
    // Compares the pointers: the second call must hand out the very same bitmap, not an equal
    // copy.
    EXPECT_EQ(first.bitmap, second.bitmap);
    s.color = engine::Color::RED;
    const auto red = TextRenderer::Render("cached once", s);
    // The colour is drawn into the bitmap, so a change of colour alone needs a new one.
    EXPECT_EQ(TextRenderer::SetCount(), count + 1);
    EXPECT_NE(red.bitmap, first.bitmap);
}

// A text set once and discarded is drawn exactly as a kept one, and what its discarding empties
// (the glyphs of its size, the fonts' own copies) draws the same when set again.
TEST(TextRenderer, DiscardedTextIsDrawnTheSameAndNotKept)
{
    // No other test here sets text at size 47, so glyphs of that size are not left over from one
    // of them.
    auto s = Settings(300, 120, 47);
    const std::string text = "Ag\xF0\x9F\x8F\xB0 W"; // outline glyphs and an emoji (castle)
    const auto discarded = TextRenderer::Render(text, s, engine::TextKeeping::Discard);
    // Taken after the first rendering, so that the count must rise again for the second one if
    // nothing was kept.
    const auto count = TextRenderer::SetCount();
    const auto again = TextRenderer::Render(text, s, engine::TextKeeping::Discard);
    EXPECT_EQ(TextRenderer::SetCount(), count + 1) << "not kept";
    const auto kept = TextRenderer::Render(text, s);
    const auto cached = TextRenderer::Render(text, s);
    // Without Discard the text is kept, so the second plain call returns the same bitmap.
    EXPECT_EQ(cached.bitmap, kept.bitmap);
    for (const auto* image : {&again, &kept}) {
        // These checks stop the test before the pixel loops, which use the size of the discarded
        // bitmap for both pictures and would otherwise read outside the smaller one.
        ASSERT_TRUE(image->bitmap && discarded.bitmap);
        ASSERT_EQ(image->bitmap->Width(), discarded.bitmap->Width());
        ASSERT_EQ(image->bitmap->Height(), discarded.bitmap->Height());
        EXPECT_EQ(image->rect.x, discarded.rect.x);
        EXPECT_EQ(image->rect.y, discarded.rect.y);
        // Differences are added up and checked once, so a mismatch gives a single failure and not
        // one for each pixel.
        int differing = 0;
        for (int y = 0; y < discarded.bitmap->Height(); ++y)
            for (int x = 0; x < discarded.bitmap->Width(); ++x) {
                const Color32 a = image->bitmap->GetPixel(x, y), b = discarded.bitmap->GetPixel(x, y);
                differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(TextRenderer, AMissingFontIsLoggedOnceAndItsTextDrawnAsMarkers)
{
    testing_support::CapturedLog log;
    // All five files are pointed at missing paths, so that no other style can stand in for the
    // regular one.
    engine::FontFiles missing;
    missing.regular = "/nonexistent/Regular.ttf";
    missing.bold = "/nonexistent/Bold.ttf";
    missing.italic = missing.boldItalic = missing.emoji = "/nonexistent/Other.ttf";
    // The font files are shared by the whole process, so they apply to whatever is rendered until
    // they are set back.
    TextRenderer::SetFontFiles(missing);
    const auto image = TextRenderer::Render("ab", Settings());
    // Other text at another width, so that it has to be set anew and meets the missing font a
    // second time. That gives a repeated log line the chance to appear.
    TextRenderer::Render("cd", Settings(300));
    // Put back before the ASSERT below, which leaves the test on failure and would otherwise let
    // the missing fonts carry over into later tests.
    TextRenderer::SetFontFiles({});

    ASSERT_TRUE(image.bitmap);
    // A quarter of the width is the middle of the first of two markers. They are drawn in magenta
    // although the settings ask for black.
    EXPECT_EQ(PixelAt(image, image.rect.x + image.rect.width * 0.25f, image.rect.y + image.rect.height / 2),
              (Color32{255, 0, 255, 255}));
    // Counts just the lines that name the regular file, as the other missing files may be logged
    // too.
    std::size_t regularLines = 0;
    for (const auto& [level, line] : log.lines)
        regularLines += line.find("/nonexistent/Regular.ttf") != std::string::npos ? 1 : 0;
    EXPECT_EQ(regularLines, 1u);
    // The real fonts again.
    EXPECT_NE(TextRenderer::Render("ab", Settings()).bitmap->GetPixel(0, 0), (Color32{255, 0, 255, 255}));
}

} // namespace
