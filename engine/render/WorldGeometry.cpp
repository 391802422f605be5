/*
 * Turns meshes into sorted, screen-space triangles for one camera. Begin must come first: it
 * captures the camera's matrices, viewport and lights and empties the lists. AddMesh then takes
 * vertices through world and view space, and passes triangles on to AddClipped, which projects
 * them, and AddProjected, which splits them by picture repeat and stores them. Emit sorts what was
 * stored and batches it by texture. Stored triangles name their picture by its index in _textures,
 * so the two lists are cleared together.
 */
#include "engine/render/WorldGeometry.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Saturated(Color c)
{
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

DrawVertex ToDrawVertex(const ClipVertex& corner)
{
    return {corner.position.x, corner.position.y, Color32::From(corner.color), Mathf::Clamp01(corner.uv.x),
            Mathf::Clamp01(corner.uv.y)};
}

// The repeats of the picture a range of texture coordinates covers: [first, last].
void CellRange(float min, float max, int& first, int& last)
{
    // The tolerance keeps rounding at a cell's edge from adding a cell: 0 to 1 gives first 0 and
    // last 0, and 0 to 2.5 gives 0 to 2. A range of no width at 1 would put last at 0, below
    // first, so the max lifts it to 1.
    constexpr float EPSILON = 1e-4f;
    first = static_cast<int>(std::floor(min + EPSILON));
    last = std::max(first, static_cast<int>(std::ceil(max - EPSILON)) - 1);
}

} // namespace

void WorldGeometry::Begin(const Camera& camera, int frameWidth, int frameHeight)
{
    // Kept as a pointer, so the camera must outlive the calls that follow; while it is null,
    // AddMesh does nothing.
    _camera = &camera;
    _worldToView = camera.WorldToCameraMatrix();
    const Rect viewport = camera.ViewportRect();
    // The camera's rectangle is in fractions of the frame; from here on it is in pixels, with y
    // still counted upwards.
    _viewport = {viewport.x * static_cast<float>(frameWidth), viewport.y * static_cast<float>(frameHeight),
                 viewport.width * static_cast<float>(frameWidth), viewport.height * static_cast<float>(frameHeight)};
    _frameHeight = static_cast<float>(frameHeight);
    _near = camera.NearClipPlane();
    _far = camera.FarClipPlane();
    const float aspect = _viewport.height > 0 ? _viewport.width / _viewport.height : 1;
    _tanY = camera.TanHalfHeight(aspect);
    _tanX = _tanY * aspect;
    // The drawers cut positions to whole pixels: triangles clipped exactly at the viewport's edge
    // would lose its last column and row, so they reach a little beyond and the clip rectangle cuts.
    _clipTanX = _tanX * (1 + 2 * GUARD_PIXELS / std::max(_viewport.width, 1.0f));
    // With a viewport 800 pixels high the factor is 1 + 4 / 800 = 1.005, so the half height of 400
    // reaches 402: two pixels beyond each edge.
    _clipTanY = _tanY * (1 + 2 * GUARD_PIXELS / std::max(_viewport.height, 1.0f));
    _ambient = RenderSettings::AmbientLight();
    _lights.clear();
    // Lights are copied in world space, so moving one after Begin does not change this frame's
    // shading.
    for (const Light* light : Light::All()) {
        const Color color = light->GetColor() * light->Intensity();
        if (light->Type() == LightType::Directional)
            _lights.push_back({LightType::Directional, -light->GetTransform().Forward(), color, 0});
        else if (QualitySettings::PointLights())
            _lights.push_back({LightType::Point, light->GetTransform().Position(), color, light->Range()});
    }
    _textures.clear();
    _triangles.clear();
}

