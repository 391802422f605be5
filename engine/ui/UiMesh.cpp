/*
 * Collects the vertices and the triangle indices of one graphic. AddVertex returns the index that
 * AddTriangle takes; AddTriangle doesn't check it.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

int UiMesh::AddVertex(const UiVertex& vertex)
{
    _vertices.push_back(vertex);
    return static_cast<int>(_vertices.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c)
{
    _indices.insert(_indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& rect, Color32 color, const Rect& uv)
{
    // The texture's v grows downwards while local y grows upwards.
    const int bl = AddVertex({{rect.XMin(), rect.YMin()}, color, {uv.XMin(), uv.YMax()}});
    const int tl = AddVertex({{rect.XMin(), rect.YMax()}, color, {uv.XMin(), uv.YMin()}});
    const int tr = AddVertex({{rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.YMin()}});
    const int br = AddVertex({{rect.XMax(), rect.YMin()}, color, {uv.XMax(), uv.YMax()}});
    // Two triangles share the diagonal from bottom left to top right. In an empty mesh they are 0,
    // 1, 2 and 2, 3, 0, both clockwise with y up.
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

void UiMesh::Clear()
{
    _texture.reset();
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
