/*
 * Turns a manifest entry into pixels. Paint goes through the layers in order, scales each layer's
 * box to the bitmap and draws shape, glyph and label in that order, so later parts lie over
 * earlier ones; the badge comes last. The numbers found in a name choose among a layer's
 * alternatives through Pick and fill its placeholders through WithNumbers. Make draws nothing: it
 * builds a sprite of known size around a callback that supplies the bitmap later.
 */
#include "engine/art/SpriteMaker.h"

#include "engine/render/BitmapScaling.h"
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Glyphs are set this large and scaled down: near the emoji font's own size, so that it is
// resampled once.
constexpr int GLYPH_SET_SIZE = 110;
constexpr Color32 MARKER_MAGENTA{255, 0, 255, 255};
constexpr Color32 MARKER_BLACK{0, 0, 0, 255};

// Chooses by the first number, wrapping around the list; no numbers count as 0. Adding size before
// the second remainder keeps negative numbers in range: with 3 options, 4 gives index 1 and -1
// gives index 2. options must not be empty, or the remainder divides by zero.
template<class T>
const T& Pick(const std::vector<T>& options, const std::vector<long long>& numbers)
{
    const long long n = numbers.empty() ? 0 : numbers.front();
    const auto size = static_cast<long long>(options.size());
    return options[static_cast<std::size_t>(((n % size) + size) % size)];
}

// Fills placeholders from left to right, one number each; those left over become empty. "{n}/{n}"
// with 3 and 10 gives "3/10", with 3 alone "3/".
std::string WithNumbers(std::string text, const std::vector<long long>& numbers)
{
    std::size_t next = 0;
    for (auto at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at)) {
        const std::string value = next < numbers.size() ? std::to_string(numbers[next++]) : std::string();
        text.replace(at, 3, value);
        at += value.size();
    }
    return text;
}

PixelBox BoxOf(const ArtLayer& layer, int width, int height)
{
    return {layer.box.x * static_cast<float>(width), layer.box.y * static_cast<float>(height),
            layer.box.z * static_cast<float>(width), layer.box.w * static_cast<float>(height)};
}

// Gives an empty function for None, so Paint calls it only for layers that have a shape.
Painter::Distance ShapeDistance(const ArtLayer& layer, const PixelBox& box)
{
    switch (layer.shape) {
    case ArtShape::Rect:
        return Painter::RoundRect(box, 0);
    case ArtShape::RoundRect:
        // A negative radius stands for the default, a fifth of the shorter side (10 for a side of
        // 50); 0 is kept and gives square corners.
        return Painter::RoundRect(box, layer.radius >= 0 ? layer.radius : box.Short() / 5);
    case ArtShape::Pill:
        return Painter::RoundRect(box, box.Short() / 2);
    case ArtShape::Circle:
        // Fills the whole box, so a box that is not square gives an oval.
        return Painter::Ellipse(box);
    case ArtShape::Diamond:
        return Painter::Diamond(box);
    case ArtShape::Triangle:
        return Painter::Triangle(box, layer.direction);
    case ArtShape::Arrow:
        return Painter::Arrow(box, layer.direction);
    case ArtShape::Star:
        return Painter::Star(box, layer.points);
    case ArtShape::Check:
        return Painter::Check(box);
    case ArtShape::Cross:
        return Painter::Cross(box);
    case ArtShape::Plus:
        return Painter::Plus(box);
    case ArtShape::Minus:
        return Painter::Minus(box);
    case ArtShape::None:
        break;
    }
    return {};
}

void DrawMarker(Bitmap& target, const PixelBox& box)
{
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    // Four cells along the shorter side. At least one pixel, as a box under 4 pixels would
    // otherwise give 0 and the divisions below would fail.
    const int cell = std::max(1, static_cast<int>(box.Short() / 4));
    for (int y = y0; y < y0 + static_cast<int>(box.height); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(box.width); ++x)
            target.SetPixel(x, y, ((x - x0) / cell + (y - y0) / cell) % 2 == 0 ? MARKER_MAGENTA : MARKER_BLACK);
    }
}

// Sets text on one line and scales it to fit the box, centred, keeping its proportions.
bool DrawText(Bitmap& target, const PixelBox& box, const std::string& text, FontStyle style, Color color, float opacity)
{
    TextSettings settings;
    settings.fontSize = GLYPH_SET_SIZE;
    settings.fontStyle = style;
    settings.color = color;
    settings.richText = false;
    settings.alignment = TextAnchor::MiddleCenter;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.extents = {GLYPH_SET_SIZE * 2.0f, GLYPH_SET_SIZE * 2.0f};
    // The sprite library keeps the sprite; the text's own picture would be a second copy.
    const TextImage image = TextRenderer::Render(text, settings, TextKeeping::Discard);
    // Nothing has been drawn at this point; for a glyph, Paint answers false with the marker.
    if (!image.bitmap)
        return false;
    const Bitmap& picture = *image.bitmap;
    // The tighter side decides: a 200 by 100 picture in a 50 by 50 box gets min(0.25, 0.5) = 0.25
    // and becomes 50 by 25.
    const float scale = std::min(box.width / static_cast<float>(picture.Width()), box.height / static_cast<float>(picture.Height()));
    // Rounding could bring a very thin picture down to 0, so each side keeps at least one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(picture.Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.Height() * scale)));
    const Vector2 c = box.Center();
    DrawScaled(target, picture, static_cast<int>(std::lround(c.x - width / 2.0f)), static_cast<int>(std::lround(c.y - height / 2.0f)),
               width, height, opacity);
    return true;
}

