/*
 * Turns bitmaps and plain colours grey for the greyscale effect and passes them through for none.
 * Grey bitmaps are kept in one map shared by all materials, keyed by bitmap id, and made again
 * when the bitmap's version moves on.
 */
#include "engine/ui/UiMaterial.h"

#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

std::uint8_t Luminance(Color32 c)
{
    // The weights add up to 1, so white stays 255 and the sum can't overflow a byte; pure red
    // gives 76.245, rounded to 76.
    return static_cast<std::uint8_t>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
}

struct GreyCopy {
    // Weak, so that the cache doesn't keep the source bitmap alive.
    std::weak_ptr<const Bitmap> source;
    std::uint64_t version = 0;
    std::shared_ptr<const Bitmap> grey;
};

} // namespace

std::shared_ptr<const UiMaterial> UiMaterial::Greyscale()
{
    static const auto material = std::make_shared<const UiMaterial>(Effect::Greyscale);
    return material;
}

std::shared_ptr<const Bitmap> UiMaterial::Apply(const std::shared_ptr<const Bitmap>& bitmap) const
{
    if (_effect == Effect::None || !bitmap)
        return bitmap;
    static std::unordered_map<std::uint64_t, GreyCopy> copies;
    // Copies of bitmaps that are gone go with them; the sweep is cheap next to making a copy.
    if (copies.size() > 64)
        std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    // Taken after the sweep, which could erase the entry it refers to. A new id gets an empty
    // entry, whose null grey fails the check below.
    GreyCopy& copy = copies[bitmap->Id()];
    if (copy.grey && copy.version == bitmap->Version() && !copy.source.expired())
        return copy.grey;
    auto grey = std::make_shared<Bitmap>(bitmap->Width(), bitmap->Height());
    const Color32* from = bitmap->Data();
    Color32* to = grey->Data();
    const std::size_t count = static_cast<std::size_t>(bitmap->Width()) * static_cast<std::size_t>(bitmap->Height());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t l = Luminance(from[i]);
        // Alpha is kept, so transparent edges keep their shape.
        to[i] = Color32(l, l, l, from[i].a);
    }
    copy = GreyCopy{bitmap, bitmap->Version(), std::move(grey)};
    return copy.grey;
}

Color32 UiMaterial::Apply(Color32 color) const
{
    if (_effect == Effect::None)
        return color;
    const std::uint8_t l = Luminance(color);
    return Color32(l, l, l, color.a);
}

} // namespace engine
