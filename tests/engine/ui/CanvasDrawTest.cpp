/*
 * Draws small UI scenes into an offscreen frame and compares pixels with the colours that drawing
 * order, group alpha, masks, materials and tints should give. A test places elements on a UiScene,
 * runs a step so that they take effect, has the backend render, and only then reads pixels, so a
 * reading belongs to the last frame rendered. Positions are scene points with y up, which one
 * helper turns into frame rows. The last test also reads the list of drawn graphics and renders a
 * frame with one picture left out.
 */
#include "UiScene.h"

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using ui_test::UiScene;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 YELLOW{255, 255, 0, 255};

// A screen point (y up) of the frame, read where the frame stores it (y down).
Color32 At(const engine::OffscreenRenderBackend& backend, int x, int y)
{
    // At a height of 64, y = 8 reads row 64 - 1 - 8 = 55, and y = 0 reads row 63, the last one.
    return backend.GetPixel(x, backend.Height() - 1 - y);
}

// Lets each colour channel be off by 2, for blends that fall between two whole values, such as
// 127.5. Alpha is not compared.
void ExpectNear(Color32 actual, Color32 expected)
{
    EXPECT_LE(std::abs(actual.r - expected.r), 2) << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
    EXPECT_LE(std::abs(actual.g - expected.g), 2) << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
    EXPECT_LE(std::abs(actual.b - expected.b), 2) << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
}

// A 9x9 picture: a green 3x3 centre in a red frame 3 pixels wide, sliced at 3 pixels.
std::shared_ptr<const engine::Sprite> FramedSprite()
{
    auto bitmap = std::make_shared<engine::Bitmap>(9, 9, RED);
    // Pixels 3 to 5 in both directions turn green, which leaves 3 red pixels on each side, the
    // same as the slice border given below.
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x)
            bitmap->SetPixel(x, y, GREEN);
    return engine::Sprite::Whole("framed", bitmap, {3, 3, 3, 3});
}