// Puts a circle, or a pill for longer text, in the top right corner. On a 100 by 100 picture the
// diameter is 42; one character asks for 0.87 of that and is raised to a full circle, two ask for
// 1.29 and get a width of about 54. The width stops at the picture's own.
void DrawBadge(Bitmap& target, const std::string& text, Color32 color)
{
    const float diameter = std::max(8.0f, 0.42f * static_cast<float>(std::min(target.Width(), target.Height())));
    const float width = std::min(static_cast<float>(target.Width()),
                                 std::max(diameter, diameter * (0.45f + 0.42f * static_cast<float>(text.size()))));
    const PixelBox box{static_cast<float>(target.Width()) - width, 0, width, diameter};
    Painter painter(target);
    painter.Shade(box, Painter::RoundRect(box, diameter / 2), color, Color32{255, 255, 255, 255}, diameter * 0.09f);
    // Keeps the text clear of the white rim, which takes 0.09 of the diameter on the inside.
    const float inset = diameter * 0.2f;
    DrawText(target, {box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset}, text, FontStyle::Bold,
             Color::WHITE, 1);
}

} // namespace

// The size is settled here from the entry, so layout can use rect, border and pivot before any
// pixel exists.
std::shared_ptr<const Sprite> SpriteMaker::Make(const std::string& name, const ArtEntry& entry, SpriteTexture::Paint paint)
{
    // As the bitmap will be: no side below one pixel.
    const int width = std::max(entry.width, 1);
    const int height = std::max(entry.height, 1);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    sprite->border = entry.slice;
    sprite->pivot = entry.pivot;
    sprite->texture = SpriteTexture(width, height, std::move(paint));
    return sprite;
}

std::shared_ptr<const Bitmap> SpriteMaker::Paint(const std::string& name, const ArtEntry& entry,
                                                 const std::vector<long long>& numbers, std::vector<std::string>& problems)
{
    auto bitmap = std::make_shared<Bitmap>(entry.width, entry.height);
    Painter painter(*bitmap);
    for (const ArtLayer& layer : entry.layers) {
        const PixelBox box = BoxOf(layer, entry.width, entry.height);
        if (layer.shape != ArtShape::None) {
            // An empty colour list leaves its optional unset, which tells Shade that the shape has
            // no such part.
            std::optional<Color32> fill, stroke;
            if (!layer.fill.empty())
                fill = Pick(layer.fill, numbers);
            if (!layer.stroke.empty())
                stroke = Pick(layer.stroke, numbers);
            // Shade takes no opacity, so it goes into the alpha: 255 at 0.5 becomes 128.
            if (fill)
                fill->a = static_cast<std::uint8_t>(std::lround(fill->a * layer.opacity));
            if (stroke)
                stroke->a = static_cast<std::uint8_t>(std::lround(stroke->a * layer.opacity));
            painter.Shade(box, ShapeDistance(layer, box), fill, stroke, layer.strokeWidth);
        }
        // The same first number picks fill, stroke, colour, glyph and text, so lists of equal
        // length stay in step.
        const Color color = layer.color.empty() ? Color::WHITE : Pick(layer.color, numbers).ToColor();
        if (!layer.glyph.empty()) {
            const std::string glyph = WithNumbers(Pick(layer.glyph, numbers), numbers);
            // The fonts are asked first, and DrawText runs only if they have the glyphs. On either
            // failure the marker fills this layer's box alone and the remaining layers are still
            // drawn.
            if (!TextRenderer::HasGlyphs(glyph) || !DrawText(*bitmap, box, glyph, FontStyle::Normal, color, layer.opacity)) {
                problems.push_back("art: '" + name + "' has a glyph that no font draws: \"" + glyph + "\"");
                DrawMarker(*bitmap, box);
            }
        }
        if (!layer.text.empty())
            DrawText(*bitmap, box, WithNumbers(Pick(layer.text, numbers), numbers), FontStyle::Bold, color, layer.opacity);
    }
    // Drawn after the loop, so no layer covers it and no layer's opacity fades it.
    if (!entry.badge.empty())
        DrawBadge(*bitmap, WithNumbers(entry.badge, numbers), entry.badgeColor);
    return bitmap;
}

// Painted at once instead of through a callback, so it needs neither an entry nor the library's
// lock. At 32 by 32 the cells are 8 pixels wide.
std::shared_ptr<const Sprite> SpriteMaker::MakeMarker()
{
    auto bitmap = std::make_shared<Bitmap>(32, 32);
    DrawMarker(*bitmap, {0, 0, 32, 32});
    return Sprite::Whole("marker", std::move(bitmap));
}

} // namespace engine
