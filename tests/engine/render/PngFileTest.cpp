/*
 * Writes surfaces with known pixels as PNG files and compares what comes back byte by byte.
 * Channel is the single formula behind the input and the expectation, and RgbaBytes and Expected
 * both list rows, then pixels, then R, G, B, A, so their vectors compare directly. The writer is
 * checked through SDL_image and the reader through a file the writer made, so a fault in writing
 * can also fail the reading test.
 */
#include "engine/render/PngFile.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Width and height differ, so swapping them cannot go unnoticed.
constexpr int WIDTH = 5;
constexpr int HEIGHT = 3;

// Every pixel differs in each channel, alpha included, so that a swapped channel, a shifted row or
// a dropped alpha shows.
std::uint8_t Channel(int x, int y, int channel)
{
    // The sum may pass 255 and then wraps: the first pixel is 3, 92, 181 and, for alpha, 270 - 256
    // = 14.
    return static_cast<std::uint8_t>(17 * x + 61 * y + 89 * channel + 3);
}

std::vector<std::uint8_t> RgbaBytes(SDL_Surface& surface)
{
    // RGBA32 means R, G, B, A in memory on any byte order, so the comparison does not depend on
    // the format the loader picked.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, which may exceed the width times 4; copying the pixels in
        // one go would bring the padding along.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    return bytes;
}

std::vector<std::uint8_t> Expected()
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            for (int channel = 0; channel < 4; ++channel)
                bytes.push_back(Channel(x, y, channel));
    return bytes;
}

// The offscreen frame's layout and the window's read-back one, each with rows wider than the
// picture.
TEST(PngFile, WritesEveryPixelOfEitherLayoutInRgbaOrder)
{
    testing_support::TempDir dir;
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const int pitch = WIDTH * 4 + 12;
        // Rows are 20 bytes of pixels and 12 of padding. The filler value makes padding that is
        // taken for pixels show up in the result.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch * HEIGHT), 0xEE);
        // The surface does not copy this memory but points into it, so the vector is declared
        // first and outlives it.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), WIDTH, HEIGHT, 32, pitch, format), &SDL_FreeSurface);
        ASSERT_TRUE(surface) << SDL_GetError();
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const Uint32 pixel = SDL_MapRGBA(surface->format, Channel(x, y, 0), Channel(x, y, 1), Channel(x, y, 2), Channel(x, y, 3));
                std::memcpy(pixels.data() + y * pitch + x * 4, &pixel, sizeof pixel);
            }
        const auto path = (dir.Path() / "picture.png").string();
        // The result is empty on success and holds the reason on failure.
        const auto error = engine::WritePng(*surface, path);
        ASSERT_FALSE(error) << *error;
        SurfacePtr read(IMG_Load(path.c_str()), &SDL_FreeSurface);
        ASSERT_TRUE(read) << IMG_GetError();
        EXPECT_EQ(read->w, WIDTH);
        EXPECT_EQ(read->h, HEIGHT);
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(read->format->format));
        EXPECT_EQ(RgbaBytes(*read), Expected());
    }
}

TEST(PngFile, SaysWhyItWroteNothing)
{
    testing_support::TempDir dir;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    const auto error = engine::WritePng(*surface, (dir.Path() / "missing" / "picture.png").string());
    ASSERT_TRUE(error);
    // The folder does not exist and is not created, and the system's own reason has to reach the
    // caller's message.
    EXPECT_NE(error->find("No such file"), std::string::npos) << *error;
}

// Pictures from outside (the news) come back as the RGBA bitmap of what was written; what is no
// picture, is cut short or is too large gives a reason instead.
TEST(PngFile, ReadsAPictureBackAndRefusesWhatIsNoneOrTooLarge)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            for (int channel = 0; channel < 4; ++channel)
                static_cast<std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + channel] = Channel(x, y, channel);
    testing_support::TempDir folder;
    const auto path = (folder.Path() / "p.png").string();
    ASSERT_FALSE(engine::WritePng(*surface, path));
    const auto bytes = engine::ReadFile(path).Value();

    // The second argument limits the number of pixels: 5 * 3 = 15 is just allowed, and the 14 used
    // below is refused.
    const auto bitmap = engine::ReadPng(bytes, WIDTH * HEIGHT);
    ASSERT_TRUE(bitmap) << bitmap.Error();
    ASSERT_EQ((*bitmap)->Width(), WIDTH);
    ASSERT_EQ((*bitmap)->Height(), HEIGHT);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>((*bitmap)->Data());
    // The bitmap's rows follow each other without padding, so its 60 bytes can be read as one run.
    EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + WIDTH * HEIGHT * 4), Expected());

    EXPECT_NE(engine::ReadPng(bytes, WIDTH * HEIGHT - 1).Error().find("larger than"), std::string::npos);
    EXPECT_NE(engine::ReadPng("GIF89a", 100).Error().find("not a readable PNG"), std::string::npos);
    // Half the file still starts with a valid signature, so this has to be caught while decoding
    // and not by a look at the first bytes.
    EXPECT_FALSE(engine::ReadPng(bytes.substr(0, bytes.size() / 2), 100));
    EXPECT_FALSE(engine::ReadPng("", 100));
}

} // namespace
