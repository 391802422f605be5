#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A clip rectangle in whole screen pixels, from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    // The overlap of two rectangles; empty (0 wide or high) when they do not meet.
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
};

// One corner of a triangle: a screen position in pixels from the top-left corner of the frame (y
// down, as the frame is stored), a colour that multiplies the texture (or is the colour, without
// one), and texture coordinates in [0, 1] from the texture's top-left corner.
struct DrawVertex {
    float x = 0;
    float y = 0;
    Color32 color{255, 255, 255, 255};
    float u = 0;
    float v = 0;
};

// Triangles that share a texture (or none) and a clip rectangle (or none).
struct DrawBatch {
    std::shared_ptr<const Bitmap> texture;
    std::optional<PixelRect> clip;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

// Everything one frame draws, in drawing order: what comes later is drawn over what came before,
// alpha-blended. The 3D pass adds its triangles already sorted back to front, then the canvases add
// theirs. Consecutive triangles with the same texture and clip are kept in one batch, so that a
// backend draws them in one call.
class DrawList {
public:
    // Applies to the triangles added from now on; nullopt draws unclipped.
    void SetClip(std::optional<PixelRect> clip) { _clip = clip; }
    const std::optional<PixelRect>& Clip() const { return _clip; }

    // indices index into vertices, three per triangle; out of range indices drop their triangle.
    void AddTriangles(const std::shared_ptr<const Bitmap>& texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    // An axis-aligned rectangle (x0, y0 top-left to x1, y1 bottom-right), textured with the part
    // (u0, v0)-(u1, v1) of texture, or filled with color when texture is empty.
    void AddQuad(const std::shared_ptr<const Bitmap>& texture, float x0, float y0, float x1, float y1, Color32 color,
                 float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    void AddRect(float x0, float y0, float x1, float y1, Color32 color) { AddQuad(nullptr, x0, y0, x1, y1, color); }

    const std::vector<DrawBatch>& Batches() const { return _batches; }
    std::size_t TriangleCount() const;
    void Clear();

private:
    DrawBatch& BatchFor(const std::shared_ptr<const Bitmap>& texture);

    std::vector<DrawBatch> _batches;
    std::optional<PixelRect> _clip;
};

} // namespace engine
