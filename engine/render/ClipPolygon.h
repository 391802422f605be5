#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <array>
#include <cstddef>

namespace engine {

// A corner of a polygon being clipped: a position (camera space, or screen pixels in x and y),
// a colour and texture coordinates, all interpolated along cut edges.
struct ClipVertex {
    Vector3 position;
    Color color;
    Vector2 uv;

    static ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t);
};

// A convex polygon of at most CAPACITY corners: a triangle cut by up to ten half-planes.
class ClipPolygon {
public:
    static constexpr std::size_t CAPACITY = 16;

    ClipPolygon() = default;
    ClipPolygon(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) : _corners{a, b, c}, _count(3) {}

    std::size_t Size() const { return _count; }
    bool Empty() const { return _count < 3; }
    const ClipVertex& operator[](std::size_t i) const { return _corners[i]; }
    ClipVertex& operator[](std::size_t i) { return _corners[i]; }
    void Clear() { _count = 0; }
    // Ignored once full.
    void Add(const ClipVertex& corner)
    {
        if (_count < CAPACITY)
            _corners[_count++] = corner;
    }

    // Keeps the part where distance(corner) >= 0 (the distance is linear in the position and
    // texture coordinates, as the planes and lines it is used with are).
    template<class Distance>
    void Clip(Distance distance);

private:
    std::array<ClipVertex, CAPACITY> _corners{};
    std::size_t _count = 0;
};

template<class Distance>
void ClipPolygon::Clip(Distance distance)
{
    if (_count == 0)
        return;
    std::array<float, CAPACITY> d{};
    bool allInside = true;
    bool allOutside = true;
    for (std::size_t i = 0; i < _count; ++i) {
        d[i] = distance(_corners[i]);
        allInside = allInside && d[i] >= 0;
        allOutside = allOutside && d[i] < 0;
    }
    if (allInside)
        return;
    if (allOutside) {
        _count = 0;
        return;
    }
    ClipPolygon kept;
    for (std::size_t i = 0; i < _count; ++i) {
        const std::size_t next = (i + 1) % _count;
        if (d[i] >= 0)
            kept.Add(_corners[i]);
        // Measured from the inside corner, so that two polygons sharing the edge (whichever way
        // they run along it) cut it at the very same point and leave no crack between them.
        if (d[i] >= 0 && d[next] < 0)
            kept.Add(ClipVertex::Lerp(_corners[i], _corners[next], d[i] / (d[i] - d[next])));
        else if (d[i] < 0 && d[next] >= 0)
            kept.Add(ClipVertex::Lerp(_corners[next], _corners[i], d[next] / (d[next] - d[i])));
    }
    *this = kept;
}

} // namespace engine
