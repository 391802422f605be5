/*
 * Collects a frame's triangles into batches in drawing order. Quads and rectangles also end up in
 * AddTriangles, which gets its batch from BatchFor and renumbers the caller's indices to fit it. A
 * new batch copies the current clip, so SetClip has to come before the triangles it is meant for.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch do not meet: spans 0 to 10 and 10 to 20 give x0 = x1 = 10.
    // Without this test, a gap between them would give a negative size.
    if (x1 <= x0 || y1 <= y0)
        return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

DrawBatch& DrawList::BatchFor(const std::shared_ptr<const Bitmap>& texture)
{
    // Only the last batch may grow. Joining an earlier one with the same texture would put the new
    // triangles beneath those added in between. Textures are compared by pointer, not by their
    // pixels.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip) {
        _batches.push_back(DrawBatch{texture, _clip, {}, {}});
    }
    return _batches.back();
}

void DrawList::AddTriangles(const std::shared_ptr<const Bitmap>& texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices)
{
    if (vertices.empty() || indices.size() < 3)
        return;
    DrawBatch& batch = BatchFor(texture);
    // Added to each index: with 4 vertices already in the batch, triangle 0, 2, 3 is stored as 4,
    // 6, 7.
    const int base = static_cast<int>(batch.vertices.size());
    const int count = static_cast<int>(vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // Checked before base is added, since a negative index could otherwise land on a vertex
        // from an earlier call.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        batch.indices.insert(batch.indices.end(), {base + a, base + b, base + c});
    }
}

void DrawList::AddQuad(const std::shared_ptr<const Bitmap>& texture, float x0, float y0, float x1, float y1,
                       Color32 color, float u0, float v0, float u1, float v1)
{
    const DrawVertex corners[4] = {
        {x0, y0, color, u0, v0},
        {x1, y0, color, u1, v0},
        {x1, y1, color, u1, v1},
        {x0, y1, color, u0, v1},
    };
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, QUAD);
}

std::size_t DrawList::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& batch : _batches)
        count += batch.indices.size() / 3;
    return count;
}

void DrawList::Clear()
{
    _batches.clear();
    _clip.reset();
}

} // namespace engine