// Sums the ambient light and the lights that reach the point, then multiplies the base colour by
// the sum. Alpha comes from the base alone, and clamping waits until the end so that several dim
// lights can add up.
Color WorldGeometry::Shade(Vector3 position, Vector3 normal, Color base) const
{
    Color light = _ambient;
    for (const ShadingLight& source : _lights) {
        float amount = 0;
        if (source.type == LightType::Directional) {
            amount = Vector3::Dot(normal, source.vector);
        } else {
            const Vector3 toLight = source.vector - position;
            const float distance = toLight.Magnitude();
            // Beyond its range a light adds nothing, and a distance of 0 has no direction to
            // divide out.
            if (distance >= source.range || distance <= 0)
                continue;
            // Squaring makes the light fall off smoothly to 0 at its range: at distance 5 of range
            // 10, fade is 0.5 and a quarter of the light is left.
            const float fade = 1 - distance / source.range;
            amount = Vector3::Dot(normal, toLight / distance) * fade * fade;
        }
        // A negative amount means the surface faces away, and adding it would darken what other
        // lights gave.
        if (amount > 0)
            light = light + source.color * amount;
    }
    return Saturated({base.r * light.r, base.g * light.g, base.b * light.b, base.a});
}

// Tests the eight corners of the mesh's bounds against the six planes of the view. The mesh is
// dropped only if one plane has all corners on its outer side, so a box near a corner of the view
// may pass although nothing of it shows; clipping then removes its triangles.
bool WorldGeometry::OutsideView(const Mesh& mesh, const Matrix4x4& localToView) const
{
    const Vector3 min = mesh.GetBounds().Min();
    const Vector3 max = mesh.GetBounds().Max();
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of i choose min or max per axis: i = 5 takes max x, min y and max z.
        corners[i] = localToView.MultiplyPoint3x4(
            {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
    }
    auto allOutside = [&](auto distance) {
        return std::all_of(corners.begin(), corners.end(), [&](Vector3 p) { return distance(p) < 0; });
    };
    return allOutside([&](Vector3 p) { return p.z - _near; }) || allOutside([&](Vector3 p) { return _far - p.z; })
        || allOutside([&](Vector3 p) { return p.z * _tanX + p.x; }) || allOutside([&](Vector3 p) { return p.z * _tanX - p.x; })
        || allOutside([&](Vector3 p) { return p.z * _tanY + p.y; }) || allOutside([&](Vector3 p) { return p.z * _tanY - p.y; });
}

int WorldGeometry::TextureIndex(const std::shared_ptr<const Bitmap>& texture)
{
    if (!texture)
        return -1;
    // Searched from the back, where the pictures added last are, so runs of meshes sharing a new
    // picture find it quickly.
    for (std::size_t i = _textures.size(); i-- > 0;)
        if (_textures[i] == texture)
            return static_cast<int>(i);
    _textures.push_back(texture);
    return static_cast<int>(_textures.size()) - 1;
}

void WorldGeometry::AddMesh(const Mesh& mesh, int subMesh, const Matrix4x4& localToWorld, const Material& material,
                            const ShaderProperties& overrides, Color tint)
{
    const std::vector<int>& triangles = mesh.Triangles(subMesh);
    const std::vector<Vector3>& vertices = mesh.Vertices();
    if (triangles.size() < 3 || vertices.empty() || !_camera)
        return;
    const Matrix4x4 localToView = _worldToView * localToWorld;
    if (OutsideView(mesh, localToView))
        return;

    const Color base = overrides.FindColor(Shader::COLOR_ID).value_or(material.GetColor()) * tint;
    TextureProperty picture;
    if (const TextureProperty* own = material.FindTexture(Shader::MAIN_TEX_ID))
        picture = *own;
    // An override without a texture still replaces scale and offset, while the material's own
    // picture stays.
    if (const TextureProperty* replaced = overrides.FindTexture(Shader::MAIN_TEX_ID)) {
        const auto texture = replaced->texture ? replaced->texture : picture.texture;
        picture = *replaced;
        picture.texture = texture;
    }
    const int texture = TextureIndex(picture.texture);
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    // Normals that do not match the vertices one to one cannot be indexed alongside them, so such
    // a mesh is drawn unlit.
    const bool lit = material.GetShading() == Shading::Lit && normals.size() == vertices.size();
    const bool cullBack = material.GetCulling() == FaceCulling::Back;
    // A mirroring placement turns clockwise corners anticlockwise.
    const bool mirrored = localToWorld.Determinant() < 0;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const Matrix4x4 normalToWorld = lit ? localToWorld.Inverse().Transpose() : Matrix4x4::Identity();

    // Vertices are transformed and shaded once here, and triangles that share them copy the
    // result. The buffer is a member so that its memory serves the next mesh too.
    _corners.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        ClipVertex& corner = _corners[i];
        const Vector3 world = localToWorld.MultiplyPoint3x4(vertices[i]);
        corner.position = _worldToView.MultiplyPoint3x4(world);
        Color color = base;
        if (colors.size() == vertices.size())
            color = color * colors[i].ToColor();
        corner.color = lit ? Shade(world, normalToWorld.MultiplyVector(normals[i]).Normalized(), color) : Saturated(color);
        const Vector2 source = uv.size() == vertices.size() ? uv[i] : Vector2::ZERO;
        // Texture coordinates count from the picture's bottom, the draw list's from its top.
        corner.uv = {source.x * picture.scale.x + picture.offset.x, 1 - (source.y * picture.scale.y + picture.offset.y)};
    }
    mesh.ForEachTriangle(subMesh, [&](std::size_t a, std::size_t b, std::size_t c) {
        const ClipVertex& ca = _corners[a];
        const ClipVertex& cb = _corners[b];
        const ClipVertex& cc = _corners[c];
        if (cullBack) {
            // The camera sits at the origin of its own space: a front face's normal points at it.
            const float facing = Vector3::Dot(Vector3::Cross(cb.position - ca.position, cc.position - ca.position), ca.position);
            // The sign flips for a mirrored mesh; a triangle seen exactly edge-on gives 0 and is
            // dropped either way.
            if (mirrored ? facing <= 0 : facing >= 0)
                return;
        }
        AddClipped(ClipPolygon(ca, cb, cc), texture);
    });
}

