/*
 * Turns a sprite into mesh triangles and reports the sizes it asks of the layout. PopulateMesh
 * settles the texture, rectangle and colour, then hands them to the builder for the image type.
 * Sprite pixels become local units through PixelsPerUnit, in the layout sizes as in the mesh.
 * Rectangle y grows upwards but texture v grows downwards, so each builder that cuts up the
 * picture has to flip v. Without a sprite the image still draws, as a plain coloured shape.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Image::SetFillAmount(float amount)
{
    _fillAmount = Mathf::Clamp01(amount);
}

// A ratio to the reference density, not a raw pixel count: a sprite of twice the reference gives
// 2, so 64 of its pixels span 32 units. A missing sprite or a density of 0 or less gives 1, so
// callers can divide by it.
float Image::PixelsPerUnit() const
{
    const float spritePixels = _sprite && _sprite->pixelsPerUnit > 0 ? _sprite->pixelsPerUnit : REFERENCE_PIXELS_PER_UNIT;
    return spritePixels / REFERENCE_PIXELS_PER_UNIT;
}

void Image::SetNativeSize()
{
    if (!_sprite)
        return;
    RectTransform& rect = GetRectTransform();
    // The anchors must meet first: with them apart, the size delta would be added to the span
    // between them instead of being the size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({_sprite->rect.width / PixelsPerUnit(), _sprite->rect.height / PixelsPerUnit()});
}

float Image::MinWidth() const
{
    // Border x and z are the left and right widths, y and w the bottom and top. A sliced image
    // asks for room for its two borders; other types may shrink to 0.
    if (_sprite && _type == Type::Sliced)
        return (_sprite->border.x + _sprite->border.z) / PixelsPerUnit();
    return 0;
}

float Image::PreferredWidth() const
{
    if (!_sprite)
        return 0;
    // The middle of a sliced sprite stretches, so the picture's own width says nothing about the
    // width wanted.
    if (_type == Type::Sliced)
        return MinWidth();
    return _sprite->rect.width / PixelsPerUnit();
}

float Image::MinHeight() const
{
    if (_sprite && _type == Type::Sliced)
        return (_sprite->border.y + _sprite->border.w) / PixelsPerUnit();
    return 0;
}

float Image::PreferredHeight() const
{
    if (!_sprite)
        return 0;
    if (_type == Type::Sliced)
        return MinHeight();
    return _sprite->rect.height / PixelsPerUnit();
}

Rect Image::SpriteUv() const
{
    if (!_sprite || !_sprite->texture)
        return Rect(0, 0, 1, 1);
    // Pixels become fractions of the whole texture: a sprite at x 64, 128 wide, in a texture of
    // 256 gets u 0.25 and width 0.5.
    const float w = static_cast<float>(_sprite->texture.Width());
    const float h = static_cast<float>(_sprite->texture.Height());
    return Rect(_sprite->rect.x / w, _sprite->rect.y / h, _sprite->rect.width / w, _sprite->rect.height / h);
}

Rect Image::DrawingRect() const
{
    Rect rect = GetRectTransform().GetRect();
    // The height checks keep the two ratios below from dividing by zero. Sliced images stretch by
    // design and keep the full rectangle.
    if (!_preserveAspect || !_sprite || _type == Type::Sliced || _sprite->rect.height <= 0 || rect.height <= 0)
        return rect;
    const float spriteRatio = _sprite->rect.width / _sprite->rect.height;
    const float rectRatio = rect.width / rect.height;
    const Vector2 pivot = GetRectTransform().Pivot();
    // The tighter side is kept and the other shrinks, with the pivot sharing out the spare room. A
    // 200 by 100 sprite in a 100 by 100 rectangle becomes 50 high, and pivot 0.5 moves it up by
    // 25.
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::PopulateMesh(UiMesh& mesh, float)
{
    if (_sprite)
        mesh.SetTexture(_sprite->texture);
    const Rect rect = DrawingRect();
    const Color32 color = Color32::From(_color);
    // A sliced image whose sprite has no border falls through to the simple quad.
    if (_type == Type::Sliced && _sprite && _sprite->HasBorder())
        AddSliced(mesh, rect, color);
    else if (_type == Type::Filled)
        AddFilled(mesh, rect, color);
    else
        AddSimple(mesh, rect, color);
}

void Image::AddSimple(UiMesh& mesh, const Rect& rect, Color32 color) const
{
    mesh.AddQuad(rect, color, SpriteUv());
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, Color32 color) const
{
    const Rect uv = SpriteUv();
    const float texW = static_cast<float>(_sprite->texture ? _sprite->texture.Width() : 1);
    const float texH = static_cast<float>(_sprite->texture ? _sprite->texture.Height() : 1);
    const Vector4 border = _sprite->border;
    // Scales only the drawn borders: a larger multiplier makes them thinner, while the texture
    // cuts below use the border in sprite pixels.
    const float scale = 1.0f / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale, top = border.w * scale;
    // Borders wider than the rectangle shrink together, so that the corners meet.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 get the factor 0.5 and become 15 and 5, keeping
        // their proportion.
        const float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float f = rect.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    const float us[4] = {uv.XMin(), uv.XMin() + border.x / texW, uv.XMax() - border.z / texW, uv.XMax()};
    // Texture rows run from the top: the bottom of the rectangle is the largest v.
    const float vs[4] = {uv.YMax(), uv.YMax() - border.y / texH, uv.YMin() + border.w / texH, uv.YMin()};
    // The nine cells share a grid of 16 vertices, indexed by row and then column.
    int index[4][4];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            index[y][x] = mesh.AddVertex({{xs[x], ys[y]}, color, {us[x], vs[y]}});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // A border of 0, or a middle squeezed out by the borders, leaves cells without area;
            // they get no triangles.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            mesh.AddTriangle(index[y][x], index[y + 1][x], index[y + 1][x + 1]);
            mesh.AddTriangle(index[y + 1][x + 1], index[y][x + 1], index[y][x]);
        }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, Color32 color) const
{
    if (_fillAmount <= 0)
        return;
    Rect uv = SpriteUv();
    Rect part = rect;
    if (_fillMethod == FillMethod::Horizontal) {
        const float width = rect.width * _fillAmount;
        const float uWidth = uv.width * _fillAmount;
        // Origin 1 fills from the right, other values from the left. The texture is cut by the
        // same fraction, so the picture is uncovered rather than squeezed: 0.25 of a width of 100
        // draws x 75 to 100 with the last quarter of u.
        if (_fillOrigin == 1) {
            part = Rect(rect.XMax() - width, rect.y, width, rect.height);
            uv = Rect(uv.XMax() - uWidth, uv.y, uWidth, uv.height);
        } else {
            part.width = width;
            uv.width = uWidth;
        }
        mesh.AddQuad(part, color, uv);
    } else if (_fillMethod == FillMethod::Vertical) {
        const float height = rect.height * _fillAmount;
        const float vHeight = uv.height * _fillAmount;
        // Because v is flipped, the top part keeps the sprite's smallest v and only shortens,
        // while the bottom part must start further down: a fill of 0.25 over v 0 to 1 uses 0.75 to
        // 1.
        if (_fillOrigin == 1) {
            part = Rect(rect.x, rect.YMax() - height, rect.width, height);
            uv.height = vHeight;
        } else {
            part.height = height;
            uv = Rect(uv.x, uv.YMax() - vHeight, uv.width, vHeight);
        }
        mesh.AddQuad(part, color, uv);
    } else {
        AddRadial(mesh, rect, uv, color);
    }
}

void Image::AddRadial(UiMesh& mesh, const Rect& rect, const Rect& uv, Color32 color) const
{
    if (_fillAmount >= 1) {
        mesh.AddQuad(rect, color, uv);
        return;
    }
    // A fan around the centre, from the origin's edge through the swept angle; the outline
    // follows the rectangle, with its corners where the sweep passes them.
    constexpr float TWO_PI = 2 * Mathf::PI;
    // Origins 0 to 3 start at the middle of the bottom, right, top and left edges. The clamp keeps
    // other values inside the table.
    const float starts[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = starts[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow anticlockwise with y upwards, so a clockwise fill counts them down.
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = _fillAmount * TWO_PI;
    const Vector2 centre = rect.Center();
    const float halfW = rect.width / 2, halfH = rect.height / 2;
    // Finds where a ray from the centre leaves the rectangle: the distances to the vertical and
    // horizontal sides are compared and the nearer wins. A ray parallel to a pair of sides gets
    // infinity for it, so the other pair decides. At angle 0 with half sizes 50 and 30, the point
    // is 50 to the right.
    auto pointAt = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float tx = std::fabs(c) > 1e-6f ? halfW / std::fabs(c) : INFINITY;
        const float ty = std::fabs(s) > 1e-6f ? halfH / std::fabs(s) : INFINITY;
        const float t = std::min(tx, ty);
        return Vector2(centre.x + c * t, centre.y + s * t);
    };
    // Steps are angles travelled from the start, not absolute directions, so sorting puts them in
    // sweep order whichever way the fill turns.
    std::vector<float> steps{0, sweep};
    const float cornerAngles[4] = {std::atan2(halfH, halfW), std::atan2(halfH, -halfW), std::atan2(-halfH, -halfW), std::atan2(-halfH, halfW)};
    for (float corner : cornerAngles) {
        // Without the passed corners a triangle would cut straight across them. In a square filled
        // 0.25 clockwise from the bottom, the bottom left corner lies at -3π/4 and the start at
        // -π/2, so its progress is π/4, inside the sweep of π/2. The strict comparisons avoid
        // repeating an end point.
        float progress = Mathf::Repeat((corner - start) * direction, TWO_PI);
        if (progress > 0 && progress < sweep)
            steps.push_back(progress);
    }
    std::sort(steps.begin(), steps.end());
    auto uvAt = [&](Vector2 p) {
        // A rectangle with no width or height maps to fraction 0 instead of dividing by zero.
        const float fx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
        const float fy = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
        return Vector2(uv.x + uv.width * fx, uv.YMax() - uv.height * fy);
    };
    const int centreIndex = mesh.AddVertex({centre, color, uvAt(centre)});
    // Stays -1 until the first outline point exists; from the second on, each point closes a
    // triangle with the one before, so three steps make two triangles.
    int previous = -1;
    for (float progress : steps) {
        const Vector2 p = pointAt(start + direction * progress);
        const int index = mesh.AddVertex({p, color, uvAt(p)});
        if (previous >= 0)
            mesh.AddTriangle(centreIndex, previous, index);
        previous = index;
    }
}

} // namespace engine
