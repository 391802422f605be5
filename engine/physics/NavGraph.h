#pragma once

#include "engine/scene/Vector3.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

enum class NavPathStatus {
    // The path ends at the destination (its nearest walkable point).
    Complete,
    // The destination cannot be reached; the path ends at the reachable point nearest to it.
    Partial,
    // There is no path: no graph, or no walkable point at all.
    Invalid,
};

// A path over a graph: the corners in walking order, the first being where the walk starts.
// Leg i runs from corner i to corner i + 1; linkLegs marks the legs that are off-mesh links.
struct NavPath {
    std::vector<Vector3> corners;
    std::vector<bool> linkLegs;
    NavPathStatus status = NavPathStatus::Invalid;

    // The length of the legs from corner `from` on.
    float Length(std::size_t from = 0) const;
};

// Where the walkable ground is: points joined by walkable segments, and off-mesh links between
// points (a jump, a ladder, a door) that an agent crosses only as a whole. Positions are in world
// space. A point without segments is walkable ground of its own. Built in code by the scene; agents
// share it read-only.
class NavGraph {
public:
    // The index of the new point.
    std::size_t AddPoint(Vector3 position);
    // A walkable segment between two points, both ways. Unknown indices throw std::out_of_range.
    void Connect(std::size_t a, std::size_t b);
    // An off-mesh link from one point to another, and back when bidirectional.
    enum class LinkDirection { OneWay, BothWays };
    void AddLink(std::size_t from, std::size_t to, LinkDirection direction = LinkDirection::BothWays);

    std::size_t PointCount() const { return _points.size(); }
    Vector3 Point(std::size_t index) const { return _points.at(index); }

    // The walkable point nearest to position (on a segment or an isolated point); none for an
    // empty graph. Links are not ground to stand on.
    std::optional<Vector3> NearestPoint(Vector3 position) const;
    // The shortest walk from the walkable point nearest to `from` to the one nearest to `to`.
    NavPath FindPath(Vector3 from, Vector3 to) const;

private:
    struct Edge {
        std::size_t to;
        bool link;
    };
    struct Location {
        Vector3 point;
        // The segment the point lies on (its two ends), or the isolated point twice.
        std::size_t a;
        std::size_t b;
    };
    std::optional<Location> Locate(Vector3 position) const;

    std::vector<Vector3> _points;
    std::vector<std::vector<Edge>> _edges;
    // Each walkable segment once (a < b is not required).
    std::vector<std::pair<std::size_t, std::size_t>> _segments;
};

} // namespace engine
