/*
 * Pixels live in one row-major array, where (x, y) sits at index y * width + x. Access by
 * coordinates checks the range first, so stray positions never reach the array. Writing here does
 * not raise the version, so the caller finishes its edits and then calls Touch().
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::uint8_t ToByte(float channel)
{
    // Written as a negated test so that NaN, which fails every comparison, also gives 0 and never
    // reaches lround.
    if (!(channel > 0))
        return 0;
    if (channel >= 1)
        return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

std::uint64_t NextId()
{
    // Atomic, so that bitmaps made on different threads still get different ids. The first id is
    // 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The sizes are declared before _pixels, so they are already clamped when the array length is
// computed from them.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(1, width))
    , _height(std::max(1, height))
    , _id(NextId())
    , _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill)
{
}

Color32 Bitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void Bitmap::SetPixel(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

void Bitmap::BlendPixel(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height || color.a == 0)
        return;
    Color32& dst = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    if (color.a == 255) {
        dst = color;
        return;
    }
    // Here alpha is 1 to 254, so oa is above 0 and can be divided by. Red 255 at alpha 128 over
    // opaque black gives 255 * 0.502 / 1 = 128.
    const float sa = color.a / 255.0f;
    const float da = dst.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), ToByte(oa)};
}

void Bitmap::Fill(Color32 color)
{
    std::fill(_pixels.begin(), _pixels.end(), color);
}

} // namespace engine
