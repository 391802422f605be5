/*
 * Draws smooth-edged shapes into a bitmap by way of distance functions, which give a point's
 * distance from the outline in pixels, negative inside. The shape methods only build such a
 * function, which owns a copy of its geometry and can outlive the arguments. Shade does the
 * drawing: it asks the function about each pixel centre near the box, turns the distance into
 * coverage and blends the fill, then the stroke.
 */
#include "engine/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Fades over one pixel centred on the outline: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Expects coverage from 0 to 1, which keeps the scaled alpha within a byte.
Color32 WithCoverage(Color32 color, float coverage)
{
    color.a = static_cast<std::uint8_t>(std::lround(color.a * coverage));
    return color;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 ab{b.x - a.x, b.y - a.y};
    const Vector2 ap{p.x - a.x, p.y - a.y};
    const float length = ab.x * ab.x + ab.y * ab.y;
    // length is the squared length, as the projection needs. The clamp keeps the nearest point on
    // the segment: from (0, 0) to (10, 0), the point (13, 4) gives t = 1 and distance 5. A segment
    // of no length measures to a.
    const float t = length > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
    return std::sqrt(dx * dx + dy * dy);
}

// Points given for a shape pointing right, turned to point the other way round the box's centre.
std::vector<Vector2> Pointing(const PixelBox& box, Direction direction, std::vector<Vector2> unit)
{
    std::vector<Vector2> out;
    for (Vector2 u : unit) {
        // u in [0, 1] x [0, 1] for the right-pointing shape.
        Vector2 v = u;
        // The tip (1, 0.5) goes to (0.5, 0) for Up, the top edge as y runs down. Left and Down
        // mirror rather than turn, which suits only outlines symmetric about y = 0.5, as the
        // triangle and arrow are.
        switch (direction) {
        case Direction::Right:
            break;
        case Direction::Left:
            v = {1 - u.x, u.y};
            break;
        case Direction::Up:
            v = {u.y, 1 - u.x};
            break;
        case Direction::Down:
            v = {u.y, u.x};
            break;
        }
        out.push_back({box.x + v.x * box.width, box.y + v.y * box.height});
    }
    return out;
}

Vector2 At(const PixelBox& box, float fx, float fy)
{
    return {box.x + fx * box.width, box.y + fy * box.height};
}

} // namespace

void Painter::Shade(const PixelBox& box, const Distance& distance, std::optional<Color32> fill, std::optional<Color32> stroke,
                    float strokeWidth)
{
    // One pixel is added on each side for the soft edge, then the range is cut to the bitmap.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
    const int x1 = std::min(_target.Width(), static_cast<int>(std::ceil(box.x + box.width)) + 1);
    const int y1 = std::min(_target.Height(), static_cast<int>(std::ceil(box.y + box.height)) + 1);
    const bool stroked = stroke && strokeWidth > 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float outer = Coverage(d);
            if (outer <= 0)
                continue;
            if (fill)
                _target.BlendPixel(x, y, WithCoverage(*fill, outer));
            if (stroked) {
                // The stroke lies inside the outline. With width 2, a distance of -1 gives a full
                // ring and -3 gives none.
                const float ring = outer * (1 - Coverage(d + strokeWidth));
                if (ring > 0)
                    _target.BlendPixel(x, y, WithCoverage(*stroke, ring));
            }
        }
    }
}

