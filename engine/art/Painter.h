#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A rectangle of a picture in pixels from its top-left corner (y down).
struct PixelBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    float Short() const { return width < height ? width : height; }
};

enum class Direction { Left, Right, Up, Down };

// Shapes drawn into a bitmap with smooth edges: each is a signed distance from its outline
// (negative inside), so that every pixel's coverage is the part of it inside the shape. Fill and
// stroke blend over what the bitmap holds; the stroke lies inside the outline, so a shape never
// grows past its box.
class Painter {
public:
    using Distance = std::function<float(Vector2 point)>;

    explicit Painter(Bitmap& target) : _target(target) {}

    void Shade(const PixelBox& box, const Distance& distance, std::optional<Color32> fill,
               std::optional<Color32> stroke = {}, float strokeWidth = 0);

    static Distance RoundRect(const PixelBox& box, float radius);
    static Distance Ellipse(const PixelBox& box);
    // A closed polygon of any shape (even-odd inside test).
    static Distance Polygon(std::vector<Vector2> points);
    // Line segments of the given thickness with round ends.
    static Distance Strokes(std::vector<std::pair<Vector2, Vector2>> segments, float thickness);

    static Distance Diamond(const PixelBox& box);
    static Distance Triangle(const PixelBox& box, Direction pointing);
    static Distance Arrow(const PixelBox& box, Direction pointing);
    static Distance Star(const PixelBox& box, int points);
    static Distance Check(const PixelBox& box);
    static Distance Cross(const PixelBox& box);
    static Distance Plus(const PixelBox& box);
    static Distance Minus(const PixelBox& box);

private:
    Bitmap& _target;
};

} // namespace engine
