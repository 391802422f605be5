/*
 * Computes the map's geometry: it divides a fixed outline of land into one cell per region, cuts
 * cells into sectors, and builds flat meshes and road points from them. MakeCells runs once,
 * behind Cells, and Of and PathPoints read its result. ClipToHalfPlane does the cutting for cells,
 * insets and splits alike; it keeps the left of a line, so the polygons have to be convex with
 * their corners counterclockwise. The layout is planar, and its second coordinate becomes z when
 * meshes and paths are made.
 */
#include "map/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "engine/render/Mesh.h"
#include "map/vTween.h"

namespace vorlApp::map {

using engine::Vector2;
using engine::Vector3;

namespace {

// Positive when b points to the left of a, negative to the right; the clipping below rests on this
// sign.
float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

// A fixed offset in [-1, 1] per cell and axis: the seeds of a grid, shaken so that the regions
// do not look drawn with a ruler.
float Shake(int row, int col, int axis)
{
    // The products are formed as int before the cast, so a row of 30 or more would overflow; the
    // grid has five rows.
    const unsigned h = static_cast<unsigned>(row * 73856093) ^ static_cast<unsigned>(col * 19349663) ^ static_cast<unsigned>(axis * 83492791);
    // The shift binds tighter than the mask: 16 bits from the middle of the product, 0 to 65535,
    // are scaled to -1 to 1.
    return static_cast<float>((h * 2654435761u) >> 8 & 0xFFFF) / 32767.5f - 1;
}

std::vector<MapLayout::Cell> MakeCells()
{
    using Kind = MapLayout::Kind;
    // Five rows from the north (z = 4.16) to the south, seven columns from the west; the numbers
    // wind through them from region 1 in the north, the first regions near the middle of the
    // whole map's view.
    struct Slot {
        Kind kind;
        int number;
    };
    // The special regions carry the number 0, and Of compares both kind and number, so they are
    // found with 0.
    const Slot N[5][7] = {
        {{Kind::Numbered, 11}, {Kind::Numbered, 12}, {Kind::Numbered, 13}, {Kind::Numbered, 1}, {Kind::Numbered, 2}, {Kind::Numbered, 3},
         {Kind::Numbered, 4}},
        {{Kind::Numbered, 10}, {Kind::Numbered, 9}, {Kind::Numbered, 8}, {Kind::GroupWar, 0}, {Kind::Numbered, 5}, {Kind::Numbered, 6},
         {Kind::Numbered, 7}},
        {{Kind::Numbered, 14}, {Kind::Numbered, 15}, {Kind::Numbered, 16}, {Kind::Numbered, 17}, {Kind::Numbered, 18},
         {Kind::Numbered, 19}, {Kind::Happening, 0}},
        {{Kind::Numbered, 26}, {Kind::Numbered, 25}, {Kind::Numbered, 24}, {Kind::Numbered, 23}, {Kind::Numbered, 22},
         {Kind::Numbered, 21}, {Kind::Numbered, 20}},
        {{Kind::Numbered, 27}, {Kind::Numbered, 28}, {Kind::Numbered, 29}, {Kind::User, 0}, {Kind::Numbered, 30}, {Kind::Numbered, 31},
         {Kind::Challenge, 0}},
    };
    std::vector<MapLayout::Cell> cells;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            MapLayout::Cell cell;
            cell.kind = N[row][col].kind;
            cell.number = N[row][col].number;
            // Odd rows move east and even rows west, 0.46 apart, so that the cells of neighbouring
            // rows are offset like bricks.
            const float stagger = row % 2 == 1 ? 0.34f : -0.12f;
            cell.seed = {-4.885f + 1.63f * static_cast<float>(col) + stagger + 0.3f * Shake(row, col, 0),
                         4.16f - 2.08f * static_cast<float>(row) + 0.3f * Shake(row, col, 1)};
            cells.push_back(cell);
        }
    // The camera's fixed poses look at these two.
    for (MapLayout::Cell& cell : cells) {
        if (cell.kind == Kind::Numbered && cell.number == 1)
            cell.seed = {-0.087f, 4.128f};
        if (cell.kind == Kind::GroupWar)
            cell.seed = {0.17f, 1.95f};
    }
    // Has to follow the two fixed seeds, since an outline depends on where all the seeds lie. What
    // remains of the land is nearer to this seed than to another, so neighbours meet without gaps.
    for (MapLayout::Cell& cell : cells) {
        MapLayout::Polygon polygon = MapLayout::Land();
        for (const MapLayout::Cell& other : cells) {
            if (&other == &cell)
                continue;
            // The half of the plane nearer to this seed: the left of a line through the midpoint,
            // running across the direction to the other seed.
            const Vector2 mid = (cell.seed + other.seed) * 0.5f;
            const Vector2 away = other.seed - cell.seed;
            // A quarter turn to the left: away (1, 0) gives along (0, 1), whose left is the side
            // of negative x, where this cell's seed lies.
            const Vector2 along{-away.y, away.x};
            polygon = MapLayout::ClipToHalfPlane(polygon, mid - along, mid);
        }
        cell.polygon = std::move(polygon);
    }
    // Numbered cells come first in ascending order, so region 5 is at index 4. Two special cells
    // compare as equal, and the stable sort keeps them in grid order.
    std::stable_sort(cells.begin(), cells.end(), [](const MapLayout::Cell& a, const MapLayout::Cell& b) {
        const bool an = a.kind == Kind::Numbered;
        const bool bn = b.kind == Kind::Numbered;
        if (an != bn)
            return an;
        return an && a.number < b.number;
    });
    return cells;
}

} // namespace

