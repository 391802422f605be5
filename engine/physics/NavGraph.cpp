/*
 * Holds walkable ground as a graph and finds shortest walks over it. Points and their edge lists
 * share one index; walkable segments are also listed on their own, because a position is snapped
 * to the nearest place on one of them. FindPath snaps both ends, searches the edges from one to
 * the other, and turns the chain of nodes it finds into corners and link marks. When the end is
 * out of reach, it settles for the nearest place reached.
 */
#include "engine/physics/NavGraph.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>

namespace engine {
namespace {

constexpr float SAME_POINT = 1e-5f;

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p)
{
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    // Two ends at the same place would otherwise divide zero by zero.
    if (lengthSquared <= 0)
        return a;
    // Clamping keeps the result between the ends: with a at 0 and b at 4 on the x axis, a p at x =
    // 6 gives 24 / 16 = 1.5, which becomes 1, so b.
    const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

float SquaredDistance(Vector3 a, Vector3 b)
{
    const Vector3 d = a - b;
    return Vector3::Dot(d, d);
}

} // namespace

float NavPath::Length(std::size_t from) const
{
    float length = 0;
    // Written as i + 1 < size so that an empty path, or a from past the end, gives 0 instead of
    // wrapping round.
    for (std::size_t i = from; i + 1 < corners.size(); ++i)
        length += Vector3::Distance(corners[i], corners[i + 1]);
    return length;
}

std::size_t NavGraph::AddPoint(Vector3 position)
{
    _points.push_back(position);
    // Each point gets its edge list at once, so an index valid for _points is valid for _edges
    // too.
    _edges.emplace_back();
    return _points.size() - 1;
}

void NavGraph::Connect(std::size_t a, std::size_t b)
{
    if (a >= _points.size() || b >= _points.size())
        throw std::out_of_range("NavGraph::Connect: no such point");
    _edges[a].push_back({b, false});
    _edges[b].push_back({a, false});
    // Only segments are listed here; AddLink leaves its pair out, which keeps Locate from placing
    // anyone in the middle of a link.
    _segments.emplace_back(a, b);
}

void NavGraph::AddLink(std::size_t from, std::size_t to, LinkDirection direction)
{
    if (from >= _points.size() || to >= _points.size())
        throw std::out_of_range("NavGraph::AddLink: no such point");
    _edges[from].push_back({to, true});
    if (direction == LinkDirection::BothWays)
        _edges[to].push_back({from, true});
}

std::optional<NavGraph::Location> NavGraph::Locate(Vector3 position) const
{
    std::optional<Location> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](Vector3 point, std::size_t a, std::size_t b) {
        const float distance = SquaredDistance(point, position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Location{point, a, b};
        }
    };
    for (auto [a, b] : _segments)
        consider(ClosestOnSegment(_points[a], _points[b], position), a, b);
    // A point whose edges are all links counts as isolated ground and is offered as itself twice.
    // Points with a segment were already covered above as segment ends.
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (std::none_of(_edges[i].begin(), _edges[i].end(), [](const Edge& e) { return !e.link; }))
            consider(_points[i], i, i);
    return best;
}

std::optional<Vector3> NavGraph::NearestPoint(Vector3 position) const
{
    auto location = Locate(position);
    if (!location)
        return std::nullopt;
    return location->point;
}

NavPath NavGraph::FindPath(Vector3 from, Vector3 to) const
{
    NavPath path;
    const auto start = Locate(from);
    const auto end = Locate(to);
    if (!start || !end)
        return path;

    // Dijkstra over the points plus two stand-ins: the start (index n) and the end (n + 1).
    const std::size_t n = _points.size();
    const std::size_t startNode = n;
    const std::size_t endNode = n + 1;
    auto position = [&](std::size_t node) { return node == startNode ? start->point : node == endNode ? end->point : _points[node]; };
    // The two ends may name the same segment in either order. Then a direct step is needed: on a
    // segment from 0 to 10, going from 2 to 7 costs 5, while the way round by an end point costs
    // at least 9.
    const bool sameSegment = (start->a == end->a && start->b == end->b) || (start->a == end->b && start->b == end->a);

    auto visitNeighbours = [&](std::size_t node, const std::function<void(std::size_t, bool)>& visit) {
        if (node == endNode)
            return;
        if (node == startNode) {
            visit(start->a, false);
            if (start->b != start->a)
                visit(start->b, false);
            if (sameSegment)
                visit(endNode, false);
            return;
        }
        for (const Edge& edge : _edges[node])
            visit(edge.to, edge.link);
        // The end has no edge list of its own, so the step onto it is offered from the ends of its
        // segment.
        if (node == end->a || node == end->b)
            visit(endNode, false);
    };

    constexpr float UNREACHED = std::numeric_limits<float>::infinity();
    std::vector<float> distance(n + 2, UNREACHED);
    std::vector<std::size_t> previous(n + 2, SIZE_MAX);
    std::vector<bool> viaLink(n + 2, false);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[startNode] = 0;
    open.emplace(0.0f, startNode);
    while (!open.empty()) {
        auto [d, node] = open.top();
        open.pop();
        // An improved node is queued again and its older entry stays behind; this drops the
        // outdated one when it comes up.
        if (d > distance[node])
            continue;
        // Step lengths are never negative, so the end's distance is final once it is taken from
        // the queue.
        if (node == endNode)
            break;
        visitNeighbours(node, [&](std::size_t next, bool link) {
            const float candidate = d + Vector3::Distance(position(node), position(next));
            if (candidate < distance[next]) {
                distance[next] = candidate;
                previous[next] = node;
                // Kept with previous, as it describes the very edge by which the node is now
                // reached.
                viaLink[next] = link;
                open.emplace(candidate, next);
            }
        });
    }

    std::size_t goal = endNode;
    path.status = NavPathStatus::Complete;
    if (distance[endNode] == UNREACHED) {
        path.status = NavPathStatus::Partial;
        // Beginning with the start means the walk stays put unless some reached point is strictly
        // closer to the wanted position.
        goal = startNode;
        float nearest = SquaredDistance(start->point, to);
        for (std::size_t node = 0; node < n; ++node) {
            if (distance[node] == UNREACHED)
                continue;
            if (const float d = SquaredDistance(_points[node], to); d < nearest) {
                nearest = d;
                goal = node;
            }
        }
    }

    std::vector<std::size_t> nodes;
    // Follows previous back to the start, whose entry stays SIZE_MAX, hence the reversal
    // afterwards.
    for (std::size_t node = goal; node != SIZE_MAX; node = previous[node])
        nodes.push_back(node);
    std::reverse(nodes.begin(), nodes.end());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector3 corner = position(nodes[i]);
        // A start or end on a point itself would make a leg of no length.
        if (!path.corners.empty() && SquaredDistance(path.corners.back(), corner) <= SAME_POINT * SAME_POINT)
            continue;
        // The first corner has no leg leading to it, so linkLegs is one shorter than corners and
        // entry i belongs to the leg from corner i to i + 1.
        if (!path.corners.empty())
            path.linkLegs.push_back(viaLink[nodes[i]]);
        path.corners.push_back(corner);
    }
    return path;
}

} // namespace engine
