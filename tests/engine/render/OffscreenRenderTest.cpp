/*
 * Draws small frames in memory from sources made of lambdas and reads single pixels back. A
 * FunctionSource registers itself on construction, RenderFrame calls the registered sources by
 * pass and then by order, and the destructor takes the source out again. The backend and the
 * sources meet only through the DrawSources list and the shared Screen size, so a test must leave
 * both as it found them.
 */
#include "engine/render/DrawSource.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using engine::Bitmap;
using engine::Color32;
using engine::DrawList;
using engine::DrawPass;
using engine::DrawSources;

// A draw source made of a function, registered for its lifetime.
struct FunctionSource final : engine::IDrawSource {
    DrawPass pass;
    int order;
    std::function<void(DrawList&, int, int)> draw;
    // Registration comes last, once the members are set. It hands over this very object, so a
    // source has to stay where it is until it is destroyed.
    FunctionSource(DrawPass p, int o, std::function<void(DrawList&, int, int)> d) : pass(p), order(o), draw(std::move(d))
    {
        DrawSources::Add(*this);
    }
    // Without this the next test's frame would call a source whose stack frame is gone.
    ~FunctionSource() override { DrawSources::Remove(*this); }
    DrawPass Pass() const override { return pass; }
    int DrawOrder() const override { return order; }
    void Draw(DrawList& list, int width, int height) override { draw(list, width, height); }
};

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

TEST(OffscreenRender, PassesAndOrdersDecideWhatIsOnTopAndClipsCut)
{
    engine::OffscreenRenderBackend backend(64, 32);
    // Constructing a backend sets the shared screen size as well.
    EXPECT_EQ(engine::Screen::Width(), 64);
    // Registered first but drawn last: the overlay pass comes after the world pass.
    FunctionSource overlay(DrawPass::Overlay, -5, [](DrawList& list, int, int) { list.AddRect(0, 0, 16, 16, BLUE); });
    FunctionSource worldLate(DrawPass::World, 2, [](DrawList& list, int, int) { list.AddRect(8, 0, 32, 16, GREEN); });
    FunctionSource worldEarly(DrawPass::World, 1, [](DrawList& list, int w, int h) {
        list.AddRect(0, 0, static_cast<float>(w), static_cast<float>(h), RED);
    });
    FunctionSource clipped(DrawPass::Overlay, 0, [](DrawList& list, int, int) {
        // The clip leaves only pixels 40 to 43 across and 20 to 23 down of a much larger
        // rectangle. So (41, 21) is blue, while (45, 21) and (41, 25), inside the rectangle but
        // outside the clip, stay red.
        list.SetClip(engine::PixelRect{40, 20, 4, 4});
        list.AddRect(32, 16, 64, 32, BLUE);
    });
    backend.RenderFrame();

    // Blue, green and red all cover this area or border it: (4, 4) lies under the overlay, (20, 4)
    // only in the green from 8 to 32, and (4, 24) below both.
    EXPECT_EQ(backend.GetPixel(4, 4), BLUE);
    EXPECT_EQ(backend.GetPixel(20, 4), GREEN);
    EXPECT_EQ(backend.GetPixel(4, 24), RED);
    EXPECT_EQ(backend.GetPixel(41, 21), BLUE);
    EXPECT_EQ(backend.GetPixel(45, 21), RED);
    EXPECT_EQ(backend.GetPixel(41, 25), RED);
}

TEST(OffscreenRender, TexturesFollowTheirBitmapsVersionAndAFailingSourceOnlyLosesItself)
{
    engine::OffscreenRenderBackend backend(16, 16);
    // Two texels stretched over 16 pixels: red fills x 0 to 7 and green 8 to 15. The checks at 2
    // and 13 keep away from the seam, where filtering could mix them.
    auto bitmap = std::make_shared<Bitmap>(2, 1, RED);
    bitmap->SetPixel(1, 0, GREEN);
    std::shared_ptr<const Bitmap> shared = bitmap;
    FunctionSource textured(DrawPass::World, 0, [&](DrawList& list, int, int) {
        list.AddQuad(shared, 0, 0, 16, 8, Color32{255, 255, 255, 255});
    });
    testing_support::CapturedLog log;
    // Its order puts it between the textured quad and the overlay, so both what came before and
    // what comes after the exception are checked.
    FunctionSource failing(DrawPass::World, 1, [](DrawList&, int, int) { throw std::runtime_error("broken source"); });
    FunctionSource after(DrawPass::Overlay, 0, [](DrawList& list, int, int) { list.AddRect(0, 8, 16, 16, BLUE); });
    backend.RenderFrame();
    EXPECT_EQ(backend.GetPixel(2, 4), RED);
    EXPECT_EQ(backend.GetPixel(13, 4), GREEN);
    EXPECT_EQ(backend.GetPixel(8, 12), BLUE);
    EXPECT_TRUE(log.Contains("broken source"));

    bitmap->SetPixel(0, 0, BLUE);
    // The texture made for the first frame is renewed because Touch marks the bitmap as changed.
    bitmap->Touch();
    backend.RenderFrame();
    EXPECT_EQ(backend.GetPixel(2, 4), BLUE);
}

TEST(OffscreenRender, ScreenshotsArePngFilesOfTheLastFrame)
{
    testing_support::TempDir dir;
    engine::OffscreenRenderBackend backend(8, 8);
    testing_support::CapturedLog log;
    const auto path = (dir.Path() / "shot.png").string();
    EXPECT_FALSE(backend.SaveScreenshot(path));
    EXPECT_TRUE(log.Contains("no frame was drawn"));
    backend.RenderFrame();
    EXPECT_EQ(backend.GetPixel(3, 3), BLACK);
    ASSERT_TRUE(backend.SaveScreenshot(path));
    // A PNG signature alone takes 8 bytes, so a larger file holds more than its opening.
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    EXPECT_FALSE(backend.SaveScreenshot((dir.Path() / "missing" / "shot.png").string()));
}

TEST(OffscreenRender, FollowsTheScreenSize)
{
    engine::OffscreenRenderBackend backend(8, 8);
    engine::Screen::SetSize(20, 10);
    backend.RenderFrame();
    EXPECT_EQ(backend.Width(), 20);
    EXPECT_EQ(backend.Height(), 10);
    // The size is shared by the whole process, so the default is put back for later tests.
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
}

} // namespace