// The corners run counterclockwise, so the inside is to the left of each side, as Inset needs it.
const MapLayout::Polygon& MapLayout::Land()
{
    // What the camera can reach fully zoomed in, with its corners cut off: zoomed out it sees the
    // sea around it.
    static const Polygon land{{-4.7f, -5.2f}, {4.7f, -5.2f}, {5.7f, -4.2f}, {5.7f, 4.2f},
                              {4.7f, 5.2f},   {-4.7f, 5.2f}, {-5.7f, 4.2f}, {-5.7f, -4.2f}};
    return land;
}

const std::vector<MapLayout::Cell>& MapLayout::Cells()
{
    // Built at the first call and not changed afterwards, so references to cells stay valid.
    static const std::vector<Cell> cells = MakeCells();
    return cells;
}

const MapLayout::Cell& MapLayout::Of(Kind kind, int number)
{
    for (const Cell& cell : Cells())
        if (cell.kind == kind && cell.number == number)
            return cell;
    // Returning a reference leaves no way to say "none", so an unknown cell throws.
    throw KeyNotFoundException("the map has no cell of that kind and number");
}

// Walks once round the polygon and keeps the corners at least inset to the left of a -> b, in
// their order. If nothing lies there, or the polygon is empty, the result is empty. The points a
// and b must differ, as they give the direction.
MapLayout::Polygon MapLayout::ClipToHalfPlane(const Polygon& polygon, Vector2 a, Vector2 b, float inset)
{
    const Vector2 direction = (b - a).Normalized();
    // Signed distance to the left of a -> b, less the inset.
    auto inside = [&](Vector2 p) { return Cross(direction, p - a) - inset; };
    Polygon clipped;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = polygon[i];
        const Vector2 q = polygon[(i + 1) % n];
        const float dp = inside(p);
        const float dq = inside(q);
        if (dp >= 0)
            clipped.push_back(p);
        // The side crosses the line here, so a new corner is put at the crossing: distances 3 and
        // -1 place it at 3 / 4 of the way from p to q. The signs differ, so the divisor is not
        // zero.
        if ((dp >= 0) != (dq >= 0))
            clipped.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return clipped;
}

MapLayout::Polygon MapLayout::Inset(const Polygon& polygon, float inset)
{
    Polygon shrunk = polygon;
    // Cuts along the sides of the original, not of the shrinking copy, whose corners change with
    // each cut. A 4 by 2 rectangle with an inset of 0.5 becomes 3 by 1; an inset above half the
    // width leaves nothing.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        shrunk = ClipToHalfPlane(shrunk, polygon[i], polygon[(i + 1) % polygon.size()], inset);
    return shrunk;
}

Vector2 MapLayout::Centroid(const Polygon& polygon)
{
    float area = 0;
    Vector2 sum;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 p = polygon[i];
        const Vector2 q = polygon[(i + 1) % polygon.size()];
        const float a = Cross(p, q);
        // Adds up to twice the area, which is why the end divides by 3 * area and not by 6. The
        // unit square gives area 2 and sum (3, 3), hence (0.5, 0.5).
        area += a;
        sum = sum + (p + q) * a;
    }
    // A polygon without area would divide by almost zero, so the mean of its corners stands in.
    if (std::abs(area) < std::numeric_limits<float>::epsilon()) {
        Vector2 mean;
        for (Vector2 p : polygon)
            mean = mean + p;
        return polygon.empty() ? mean : mean * (1.0f / static_cast<float>(polygon.size()));
    }
    return sum * (1.0f / (3 * area));
}