void WorldGeometry::AddClipped(ClipPolygon polygon, int texture)
{
    // The near plane comes before the projection below, which divides by z: with a positive near
    // distance no corner is left at or behind the camera.
    polygon.Clip([&](const ClipVertex& v) { return v.position.z - _near; });
    polygon.Clip([&](const ClipVertex& v) { return _far - v.position.z; });
    polygon.Clip([&](const ClipVertex& v) { return v.position.z * _clipTanX + v.position.x; });
    polygon.Clip([&](const ClipVertex& v) { return v.position.z * _clipTanX - v.position.x; });
    polygon.Clip([&](const ClipVertex& v) { return v.position.z * _clipTanY + v.position.y; });
    polygon.Clip([&](const ClipVertex& v) { return v.position.z * _clipTanY - v.position.y; });
    if (polygon.Empty())
        return;
    float depth = 0;
    for (std::size_t i = 0; i < polygon.Size(); ++i) {
        ClipVertex& corner = polygon[i];
        depth += corner.position.z;
        const float z = corner.position.z;
        // Dividing by z times the tangent gives -1 to 1 across the view, then 0 to 1 across the
        // viewport: x = 1 at z = 2 with _tanX = 1 gives 0.75, three quarters of the way over.
        const float x = _viewport.x + (corner.position.x / (z * _tanX) + 1) / 2 * _viewport.width;
        const float y = _viewport.y + (corner.position.y / (z * _tanY) + 1) / 2 * _viewport.height;
        // Flips y to count down from the frame's top; z is kept as it was.
        corner.position = {x, _frameHeight - y, z};
    }
    // One mean depth serves the whole polygon, so the pieces cut from it sort as equals and keep
    // their order.
    AddProjected(polygon, depth / static_cast<float>(polygon.Size()), texture);
}

