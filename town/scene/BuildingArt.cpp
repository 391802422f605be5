/*
 * Builds the meshes of houses, walls, ruins and the flag from blocks, quads and roofs. Stages and
 * WallStages look their sizes up in a static map and build all growth stages on the first request,
 * while Ruin and WallRuin build a new mesh on each call. A house runs through MakeStage, which
 * looks up the style, stacks storeys and then sets the roof and extras on the height reached. The
 * maps take no lock, so the calls must come from one thread.
 */
#include "town/scene/BuildingArt.h"

#include "town/scene/MeshAssembler.h"
#include "town/scene/Palette.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace vorlApp::town::art {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

enum class RoofKind { Gable, Pyramid, Flat, Dome };

// What sets one building type apart: its walls, its roof and the colour of its details.
struct Style {
    Color walls;
    Color roof;
    RoofKind roofKind;
    Color accent;
};

Style StyleOf(std::string_view type)
{
    using namespace palette;
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a string for each lookup.
    static const std::map<std::string, Style, std::less<>> styles = {
        {"main", {Rgb(236, 226, 200), Rgb(176, 64, 52), RoofKind::Dome, GOLD}},
        {"barracks", {Rgb(150, 142, 110), Rgb(84, 96, 60), RoofKind::Gable, Rgb(84, 96, 60)}},
        {"defense", {STONE, STONE_DARK, RoofKind::Flat, Rgb(150, 60, 50)}},
        {"gym", {Rgb(214, 120, 80), Rgb(120, 60, 40), RoofKind::Flat, WHITE}},
        {"energy", {Rgb(180, 180, 190), Rgb(90, 90, 100), RoofKind::Flat, Rgb(250, 210, 40)}},
        {"lawyer", {Rgb(220, 210, 190), Rgb(70, 80, 110), RoofKind::Pyramid, GOLD}},
        {"moneyDepot", {Rgb(200, 196, 170), Rgb(90, 110, 80), RoofKind::Pyramid, GOLD}},
        {"whisky", {Rgb(170, 110, 60), Rgb(100, 60, 30), RoofKind::Gable, Rgb(220, 160, 60)}},
        {"bubbly", {Rgb(240, 230, 200), Rgb(160, 140, 90), RoofKind::Gable, Rgb(240, 220, 120)}},
        {"schnaps", {Rgb(200, 220, 230), Rgb(70, 110, 140), RoofKind::Gable, WHITE}},
        {"beer", {Rgb(210, 170, 90), Rgb(130, 80, 40), RoofKind::Gable, Rgb(250, 240, 220)}},
        {"pizza", {Rgb(240, 220, 180), Rgb(190, 60, 40), RoofKind::Gable, Rgb(60, 140, 60)}},
        {"betwin", {Rgb(60, 120, 80), Rgb(30, 60, 40), RoofKind::Flat, GOLD}},
        {"butcher", {Rgb(230, 230, 225), Rgb(170, 50, 50), RoofKind::Gable, Rgb(170, 50, 50)}},
        {"hotel", {Rgb(210, 190, 220), Rgb(110, 80, 120), RoofKind::Flat, GOLD}},
        {"export", {Rgb(150, 110, 80), Rgb(60, 90, 130), RoofKind::Gable, Rgb(60, 90, 130)}},
        {"variete", {Rgb(190, 60, 90), Rgb(120, 30, 60), RoofKind::Dome, GOLD}},
        {"veggie", {Rgb(230, 220, 170), Rgb(80, 140, 60), RoofKind::Gable, Rgb(230, 120, 40)}},
    };
    if (auto found = styles.find(type); found != styles.end())
        return found->second;
    // A type the scene does not know yet still stands: a plain house with a colour of its own.
    const auto hash = static_cast<unsigned>(std::hash<std::string_view>{}(type));
    // The divisions split the hash into three digits of base 80, one per channel, so red stays
    // within 160 to 239, green within 150 to 229 and blue within 140 to 219. A hash of 10000 gives
    // the digits 0, 45 and 1 and so the walls Rgb(160, 195, 141). The same type keeps its colour
    // within a run, but std::hash promises nothing between builds.
    return {Rgb(160 + int(hash % 80), 150 + int(hash / 80 % 80), 140 + int(hash / 6400 % 80)), palette::STONE_DARK,
            RoofKind::Gable, palette::WINDOW_LIT};
}

