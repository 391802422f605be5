#pragma once

#include "engine/scene/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

// One pixel: red, green, blue and alpha bytes in that order in memory, alpha not premultiplied.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], then rounded to the nearest byte.
    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

// An RGBA picture in memory, rows from the top. Pictures are made once (shapes, glyphs, text runs)
// and shared through std::shared_ptr<const Bitmap>; the drawers keep one texture per bitmap and
// upload it again when its version changes, so whoever changes the pixels calls Touch().
class Bitmap {
public:
    // Sizes below 1 become 1.
    Bitmap(int width, int height, Color32 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Unique for the life of the process, never reused.
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    void Touch() { ++_version; }

    // Out of range reads give a clear pixel; out of range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Alpha-blends color over the pixel ("source over").
    void BlendPixel(int x, int y, Color32 color);
    void Fill(Color32 color);

    const Color32* Data() const { return _pixels.data(); }
    Color32* Data() { return _pixels.data(); }
    // Bytes per row.
    int Pitch() const { return _width * 4; }

private:
    int _width;
    int _height;
    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::vector<Color32> _pixels;
};

} // namespace engine
