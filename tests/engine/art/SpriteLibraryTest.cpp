/*
 * Checks how named pictures described by a JSON manifest become sprites, and when their pixels are
 * made. Loading a manifest replaces the entries and reports bad ones; asking for a name gives a
 * shared sprite whose size and border are known at once. Its bitmap is painted later, when the
 * texture is first read or when spare time is spent on it, and drawing problems are logged at that
 * point. The library is static state shared by the tests, so the fixture puts the built-in
 * manifest back after each one. A captured log shows what was reported and how often.
 */
#include "engine/art/SpriteLibrary.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

using engine::Color32;
using engine::SpriteLibrary;

// The colour searched for where a glyph could not be drawn.
constexpr Color32 MAGENTA{255, 0, 255, 255};

// Reading the pixel goes through the texture and so paints it if nobody has yet. The sprite must
// not be null. A picture of 32 by 32 is read at (16, 16).
Color32 Centre(const engine::Sprite& sprite)
{
    return sprite.texture->GetPixel(sprite.texture->Width() / 2, sprite.texture->Height() / 2);
}

// Loads a test manifest for the life of the fixture, then the compiled-in one again.
class SpriteLibraryTest : public testing::Test {
protected:
    // Done in the destructor so that it also happens when an ASSERT leaves the test early.
    ~SpriteLibraryTest() override { SpriteLibrary::LoadBuiltInManifest(); }
};

TEST_F(SpriteLibraryTest, EveryPictureOfTheBuiltInManifestDrawsWithoutAProblem)
{
    testing_support::CapturedLog log;
    SpriteLibrary::LoadBuiltInManifest();
    const auto names = SpriteLibrary::Names();
    // Families are listed under their pattern, with the placeholder still in the name.
    for (const char* base : {"panel", "button", "window_frame", "tab", "bar_fill", "badge", "close", "arrow_left", "check",
                             "coin", "money", "energy", "achievements/{n}", "avatarItems/{n}"})
        EXPECT_NE(std::find(names.begin(), names.end(), base), names.end()) << base;

    // Collects addresses: two names that shared one bitmap would leave the set smaller than the
    // list.
    std::set<const engine::Bitmap*> textures;
    for (std::string name : names) {
        // A pattern is no picture by itself, so a number takes the placeholder's place:
        // "achievements/{n}" is asked for as "achievements/7".
        if (auto at = name.find("{n}"); at != std::string::npos)
            name.replace(at, 3, "7");
        const auto sprite = SpriteLibrary::Get(name);
        ASSERT_TRUE(sprite && sprite->texture) << name;
        EXPECT_NE(sprite, SpriteLibrary::Marker()) << name;
        EXPECT_EQ(sprite->name, name);
        // Fetching the bitmap also paints it, which brings drawing problems into the log before
        // the errors are counted below.
        textures.insert(sprite->texture.get());
        // Made once and shared.
        EXPECT_EQ(SpriteLibrary::Get(name), sprite) << name;
    }
    EXPECT_EQ(textures.size(), names.size());
    // On failure the first captured line is printed, which usually names the picture to look at.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.lines.empty() ? "" : log.lines.front().second);

    // Panels stretch by their middle.
    EXPECT_TRUE(SpriteLibrary::Get("panel")->HasBorder());
    EXPECT_FALSE(SpriteLibrary::Get("coin")->HasBorder());
}

TEST_F(SpriteLibraryTest, AMissingNameIsTheMarkerAndLoggedOnce)
{
    testing_support::CapturedLog log;
    EXPECT_FALSE(SpriteLibrary::Has("no_such_picture"));
    EXPECT_EQ(SpriteLibrary::Get("no_such_picture"), SpriteLibrary::Marker());
    EXPECT_EQ(SpriteLibrary::Get("no_such_picture"), SpriteLibrary::Marker());
    // Two requests for the missing name, and the question whether it exists, leave one error
    // between them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no_such_picture"));
    // The marker is opaque at its centre, so a missing picture shows on screen.
    EXPECT_EQ(Centre(*SpriteLibrary::Marker()).a, 255);
}