// min.y is the top of the walls. Only the gable and the pyramid use max.y; the flat roof and the
// dome set their own heights above min.y.
void AddRoof(MeshAssembler& mesh, const Style& style, Vector3 min, Vector3 max)
{
    switch (style.roofKind) {
    case RoofKind::Gable:
        mesh.Roof(min, max, style.roof);
        break;
    case RoofKind::Pyramid:
        mesh.Pyramid(min, max, style.roof);
        break;
    case RoofKind::Flat:
        mesh.Block(min, {max.x, min.y + 0.08f, max.z}, style.roof);
        break;
    case RoofKind::Dome: {
        // The centre lies level with the wall top, so the lower half of the sphere sinks into the
        // house. The radius follows the shorter side, which keeps the dome within the slab on both
        // axes.
        const Vector3 centre{(min.x + max.x) / 2, min.y, (min.z + max.z) / 2};
        const float radius = std::min(max.x - min.x, max.z - min.z) * 0.38f;
        mesh.Block(min, {max.x, min.y + 0.06f, max.z}, style.roof);
        mesh.Sphere(centre, radius, 8, 5, style.roof);
        break;
    }
    }
}

// One storey: the walls, two windows on the front and a door on the ground floor.
void AddStorey(MeshAssembler& mesh, const Style& style, Vector2 footprint, float y0, float y1, int storey)
{
    const float hx = footprint.x / 2, hz = footprint.y / 2;
    mesh.Block({-hx, y0, -hz}, {hx, y1, hz}, style.walls * (storey % 2 == 0 ? 1.0f : 0.93f));
    // The door and windows stand 0.01 in front of the wall, since quads in the wall's own plane
    // would flicker against it.
    const float front = -hz - 0.01f;
    // Windows fill 35 to 80 percent of the storey's height: between 0.06 and 0.61 that is about
    // 0.25 to 0.50.
    const float wy0 = y0 + (y1 - y0) * 0.35f, wy1 = y0 + (y1 - y0) * 0.8f;
    if (storey == 0) {
        // The door has a fixed half width of 0.12 while the windows scale with the house. They
        // begin at 0.4 of hx, so they stay clear of the door as long as the body is wider than
        // 0.6.
        mesh.FrontQuad({-0.12f, y0}, {0.12f, y0 + (y1 - y0) * 0.7f}, front, palette::DOOR);
        mesh.FrontQuad({-hx * 0.8f, wy0}, {-hx * 0.4f, wy1}, front, palette::WINDOW);
        mesh.FrontQuad({hx * 0.4f, wy0}, {hx * 0.8f, wy1}, front, palette::WINDOW);
        return;
    }
    mesh.FrontQuad({-hx * 0.7f, wy0}, {-hx * 0.2f, wy1}, front, palette::WINDOW);
    mesh.FrontQuad({hx * 0.2f, wy0}, {hx * 0.7f, wy1}, front, palette::WINDOW);
}

std::shared_ptr<const engine::Mesh> MakeStage(std::string_view type, Vector2 footprint, int stage)
{
    const Style style = StyleOf(type);
    MeshAssembler mesh;
    const float hx = footprint.x / 2, hz = footprint.y / 2;
    // A stone base under every building, so that a higher stage also looks wider.
    mesh.Block({-hx - 0.06f, 0, -hz - 0.06f}, {hx + 0.06f, 0.06f, hz + 0.06f}, palette::PAVEMENT, Sides::Top | Sides::Front);
    // Stages 0 to 3 get 1, 2, 3 and 3 storeys; the last step shows in the body's width and the
    // banner instead.
    const int storeys = 1 + std::min(stage, 2);
    // The main body narrows a little with each storey left out, so that stage 0 is a small house.
    const Vector2 body{footprint.x * (0.7f + 0.1f * float(std::min(stage, 3))), footprint.y * 0.8f};
    // Starts on top of the stone base and grows with each storey, so after the loop it is the wall
    // top that the roof, the stack and the banner build on: 0.06 + 3 * 0.55 = 1.71 at stage 2.
    float y = 0.06f;
    for (int storey = 0; storey < storeys; ++storey) {
        AddStorey(mesh, style, body, y, y + BuildingArt::FLOOR_HEIGHT, storey);
        y += BuildingArt::FLOOR_HEIGHT;
    }
    AddRoof(mesh, style, {-body.x / 2 - 0.05f, y, -body.y / 2 - 0.05f}, {body.x / 2 + 0.05f, y + 0.45f, body.y / 2 + 0.05f});
    if (stage >= 1) {
        // A side wing in the accent colour.
        const float wx = hx - body.x / 2;
        // The wing fills the strip the body leaves free on the right, and a strip of 0.1 or less
        // gets none. On a width of 1.5, stage 1 leaves 0.75 - 0.6 = 0.15 and has a wing, stage 2
        // leaves 0.075 and has none, and stage 3 fills the whole width.
        if (wx > 0.1f)
            mesh.Block({body.x / 2, 0.06f, -hz * 0.5f}, {body.x / 2 + wx, 0.06f + BuildingArt::FLOOR_HEIGHT * 0.8f, hz * 0.6f},
                       style.accent * 0.9f);
    }
    // Starts at the wall top so that a sloping roof hides its foot; at 0.7 high it ends 0.25 above
    // the 0.45 given to the roof.
    if (stage >= 2)
        mesh.Block({-body.x / 2 + 0.1f, y, 0.05f}, {-body.x / 2 + 0.28f, y + 0.7f, 0.23f}, palette::STONE_DARK);
    if (stage >= 3) {
        // A banner over the front: the top stage of every type.
        mesh.Block({-0.02f, y + 0.45f, -0.02f}, {0.02f, y + 1.05f, 0.02f}, palette::WOOD_DARK);
        mesh.FrontQuad({0.02f, y + 0.75f}, {0.32f, y + 1.0f}, -0.03f, style.accent);
    }
    return mesh.Build(std::string(type) + ".stage" + std::to_string(stage));
}

} // namespace