std::vector<MapLayout::Polygon> MapLayout::Split(const Polygon& polygon, int count, float inset)
{
    const Vector2 centre = Centroid(polygon);
    // The seeds spiral out from the centre, no farther than the nearest side.
    float radius = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 direction = (polygon[(i + 1) % polygon.size()] - a).Normalized();
        // Distance from the centre to the line through this side; the smallest one limits the
        // spiral.
        radius = std::min(radius, std::abs(Cross(direction, centre - a)));
    }
    radius *= 0.85f;
    std::vector<Vector2> seeds;
    for (int k = 0; k < count; ++k) {
        // The root spreads the seeds evenly over the area instead of crowding them in the middle:
        // with four seeds the radii are about 0.35, 0.61, 0.79 and 0.94 of the whole.
        const float r = radius * std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(count));
        // Each seed turns about 137.5 degrees on from the last, so neighbours in the sequence lie
        // well apart.
        const float angle = 2.3999632f * static_cast<float>(k);
        // Wider than high, as the regions are.
        seeds.push_back(centre + Vector2{r * 1.3f * std::cos(angle), r * std::sin(angle)});
    }
    std::vector<Polygon> parts;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        Polygon part = polygon;
        for (std::size_t j = 0; j < seeds.size(); ++j) {
            if (i == j)
                continue;
            const Vector2 mid = (seeds[i] + seeds[j]) * 0.5f;
            const Vector2 away = seeds[j] - seeds[i];
            const Vector2 along{-away.y, away.x};
            part = ClipToHalfPlane(part, mid - along, mid, inset * 0.5f);
        }
        // The cuts between seeds have already taken half the inset, and this takes the other half
        // from all sides. With an inset of 0.1, two sectors end up 0.2 apart, but 0.05 from the
        // region's own edge.
        parts.push_back(Inset(part, inset * 0.5f));
    }
    return parts;
}

// A fan of triangles round the centroid, which needs a convex polygon. The origin is subtracted,
// so the vertices are relative to the object that is placed there.
std::shared_ptr<engine::Mesh> MapLayout::FlatMesh(const Polygon& polygon, Vector2 origin, float y)
{
    auto mesh = std::make_shared<engine::Mesh>("Ground");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    const Vector2 centre = Centroid(polygon);
    vertices.push_back({centre.x - origin.x, y, centre.y - origin.y});
    uv.push_back({0.5f, 0.5f});
    for (Vector2 p : polygon) {
        vertices.push_back({p.x - origin.x, y, p.y - origin.y});
        uv.push_back({0.5f, 0.5f});
    }
    std::vector<int> triangles;
    const int n = static_cast<int>(polygon.size());
    for (int i = 0; i < n; ++i) {
        // Clockwise as seen from above: the front faces the camera over the map.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
    }
    // Needs the vertex count, so it has to come before the vertices are moved away.
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3::UP));
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Mesh> MapLayout::Strip(const std::vector<Vector3>& points, float width, float y)
{
    auto mesh = std::make_shared<engine::Mesh>("Road");
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor, so the strip turns
        // evenly at bends; the two ends use their single neighbour.
        const Vector3 before = points[i == 0 ? 0 : i - 1];
        const Vector3 after = points[i + 1 < points.size() ? i + 1 : i];
        Vector2 along{after.x - before.x, after.z - before.z};
        along = along.Normalized();
        const Vector2 side{-along.y * width * 0.5f, along.x * width * 0.5f};
        vertices.push_back({points[i].x + side.x, y, points[i].z + side.y});
        vertices.push_back({points[i].x - side.x, y, points[i].z - side.y});
        if (i > 0) {
            // Two vertices per point: for i = 1, a is 0 and the triangles are 0, 2, 1 and 1, 2, 3.
            // A single point gives no triangle.
            const int a = static_cast<int>(2 * i - 2);
            triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3::UP));
    // Like the normals, sized by the vertices and therefore set before they are moved.
    mesh->SetUv(std::vector<Vector2>(vertices.size(), Vector2{0.5f, 0.5f}));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::vector<Vector3> MapLayout::PathPoints(int number, float y)
{
    const Vector2 town = Of(Kind::User).seed;
    // A number without a cell leaves the end at the town, where Of would throw.
    Vector2 outpost = town;
    for (const Cell& cell : Cells())
        if (cell.kind == Kind::Numbered && cell.number == number)
            outpost = cell.seed;
    const Vector2 way = outpost - town;
    const Vector2 direction = way.Normalized();
    const Vector2 side{-direction.y, direction.x};
    // Paths bend one way or the other by region, so that two paths to neighbours part.
    const float bend = (number % 2 == 0 ? 0.35f : -0.35f) * std::min(1.0f, way.Magnitude() / 4);
    // The outer points lie half a unit beyond the town and the outpost. The bend is strongest near
    // the town: 0.35 to the side after one third, 0.21 after two thirds.
    const Vector2 points[] = {
        town - direction * 0.5f,
        town,
        town + way * (1.0f / 3) + side * bend,
        town + way * (2.0f / 3) + side * (bend * 0.6f),
        outpost,
        outpost + direction * 0.5f,
    };
    std::vector<Vector3> path;
    for (Vector2 p : points)
        path.push_back({p.x, y, p.y});
    return path;
}

} // namespace vorlApp::map