TEST_F(SpriteLibraryTest, FamiliesGiveEveryNumberItsOwnPicture)
{
    // Holds overlapping patterns on purpose: a family with two numbers, one with a suffix, and an
    // exact name that also fits a family. The list of fills refers to the named colours, and the
    // badge is filled with the numbers from the name.
    SpriteLibrary::LoadManifest(R"({
      "colors": {"one": "#FF0000", "two": "#00FF00", "three": "#0000FF"},
      "sprites": {
        "unit_{n}_{n}": {"size": [32, 32], "layers": [{"shape": "rect", "fill": ["one", "two", "three"]}], "badge": "{n}-{n}"},
        "achievement_{n}": {"size": [32, 32], "layers": [{"shape": "circle", "fill": "#FFFFFF"}]},
        "achievement_{n}_gold": {"size": [32, 32], "layers": [{"shape": "rect", "fill": "#FFD700"}]},
        "achievement_7": {"size": [16, 16], "layers": [{"shape": "rect", "fill": "#000000"}]}
      }})");
    struct Case {
        const char* name;
        int width;          // 0: the marker
        Color32 centre;
    };
    // The colour is the number's remainder by the length of the list, counted from 0: 3 gives 0
    // and red, 4 gives 1 and green, 5 gives 2 and blue. The names expected to miss have no number,
    // letters in its place, one number too few or one too many.
    const std::vector<Case> cases = {
        // The first number picks the colour, wrapping round the list.
        {"unit_3_2", 32, {255, 0, 0, 255}},
        {"unit_4_2", 32, {0, 255, 0, 255}},
        {"unit_5_2", 32, {0, 0, 255, 255}},
        {"achievement_12", 32, {255, 255, 255, 255}},
        {"achievement_12_gold", 32, {255, 215, 0, 255}},
        {"achievement_7", 16, {0, 0, 0, 255}}, // an exact name comes first
        {"achievement_", 0, {}},
        {"achievement_x", 0, {}},
        {"unit_3", 0, {}},
        {"unit_3_2_1", 0, {}},
    };
    testing_support::CapturedLog log;
    for (const auto& c : cases) {
        const auto sprite = SpriteLibrary::Get(c.name);
        if (c.width == 0) {
            EXPECT_EQ(sprite, SpriteLibrary::Marker()) << c.name;
            continue;
        }
        EXPECT_EQ(sprite->texture->Width(), c.width) << c.name;
        // The badge on the unit pictures leaves the centre free, so the fill can be read there.
        EXPECT_EQ(Centre(*sprite), c.centre) << c.name;
    }
    // Same colour, different badge: still different pictures.
    const auto a = SpriteLibrary::Get("unit_1_2");
    // 1 and 4 both leave a remainder of 1 and so give green; the pictures can differ by their
    // badges, "1-2" and "4-5", alone.
    const auto b = SpriteLibrary::Get("unit_4_5");
    bool differs = false;
    // Both loops stop at the first pixel that differs.
    for (int y = 0; y < 32 && !differs; ++y) {
        for (int x = 0; x < 32 && !differs; ++x)
            differs = a->texture->GetPixel(x, y) != b->texture->GetPixel(x, y);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u); // the four misses
}