const std::vector<std::shared_ptr<const engine::Mesh>>& BuildingArt::Stages(std::string_view type, Vector2 footprint)
{
    // Keyed by the exact float sizes, so the slightest difference in a footprint makes a new set.
    // Nodes of a std::map do not move, so a returned reference stays valid while other entries are
    // added.
    static std::map<std::tuple<std::string, float, float>, std::vector<std::shared_ptr<const engine::Mesh>>> made;
    // The lookup itself inserts an empty vector for a new key; being empty is the sign that the
    // stages still have to be made.
    auto& stages = made[{std::string(type), footprint.x, footprint.y}];
    if (stages.empty())
        for (int stage = 0; stage < STAGES; ++stage)
            stages.push_back(MakeStage(type, footprint, stage));
    return stages;
}

// Expects a seed of 0 or more, since a negative remainder would push the heaps out of their range.
// Seeds that differ by 10 give the same heaps.
std::shared_ptr<const engine::Mesh> BuildingArt::Ruin(Vector2 footprint, int seed)
{
    MeshAssembler mesh;
    const float hx = footprint.x / 2, hz = footprint.y / 2;
    mesh.FlatTiles({-hx, -hz}, {hx, hz}, 0.02f, palette::DIRT, 0.5f);
    // What is left of the walls: the back corner and a stump of the front.
    mesh.Block({-hx * 0.9f, 0, hz * 0.4f}, {-hx * 0.5f, 0.5f, hz * 0.8f}, palette::STONE_DARK);
    mesh.Block({hx * 0.2f, 0, -hz * 0.7f}, {hx * 0.8f, 0.22f, -hz * 0.4f}, palette::STONE);
    for (int k = 0; k < 3; ++k) {
        // The remainder is a step from 0 to 9, which keeps x between -0.5 and 0.4 of hx. Seed 1
        // gives the steps 7, 2 and 7, so the heaps stand at 0.2, -0.3 and 0.2 of hx, and the z
        // steps 3, 0 and 7 keep the first and last apart.
        const float x = -hx * 0.5f + float((seed * 7 + k * 5) % 10) / 10.0f * hx;
        const float z = -hz * 0.3f + float((seed * 3 + k * 7) % 10) / 10.0f * hz * 0.6f;
        mesh.Pyramid({x - 0.18f, 0, z - 0.15f}, {x + 0.18f, 0.16f + 0.04f * float(k), z + 0.15f}, k % 2 ? palette::STONE : palette::WOOD);
    }
    return mesh.Build("ruin" + std::to_string(seed));
}

std::shared_ptr<const engine::Mesh> BuildingArt::Flag()
{
    static const std::shared_ptr<const engine::Mesh> flag = [] {
        MeshAssembler mesh;
        mesh.Block({-0.02f, 0, -0.02f}, {0.02f, 1.1f, 0.02f}, palette::WOOD_DARK);
        // The cloth lies 0.005 in front of the pole's face and starts at its right edge.
        mesh.FrontQuad({0.02f, 0.7f}, {0.5f, 1.05f}, -0.025f, palette::WHITE);
        return mesh.Build("flag");
    }();
    return flag;
}

