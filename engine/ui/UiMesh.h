#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

#include <memory>
#include <vector>

namespace engine {

// A corner of a UI graphic's triangles, in the graphic's local units (y up, relative to its
// pivot), with texture coordinates from the texture's top-left corner.
struct UiVertex {
    Vector2 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

// What one graphic draws: triangles over one texture (or none). The canvas places them on the
// screen with the graphic's transform.
class UiMesh {
public:
    void SetTexture(std::shared_ptr<const Bitmap> texture) { _texture = std::move(texture); }
    const std::shared_ptr<const Bitmap>& Texture() const { return _texture; }

    int AddVertex(const UiVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // rect in local units (y up); uv in texture coordinates of its top-left and bottom-right
    // corners, as Rect(u0, v0, u1 - u0, v1 - v0).
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv = Rect(0, 0, 1, 1));

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    std::vector<UiVertex>& Vertices() { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    bool Empty() const { return _indices.empty(); }
    void Clear();

private:
    std::shared_ptr<const Bitmap> _texture;
    std::vector<UiVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