TEST_F(SpriteLibraryTest, ShapesAreDrawnWhereTheirLayersSayAndBadEntriesCostOnlyThemselves)
{
    testing_support::CapturedLog log;
    SpriteLibrary::LoadManifest(R"({"sprites": {
        "framed": {"size": [40, 40], "slice": [10, 11, 12, 13], "layers": [
            {"shape": "roundRect", "radius": 8, "fill": "#FFFFFF", "stroke": "#000000", "strokeWidth": 4}]},
        "dot": {"size": [40, 40], "layers": [{"shape": "circle", "box": [0.5, 0, 0.5, 0.5], "fill": "#FF0000"}]},
        "emoji": {"size": [64, 64], "layers": [{"glyph": "\ud83e\ude99"}]},
        "nothing": {"size": [32, 32], "layers": [{"glyph": "\ue000"}]},
        "badShape": {"layers": [{"shape": "hexagon", "fill": "#FFFFFF"}]},
        "badColour": {"layers": [{"shape": "rect", "fill": "pink"}]}
      }})");
    // Reported by the load itself, before any picture has been asked for.
    EXPECT_TRUE(log.Contains("badShape"));
    EXPECT_TRUE(log.Contains("badColour"));
    EXPECT_FALSE(SpriteLibrary::Has("badShape"));

    const auto framed = SpriteLibrary::Get("framed");
    // The four slice numbers arrive in the border in the order they are written.
    EXPECT_EQ(framed->border, (engine::Vector4{10, 11, 12, 13}));
    EXPECT_EQ(framed->texture->GetPixel(20, 20), (Color32{255, 255, 255, 255}));
    // One pixel from the edge lies within the stroke of width 4, while the centre above shows the
    // fill.
    EXPECT_EQ(framed->texture->GetPixel(20, 1), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(framed->texture->GetPixel(0, 0).a, 0); // outside the rounded corner

    const auto dot = SpriteLibrary::Get("dot");
    // The box is given in fractions of the picture: on 40 pixels it starts at x 20, y 0 and is 20
    // wide and high. Its centre is (30, 10), and the two points below lie outside it.
    EXPECT_EQ(dot->texture->GetPixel(30, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(dot->texture->GetPixel(10, 10).a, 0);
    EXPECT_EQ(dot->texture->GetPixel(30, 30).a, 0);

    // A coin from the emoji font, in its own colours.
    const Color32 coin = Centre(*SpriteLibrary::Get("emoji"));
    EXPECT_EQ(coin.a, 255);
    // A gold tone has far more red than blue; a glyph drawn in white, grey or black would fail
    // here.
    EXPECT_GT(coin.r, coin.b + 60);

    // A glyph no font has: the marker in its place, logged once.
    EXPECT_EQ(Centre(*SpriteLibrary::Get("nothing")).a, 255);
    const auto nothing = SpriteLibrary::Get("nothing");
    bool magenta = false;
    // Searches the whole middle row, because the marker's colour need not be at one given pixel.
    for (int x = 0; x < 32; ++x)
        magenta = magenta || nothing->texture->GetPixel(x, 16) == MAGENTA;
    EXPECT_TRUE(magenta);
    EXPECT_TRUE(log.Contains("no font draws"));
}

TEST_F(SpriteLibraryTest, PixelsArePaintedOnceWhenFirstReadAndTheirProblemsLoggedThen)
{
    testing_support::CapturedLog log;
    // The first entry has a glyph that cannot be drawn, so its error tells when painting happens.
    // Its slice is a single number instead of four.
    SpriteLibrary::LoadManifest(R"({"sprites": {
        "unpainted": {"size": [30, 20], "slice": 4, "layers": [{"glyph": "\ue000"}]},
        "thin": {"size": [0, 5], "layers": [{"shape": "rect", "fill": "#FFFFFF"}]}}})");
    const auto nothing = SpriteLibrary::Get("unpainted");
    // Size, rectangle and border come from the manifest entry. Asking the texture for them with a
    // dot does not paint; going through to the bitmap does.
    EXPECT_FALSE(nothing->texture.Painted());
    EXPECT_EQ(nothing->texture.Width(), 30);
    EXPECT_EQ(nothing->texture.Height(), 20);
    EXPECT_EQ(nothing->rect.width, 30);
    EXPECT_TRUE(nothing->HasBorder());
    // The faulty glyph is not known yet, because nothing has tried to draw it.
    EXPECT_FALSE(log.Contains("no font draws"));
    // A side of no pixels is one, as the bitmap has it.
    const auto flat = SpriteLibrary::Get("thin");
    EXPECT_EQ(flat->texture.Width(), 1);
    EXPECT_EQ(flat->rect.width, 1);

    // Threads that ask at once get the one bitmap; a copy of the sprite shares it.
    const engine::Sprite copy = *nothing;
    // Sized in advance so that each thread writes its own element and no lock is needed.
    std::vector<const engine::Bitmap*> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value, since the loop changes it while threads are already running.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = nothing->texture.get(); });
    // The results may be read after the joins and not before.
    for (auto& thread : threads)
        thread.join();
    ASSERT_NE(seen[0], nullptr);
    for (const engine::Bitmap* bitmap : seen)
        EXPECT_EQ(bitmap, seen[0]);
    // The copy was made before painting and still sees the result, so both hold the same texture
    // state.
    EXPECT_TRUE(copy.texture.Painted());
    EXPECT_EQ(copy.texture.get(), seen[0]);
    EXPECT_EQ(seen[0]->Width(), 30);
    EXPECT_EQ(seen[0]->Height(), 20);
    // Eight threads read the bitmap but the glyph's error is there once, so it was painted once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no font draws"));
}

TEST_F(SpriteLibraryTest, SpareTimePaintsThePicturesHandedOutSoFar)
{
    SpriteLibrary::LoadManifest(R"({"sprites": {
        "a": {"size": [8, 8], "layers": [{"shape": "rect", "fill": "#FF0000"}]},
        "b": {"size": [8, 8], "layers": [{"shape": "circle", "fill": "#00FF00"}]}}})");
    const auto a = SpriteLibrary::Get("a");
    const auto b = SpriteLibrary::Get("b");
    // The argument limits the work: with 0 nothing is painted, and the 60 below is enough for both
    // small pictures.
    SpriteLibrary::PaintWaiting(0);
    EXPECT_FALSE(a->texture.Painted());
    EXPECT_FALSE(b->texture.Painted());
    SpriteLibrary::PaintWaiting(60);
    EXPECT_TRUE(a->texture.Painted());
    EXPECT_TRUE(b->texture.Painted());
    EXPECT_EQ(Centre(*a), (Color32{255, 0, 0, 255}));
    // A picture handed out later is painted by the next spare time.
    SpriteLibrary::LoadManifest(R"({"sprites": {"c": {"size": [4, 4], "layers": [{"shape": "rect", "fill": "#FFFFFF"}]}}})");
    // Painting waits for this request: pictures join the waiting work when they are handed out.
    const auto fresh = SpriteLibrary::Get("c");
    EXPECT_FALSE(fresh->texture.Painted());
    SpriteLibrary::PaintWaiting(60);
    EXPECT_TRUE(fresh->texture.Painted());
}

} // namespace