Painter::Distance Painter::RoundRect(const PixelBox& box, float radius)
{
    const Vector2 c = box.Center();
    const float hx = box.width / 2, hy = box.height / 2;
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    return [=](Vector2 p) {
        // Measured from the centres of the corner circles. For a 20 by 10 box with radius 2, a
        // point 3 pixels right of the middle of the right edge has qx 5 and qy -3, so the result
        // is 5 - 2 = 3.
        const float qx = std::abs(p.x - c.x) - hx + r;
        const float qy = std::abs(p.y - c.y) - hy + r;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Painter::Distance Painter::Ellipse(const PixelBox& box)
{
    const Vector2 c = box.Center();
    const float a = std::max(0.5f, box.width / 2), b = std::max(0.5f, box.height / 2);
    return [=](Vector2 p) {
        const float nx = (p.x - c.x) / a, ny = (p.y - c.y) / b;
        // Exact for a circle, approximate otherwise: with half axes 20 and 10, a point 1 pixel
        // past the long end gives 0.5.
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(a, b);
    };
}

Painter::Distance Painter::Polygon(std::vector<Vector2> points)
{
    return [points = std::move(points)](Vector2 p) {
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i], b = points[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Each crossing to the right of p flips inside. Comparing both ends with the same
            // strict test counts a shared corner once and skips level edges, so the division is
            // never by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Painter::Distance Painter::Strokes(std::vector<std::pair<Vector2, Vector2>> segments, float thickness)
{
    return [segments = std::move(segments), half = thickness / 2](Vector2 p) {
        float nearest = 1e9f;
        for (const auto& [a, b] : segments)
            nearest = std::min(nearest, SegmentDistance(p, a, b));
        // Taking off half the thickness rounds the ends. Overlapping segments form one shape, so a
        // translucent fill is blended once where they cross.
        return nearest - half;
    };
}

Painter::Distance Painter::Diamond(const PixelBox& box)
{
    return Polygon({At(box, 0.5f, 0), At(box, 1, 0.5f), At(box, 0.5f, 1), At(box, 0, 0.5f)});
}

Painter::Distance Painter::Triangle(const PixelBox& box, Direction pointing)
{
    return Polygon(Pointing(box, pointing, {{0.1f, 0}, {1, 0.5f}, {0.1f, 1}}));
}

Painter::Distance Painter::Arrow(const PixelBox& box, Direction pointing)
{
    return Polygon(Pointing(box, pointing,
                            {{0, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.08f}, {1, 0.5f}, {0.5f, 0.92f}, {0.5f, 0.64f}, {0, 0.64f}}));
}

Painter::Distance Painter::Star(const PixelBox& box, int points)
{
    points = std::max(3, points);
    const Vector2 c = box.Center();
    const float outer = box.Short() / 2, inner = outer * 0.45f;
    std::vector<Vector2> corners;
    for (int k = 0; k < points * 2; ++k) {
        // Starts at the top and alternates outer and inner corners; five points make ten corners,
        // 36 degrees apart.
        const float angle = static_cast<float>(-std::numbers::pi / 2 + k * std::numbers::pi / points);
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle) + outer * 0.06f});
    }
    return Polygon(std::move(corners));
}

Painter::Distance Painter::Check(const PixelBox& box)
{
    // The thickness follows the shorter side: 50 pixels give strokes 8 wide.
    return Strokes({{At(box, 0.18f, 0.52f), At(box, 0.42f, 0.76f)}, {At(box, 0.42f, 0.76f), At(box, 0.84f, 0.26f)}},
                   box.Short() * 0.16f);
}

Painter::Distance Painter::Cross(const PixelBox& box)
{
    return Strokes({{At(box, 0.24f, 0.24f), At(box, 0.76f, 0.76f)}, {At(box, 0.76f, 0.24f), At(box, 0.24f, 0.76f)}},
                   box.Short() * 0.16f);
}

Painter::Distance Painter::Plus(const PixelBox& box)
{
    return Strokes({{At(box, 0.22f, 0.5f), At(box, 0.78f, 0.5f)}, {At(box, 0.5f, 0.22f), At(box, 0.5f, 0.78f)}},
                   box.Short() * 0.18f);
}

Painter::Distance Painter::Minus(const PixelBox& box)
{
    return Strokes({{At(box, 0.22f, 0.5f), At(box, 0.78f, 0.5f)}}, box.Short() * 0.18f);
}

} // namespace engine