namespace {

// A run must follow x or z: the axis on which both ends are equal receives the thickness, half to
// each side. From (0, 0, 0) to (3, 0, 0) the block covers x 0 to 3 and z -0.09 to 0.09. The
// comparison is exact, so callers pass the very same value twice; a slanted run would fill its
// whole bounding box.
void AddWallRun(MeshAssembler& mesh, Vector3 from, Vector3 to, float height, Color color, bool battlements)
{
    const float thickness = 0.18f;
    const Vector3 min{std::min(from.x, to.x) - (from.x == to.x ? thickness / 2 : 0), 0,
                      std::min(from.z, to.z) - (from.z == to.z ? thickness / 2 : 0)};
    const Vector3 max{std::max(from.x, to.x) + (from.x == to.x ? thickness / 2 : 0), height,
                      std::max(from.z, to.z) + (from.z == to.z ? thickness / 2 : 0)};
    mesh.Block(min, max, color);
    if (!battlements || from.z != to.z)
        return;
    // A tooth is set only where its full width of 0.15 still fits: a run of length 1 gets teeth at
    // 0, 0.4 and 0.8, the last ending at 0.95.
    for (float x = min.x; x + 0.15f <= max.x; x += 0.4f)
        mesh.Block({x, height, min.z}, {x + 0.15f, height + 0.12f, max.z}, color);
}

} // namespace

const std::vector<std::shared_ptr<const engine::Mesh>>& BuildingArt::WallStages(float x0, float x1, float gate0, float gate1, float depth)
{
    static std::map<std::tuple<float, float, float, float, float>, std::vector<std::shared_ptr<const engine::Mesh>>> made;
    auto& stages = made[{x0, x1, gate0, gate1, depth}];
    if (!stages.empty())
        return stages;
    for (int stage = 0; stage < STAGES; ++stage) {
        MeshAssembler mesh;
        // The heights are 0.35, 0.47, 0.59 and 0.71; the upper two stages are also of stone and
        // carry battlements.
        const float height = 0.35f + 0.12f * float(stage);
        const Color color = stage < 2 ? palette::WOOD : palette::STONE;
        AddWallRun(mesh, {x0, 0, 0}, {gate0, 0, 0}, height, color, stage >= 2);
        AddWallRun(mesh, {gate1, 0, 0}, {x1, 0, 0}, height, color, stage >= 2);
        AddWallRun(mesh, {x0, 0, 0}, {x0, 0, depth}, height, color, false);
        AddWallRun(mesh, {x1, 0, 0}, {x1, 0, depth}, height, color, false);
        // The gate towers.
        for (const float x : {gate0, gate1})
            mesh.Block({x - 0.2f, 0, -0.2f}, {x + 0.2f, height + 0.35f, 0.2f}, color * 0.9f);
        stages.push_back(mesh.Build("wall.stage" + std::to_string(stage)));
    }
    return stages;
}

std::shared_ptr<const engine::Mesh> BuildingArt::WallRuin(float x0, float x1, float gate0, float gate1, float depth)
{
    MeshAssembler mesh;
    // Broken stretches with gaps, lower than any stage of the intact wall.
    const float step = (x1 - x0) / 8;
    // Uses every second eighth of the front and leaves a tenth of each open. From -4 to 4 the
    // pieces start at -4, -2, 0 and 2 and are 0.9 long; with a gate from -0.5 to 0.5 the third
    // overlaps it and is left out.
    for (int k = 0; k < 8; k += 2) {
        const float a = x0 + step * float(k), b = a + step * 0.9f;
        if (b > gate0 && a < gate1)
            continue;
        // The remainders 0, 2, 1 and 0 give the heights 0.18, 0.28, 0.23 and 0.18, all below the
        // 0.35 of the lowest intact stage.
        AddWallRun(mesh, {a, 0, 0}, {b, 0, 0}, 0.18f + 0.05f * float(k % 3), palette::STONE_DARK, false);
    }
    // The left side keeps its front 40 percent and the right side its back half, so the ruin is
    // not symmetrical.
    AddWallRun(mesh, {x0, 0, 0}, {x0, 0, depth * 0.4f}, 0.2f, palette::STONE_DARK, false);
    AddWallRun(mesh, {x1, 0, depth * 0.5f}, {x1, 0, depth}, 0.15f, palette::STONE_DARK, false);
    return mesh.Build("wall.ruin");
}

} // namespace vorlApp::town::art
