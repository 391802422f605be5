#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace engine {
class Mesh;
}

namespace vorlApp::map {

// Where things lie on the map's ground (y = 0), as ground points (x, z): the land, the regions'
// cells, the sectors inside a region, and the transport paths. The regions are the cells of their
// seeds within the land (each point belongs to the nearest seed), so they tile it without gaps;
// the poses of the map's camera look at the seeds of region 1 and of the group-war region.
class MapLayout {
public:
    using Polygon = std::vector<engine::Vector2>;

    // What a cell of the map holds.
    enum class Kind { Numbered, GroupWar, Happening, Challenge, User };
    struct Cell {
        Kind kind = Kind::Numbered;
        // The region number of a numbered region, else 0.
        int number = 0;
        engine::Vector2 seed;
        // Convex, counter-clockwise in (x, z).
        Polygon polygon;
    };

    // The coast: a convex outline of the land.
    static const Polygon& Land();
    // The 31 numbered regions and the four special ones, numbered ones by number first.
    static const std::vector<Cell>& Cells();
    static const Cell& Of(Kind kind, int number = 0);

    // The part of a convex polygon on the inner side of the line through a and b (the left, for a
    // counter-clockwise polygon), moved inwards by inset.
    static Polygon ClipToHalfPlane(const Polygon& polygon, engine::Vector2 a, engine::Vector2 b, float inset = 0);
    // The polygon shrunk by inset on every side.
    static Polygon Inset(const Polygon& polygon, float inset);
    // The cells of `count` seeds spread over a convex polygon, each shrunk by inset.
    static std::vector<Polygon> Split(const Polygon& polygon, int count, float inset);
    static engine::Vector2 Centroid(const Polygon& polygon);

    // A flat mesh of the polygon at height y, its vertices relative to origin (a ground point).
    static std::shared_ptr<engine::Mesh> FlatMesh(const Polygon& polygon, engine::Vector2 origin, float y);
    // A strip of `width` along the points at height y.
    static std::shared_ptr<engine::Mesh> Strip(const std::vector<engine::Vector3>& points, float width, float y);

    // The control points of the path from the town to the outpost in region `number` (at least
    // four, the first and last only shaping the ends).
    static std::vector<engine::Vector3> PathPoints(int number, float y);
};

} // namespace vorlApp::map