void WorldGeometry::AddProjected(const ClipPolygon& polygon, float depth, int texture)
{
    auto fan = [&](const ClipPolygon& piece) {
        // Fans out from corner 0, which relies on a convex polygon: five corners give three
        // triangles, and fewer than three give none.
        for (std::size_t i = 1; i + 1 < piece.Size(); ++i)
            _triangles.push_back({depth, texture, {ToDrawVertex(piece[0]), ToDrawVertex(piece[i]), ToDrawVertex(piece[i + 1])}});
    };
    if (texture < 0) {
        fan(polygon);
        return;
    }
    Vector2 min = polygon[0].uv;
    Vector2 max = min;
    for (std::size_t i = 1; i < polygon.Size(); ++i) {
        min = {std::min(min.x, polygon[i].uv.x), std::min(min.y, polygon[i].uv.y)};
        max = {std::max(max.x, polygon[i].uv.x), std::max(max.y, polygon[i].uv.y)};
    }
    int firstU = 0;
    int lastU = 0;
    int firstV = 0;
    int lastV = 0;
    CellRange(min.x, max.x, firstU, lastU);
    CellRange(min.y, max.y, firstV, lastV);
    const long cells = static_cast<long>(lastU - firstU + 1) * static_cast<long>(lastV - firstV + 1);
    // Past the limit the polygon is stored whole, and ToDrawVertex clamps its coordinates to the
    // picture's edge.
    if (cells > MAX_REPEAT_CELLS) {
        fan(polygon);
        return;
    }
    for (int cu = firstU; cu <= lastU; ++cu) {
        for (int cv = firstV; cv <= lastV; ++cv) {
            ClipPolygon piece = polygon;
            // A polygon within one cell needs no cutting and goes straight to the shift below.
            if (cells > 1) {
                const auto u0 = static_cast<float>(cu);
                const auto v0 = static_cast<float>(cv);
                piece.Clip([&](const ClipVertex& v) { return v.uv.x - u0; });
                piece.Clip([&](const ClipVertex& v) { return u0 + 1 - v.uv.x; });
                piece.Clip([&](const ClipVertex& v) { return v.uv.y - v0; });
                piece.Clip([&](const ClipVertex& v) { return v0 + 1 - v.uv.y; });
                if (piece.Empty())
                    continue;
            }
            // Moves the cell back to the picture's own range: a u of 2.25 in cell 2 becomes 0.25.
            for (std::size_t i = 0; i < piece.Size(); ++i)
                piece[i].uv = {piece[i].uv.x - static_cast<float>(cu), piece[i].uv.y - static_cast<float>(cv)};
            fan(piece);
        }
    }
}

// Sorts pairs of depth and index rather than the larger triangles, then joins neighbours with the
// same texture into one call to the list. Batching never reorders triangles, since that would
// break the far to near order. The triangles stay stored until the next Begin.
void WorldGeometry::Emit(DrawList& list)
{
    _order.clear();
    _order.reserve(_triangles.size());
    for (std::size_t i = 0; i < _triangles.size(); ++i)
        _order.emplace_back(_triangles[i].depth, i);
    // Far to near; equal depths in the order they came.
    std::sort(_order.begin(), _order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Matches neither -1 for no picture nor a real index, so the first triangle starts a run;
    // flushing the empty one before it adds nothing.
    int runTexture = -2;
    auto flush = [&] {
        if (!_runIndices.empty())
            list.AddTriangles(runTexture >= 0 ? _textures[static_cast<std::size_t>(runTexture)] : nullptr, _run, _runIndices);
        _run.clear();
        _runIndices.clear();
    };
    for (const auto& [depth, index] : _order) {
        const Triangle& triangle = _triangles[index];
        if (triangle.texture != runTexture) {
            flush();
            runTexture = triangle.texture;
        }
        for (const DrawVertex& corner : triangle.corners) {
            _runIndices.push_back(static_cast<int>(_run.size()));
            _run.push_back(corner);
        }
    }
    // The loop flushes only when the texture changes, so the last run is still waiting here.
    flush();
}

} // namespace engine