TEST(CanvasDraw, ASmallSceneDrawsItsGraphicsInOrderWithGroupsMasksAndMaterials)
{
    UiScene scene(96, 64);
    engine::OffscreenRenderBackend backend(96, 64);
    scene.canvas->UpdateCanvas();
    scene.Box("background", 0, 0, 96, 64, Color(0, 0, 1));
    scene.Box("red", 4, 4, 16, 16, Color(1, 0, 0));
    // Overlaps the red box from 12 to 20 in both directions. It is added later, so the shared
    // pixel (16, 16) must be green.
    scene.Box("green", 12, 12, 16, 16, Color(0, 1, 0));

    auto& faded = scene.Box("faded", 32, 4, 16, 16);
    faded.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);

    // The mask spans x 52 to 60 while its child is 24 wide and would reach 76, so x = 56 shows
    // yellow and x = 70 shows the background.
    auto& mask = scene.Element("mask", 52, 4, 8, 16);
    mask.GetGameObject().AddComponent<engine::RectMask2D>();
    UiScene::Box("masked", mask.GetGameObject(), 0, 0, 24, 16, Color(1, 1, 0));

    scene.Box("grey", 80, 4, 12, 16, Color(1, 0, 0)).SetMaterial(engine::UiMaterial::Greyscale());

    // Covers x 4 to 40 and y 32 to 44. With 3 pixel borders, the green centre runs from x 7 to 37
    // and from y 35 to 41.
    auto& sliced = scene.Box("sliced", 4, 32, 36, 12);
    sliced.SetSprite(FramedSprite());
    sliced.SetType(engine::Image::Type::Sliced);

    auto& filled = scene.Box("filled", 44, 32, 40, 12);
    filled.SetType(engine::Image::Type::Filled);
    filled.SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Half of the 40 pixel width is drawn, x 44 to 64, so x = 50 is white and x = 78 stays blue.
    filled.SetFillAmount(0.5f);

    // A nested canvas that sorts itself under its parent is covered by the background.
    auto& nested = scene.Element("nested", 88, 40, 8, 8).GetGameObject().AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-1);
    UiScene::Box("under", nested.GetGameObject(), 0, 0, 8, 8, Color(0, 0, 0));
    // A canvas of a higher order is drawn over it.
    auto& over = GameObject::Create("Over").AddComponent<engine::Canvas>();
    over.SetSortingOrder(1);
    UiScene::Box("top", over.GetGameObject(), 88, 56, 8, 8, Color(0, 0, 0));

    scene.Step();
    backend.RenderFrame();

    EXPECT_EQ(At(backend, 8, 8), RED);
    EXPECT_EQ(At(backend, 16, 16), GREEN);
    EXPECT_EQ(At(backend, 24, 24), GREEN);
    EXPECT_EQ(At(backend, 2, 2), BLUE);
    // White at alpha 0.5 over blue gives 0.5 * 255 = 127.5 in red and green, while blue stays at
    // 255.
    ExpectNear(At(backend, 40, 12), Color32{128, 128, 255, 255});
    EXPECT_EQ(At(backend, 56, 12), YELLOW);
    EXPECT_EQ(At(backend, 70, 12), BLUE);
    ExpectNear(At(backend, 86, 12), Color32{76, 76, 76, 255});
    // Corners and edges of the sliced frame keep their 3 pixels; the centre stretches.
    EXPECT_EQ(At(backend, 5, 33), RED);
    EXPECT_EQ(At(backend, 22, 38), GREEN);
    EXPECT_EQ(At(backend, 22, 42), RED);
    EXPECT_EQ(At(backend, 5, 38), RED);
    // This pixel tells slicing from plain stretching: stretched from 9 to 36 pixels, the red
    // border would be 12 wide and still cover x = 8.
    EXPECT_EQ(At(backend, 8, 38), GREEN);
    EXPECT_EQ(At(backend, 50, 38), WHITE);
    EXPECT_EQ(At(backend, 78, 38), BLUE);
    EXPECT_EQ(At(backend, 92, 44), BLUE);
    EXPECT_EQ(At(backend, 92, 60), BLACK);
}

TEST(CanvasDraw, TintsAndHiddenObjectsChangeTheFrame)
{
    UiScene scene(32, 32);
    engine::OffscreenRenderBackend backend(32, 32);
    scene.Box("background", 0, 0, 32, 32, Color(0, 0, 0));
    auto& box = scene.Box("box", 0, 0, 16, 16);
    // With a duration of 0 the tint is complete in the next frame, and it turns the white box red.
    box.CrossFadeColor(Color(1, 0, 0), 0, true, true);
    auto& hidden = scene.Box("hidden", 16, 16, 16, 16);
    hidden.GetGameObject().SetActive(false);
    scene.Step();
    backend.RenderFrame();
    EXPECT_EQ(At(backend, 8, 8), RED);
    EXPECT_EQ(At(backend, 24, 24), BLACK);

    // A fade over a second is halfway after half a second.
    box.CrossFadeColor(Color(0, 0, 1), 1, true, true);
    // Halfway from red (255, 0, 0) to blue (0, 0, 255) is 127.5 in both channels, hence the
    // comparison with a tolerance.
    scene.Step(0.5);
    backend.RenderFrame();
    ExpectNear(At(backend, 8, 8), Color32{128, 0, 128, 255});
}

