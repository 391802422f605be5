#include "engine/render/DrawList.h"
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Bitmap;
using engine::Color32;
using engine::DrawList;
using engine::DrawVertex;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

// A software renderer over a small surface, drawn into directly.
class SdlDrawerTest : public ::testing::Test {
protected:
    SdlDrawerTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32))
        , renderer(SDL_CreateSoftwareRenderer(surface))
        , drawer(std::make_unique<engine::SdlDrawer>(renderer))
    {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~SdlDrawerTest() override
    {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void Draw(const DrawList& list)
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer->Draw(list);
    }
    Color32 Pixel(int x, int y) const
    {
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Which of a row's pixels are not black.
    std::string Row(int y) const
    {
        std::string row;
        for (int x = 0; x < surface->w; ++x)
            row += Pixel(x, y) == BLACK ? '.' : '#';
        return row;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<engine::SdlDrawer> drawer;
};

// Rectangles take the renderer's fast fill and copy; they must cover the pixels the same two
// triangles would, whichever way the triangles' corners run.
TEST_F(SdlDrawerTest, RectanglesCoverThePixelsTheirTrianglesWouldAndBlendWhenTranslucent)
{
    DrawList asRect;
    asRect.AddRect(2.5f, 3.5f, 10.25f, 7.75f, RED);
    // The same rectangle with one corner's colour a shade off: not of one colour, so drawn as
    // triangles.
    const DrawVertex corners[4] = {{2.5f, 3.5f, RED}, {10.25f, 3.5f, RED}, {10.25f, 7.75f, Color32{254, 0, 0, 255}},
                                   {2.5f, 7.75f, RED}};
    DrawList asTriangles;
    const int single[3] = {0, 1, 3};
    const int other[3] = {1, 2, 3};
    asTriangles.AddTriangles(nullptr, corners, single);
    asTriangles.AddTriangles(nullptr, std::span(corners), std::span(other));
    Draw(asTriangles);
    const std::string expected[] = {Row(3), Row(5), Row(7)};
    Draw(asRect);
    EXPECT_EQ(Row(3), expected[0]);
    EXPECT_EQ(Row(5), expected[1]);
    EXPECT_EQ(Row(7), expected[2]);
    EXPECT_EQ(Row(5).find('#'), 2u);

    DrawList translucent;
    translucent.AddRect(0, 0, 32, 16, GREEN);
    translucent.AddRect(0, 0, 16, 16, Color32{255, 0, 0, 128});
    Draw(translucent);
    const Color32 mixed = Pixel(4, 4);
    EXPECT_GT(mixed.r, 100);
    EXPECT_GT(mixed.g, 100);
    EXPECT_EQ(Pixel(20, 4), GREEN);
}

TEST_F(SdlDrawerTest, TexturedRectanglesAreTintedByTheirColourOnlyAndOddPartsFallBackToTriangles)
{
    auto picture = std::make_shared<Bitmap>(4, 4, WHITE);
    std::shared_ptr<const Bitmap> shared = picture;
    DrawList list;
    list.AddQuad(shared, 0, 0, 8, 8, RED);
    // The right half of the picture drawn flipped: not a plain copy, drawn as triangles.
    list.AddQuad(shared, 8, 0, 16, 8, WHITE, 1, 0, 0.5f, 1);
    // A part that does not start on a whole texel.
    list.AddQuad(shared, 16, 0, 24, 8, GREEN, 0.1f, 0, 0.6f, 1);
    list.AddQuad(shared, 24, 0, 32, 8, WHITE);
    Draw(list);
    EXPECT_EQ(Pixel(3, 3), RED);
    EXPECT_EQ(Pixel(11, 3), WHITE);
    EXPECT_EQ(Pixel(19, 3), GREEN);
    EXPECT_EQ(Pixel(27, 3), WHITE) << "the tint of an earlier copy does not stay on the texture";
    EXPECT_EQ(Pixel(27, 12), BLACK);
}

} // namespace