TEST(CanvasDraw, TextIsDrawnInItsRectangleAndLiterallyWithoutRichText)
{
    UiScene scene(96, 32);
    engine::OffscreenRenderBackend backend(96, 32);
    scene.Box("background", 0, 0, 96, 32, Color(0, 0, 0));
    // Counts the pixels from column x0 up to but not including x1 that differ from the black
    // background, over the full height of the last rendered frame.
    auto inked = [&](float x0, float x1) {
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                count += At(backend, x, y) != BLACK ? 1 : 0;
        return count;
    };
    auto& rich = scene.Element("rich", 0, 0, 48, 32).GetGameObject().AddComponent<engine::Text>();
    // There is nothing between the tags, so with rich text no glyph is left to draw. The second
    // text has the same string and shows the tags as characters.
    rich.SetText("<b></b>");
    rich.SetColor(Color(1, 1, 1));
    rich.SetFontSize(16);
    auto& literal = scene.Element("literal", 48, 0, 48, 32).GetGameObject().AddComponent<engine::Text>();
    literal.SetText("<b></b>");
    literal.SetColor(Color(1, 1, 1));
    literal.SetFontSize(16);
    literal.SetSupportRichText(false);
    scene.Step();
    backend.RenderFrame();
    EXPECT_EQ(inked(0, 48), 0);
    // A low bound rather than an exact count, so the check does not depend on the shapes of the
    // glyphs.
    EXPECT_GT(inked(48, 96), 20);
}

TEST(CanvasDraw, TheDrawnListNamesWhatAFrameShowsAndAFrameCanLeaveSomeOfItOut)
{
    UiScene scene(64, 32);
    engine::OffscreenRenderBackend backend(64, 32);
    scene.Box("background", 0, 0, 64, 32, Color(0, 0, 1));
    auto& text = scene.Element("text", 4, 4, 40, 24).GetGameObject().AddComponent<engine::Text>();
    text.SetText("Hi");
    text.SetColor(Color(1, 1, 1));
    text.SetFontSize(20);
    auto& faded = scene.Box("faded", 48, 0, 16, 16);
    faded.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& mask = scene.Element("mask", 48, 16, 8, 16);
    mask.GetGameObject().AddComponent<engine::RectMask2D>();
    UiScene::Box("masked", mask.GetGameObject(), 0, 0, 16, 16, Color(1, 0, 0));
    scene.Box("hidden", 0, 0, 8, 8).GetGameObject().SetActive(false);
    // Starts at x = 100, beyond the frame width of 64, so it must be missing from the drawn list
    // although it is active.
    scene.Box("off the frame", 100, 0, 8, 8);
    scene.Step();

    const std::vector<engine::DrawnGraphic> drawn = engine::Canvas::Drawn(64, 32);
    std::vector<std::string> names;
    for (const engine::DrawnGraphic& graphic : drawn)
        names.push_back(graphic.graphic->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"background", "text", "faded", "masked"}));
    // Stops the test here on a wrong size, because the lines below index up to drawn[3].
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].texture, text.LastImage().bitmap);
    EXPECT_GE(drawn[1].bounds.XMin(), 4);
    EXPECT_LE(drawn[1].bounds.XMax(), 44);
    EXPECT_FLOAT_EQ(drawn[2].alpha, 0.5f);
    EXPECT_FALSE(drawn[2].clip.has_value());
    ASSERT_TRUE(drawn[3].clip.has_value());
    EXPECT_EQ(*drawn[3].clip, engine::Rect(48, 16, 8, 16));
    // The bounds are not cut by the clip: they keep the full width of 16, although only 8 pixels
    // show through the mask.
    EXPECT_EQ(drawn[3].bounds, engine::Rect(48, 16, 16, 16));

    // The frame without the text's picture shows the background where the text was.
    auto inked = [&] {
        int count = 0;
        // The area is the text's own rectangle. The faded and masked boxes begin at x = 48, so
        // only the text can add to the count.
        for (int y = 4; y < 28; ++y)
            for (int x = 4; x < 44; ++x)
                count += At(backend, x, y) != BLUE ? 1 : 0;
        return count;
    };
    backend.RenderFrame();
    EXPECT_GT(inked(), 20);
    // A batch is left out when the predicate returns true. Matching on the text's texture removes
    // that picture alone, and the faded box must still be there afterwards.
    backend.RenderFrameWithout([&](const engine::DrawBatch& batch) { return batch.texture == drawn[1].texture; });
    EXPECT_EQ(inked(), 0);
    ExpectNear(At(backend, 56, 8), Color32{128, 128, 255, 255});
}

} // namespace
