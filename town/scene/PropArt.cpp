/*
 * Models the small props out of a few primitives, with one assembler per mesh. Coins, the bird and
 * the ghost are built on first use and then shared, while decorations, figures and cars are built
 * anew on each call and named after their number. Positions are relative to the prop's own origin,
 * which for decorations, figures and cars is on the ground.
 */
#include "town/scene/PropArt.h"

#include "engine/render/MeshBuilder.h"
#include "town/scene/MeshAssembler.h"
#include "town/scene/Palette.h"

#include <array>
#include <string>

namespace vorlApp::town::art {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

std::shared_ptr<const engine::Mesh> PropArt::Coin(CoinColour colour)
{
    // Index 0 is green and 1 is red, here and in the return below. The pair is made once, and the
    // callers share its read-only meshes.
    static const std::array<std::shared_ptr<const engine::Mesh>, 2> coins = [] {
        std::array<std::shared_ptr<const engine::Mesh>, 2> made;
        for (int k = 0; k < 2; ++k) {
            MeshAssembler mesh;
            const Color ring = k == 0 ? Rgb(60, 180, 80) : Rgb(210, 60, 50);
            mesh.Part(*engine::MeshBuilder::Cylinder(0.24f, 0.08f, 12), ring, Vector3::ZERO);
            // The gold disc is narrower than the ring but thicker, 0.1 against 0.08, so that it is
            // not buried inside it.
            mesh.Part(*engine::MeshBuilder::Cylinder(0.17f, 0.1f, 12), palette::GOLD, Vector3::ZERO);
            made[static_cast<std::size_t>(k)] = mesh.Build(k == 0 ? "coin.green" : "coin.red");
        }
        return made;
    }();
    return coins[colour == CoinColour::Green ? 0 : 1];
}

std::shared_ptr<const engine::Mesh> PropArt::Decoration(int id)
{
    MeshAssembler mesh;
    // Ids count from 1 and the four kinds repeat: 6 gives 5 % 4 = 1, a fountain again. An id of 0
    // gives -1 and falls to the default.
    switch ((id - 1) % 4) {
    case 0:
        // A statue on a plinth.
        mesh.Block({-0.25f, 0, -0.25f}, {0.25f, 0.3f, 0.25f}, palette::STONE);
        mesh.Block({-0.08f, 0.3f, -0.08f}, {0.08f, 0.7f, 0.08f}, palette::GOLD);
        mesh.Sphere({0, 0.8f, 0}, 0.1f, 8, 5, palette::GOLD);
        break;
    case 1:
        // A fountain.
        mesh.Cylinder({0, 0, 0}, 0.32f, 0.18f, 10, palette::STONE);
        // The water lies 0.01 above the basin's cap at 0.18, or the cap would hide it.
        mesh.FlatQuad({-0.22f, -0.22f}, {0.22f, 0.22f}, 0.19f, palette::WATER);
        mesh.Cylinder({0, 0.18f, 0}, 0.05f, 0.35f, 6, palette::STONE_DARK);
        break;
    case 2:
        // Two trees.
        for (const float x : {-0.18f, 0.2f}) {
            // The trunk needs no cap: it ends at 0.3, inside the cone that starts at 0.25.
            mesh.Cylinder({x, 0, 0}, 0.05f, 0.3f, 6, palette::TRUNK, false);
            mesh.Cone({x, 0.25f, 0}, 0.22f, 0.55f, 7, palette::LEAVES);
        }
        break;
    default:
        // A bench under a lamp.
        mesh.Block({-0.3f, 0.12f, -0.08f}, {0.3f, 0.17f, 0.08f}, palette::WOOD);
        mesh.Block({-0.3f, 0.17f, 0.06f}, {0.3f, 0.35f, 0.09f}, palette::WOOD_DARK);
        mesh.Block({0.36f, 0, -0.02f}, {0.4f, 0.8f, 0.02f}, palette::STONE_DARK);
        // The lamp's lower end, at 0.78, reaches into the post, which ends at 0.8.
        mesh.Sphere({0.38f, 0.85f, 0}, 0.07f, 6, 4, palette::WINDOW_LIT);
        break;
    }
    return mesh.Build("decoration" + std::to_string(id));
}

std::shared_ptr<const engine::Mesh> PropArt::Figure(int variant)
{
    static const Color clothes[] = {Rgb(200, 60, 60), Rgb(60, 90, 170), Rgb(230, 180, 50), Rgb(90, 150, 90), Rgb(120, 80, 140)};
    MeshAssembler mesh;
    // The cast to an unsigned type keeps the index within the array even for a negative variant; 7
    // picks entry 2.
    const Color shirt = clothes[static_cast<std::size_t>(variant) % std::size(clothes)];
    mesh.Block({-0.05f, 0, -0.03f}, {0.05f, 0.12f, 0.03f}, palette::TYRE);
    mesh.Block({-0.06f, 0.12f, -0.04f}, {0.06f, 0.26f, 0.04f}, shirt);
    // Legs, shirt and head stack without gaps: the head's centre at 0.31 less its radius 0.05 is
    // the shirt's top, 0.26.
    mesh.Sphere({0, 0.31f, 0}, 0.05f, 6, 4, palette::SKIN);
    return mesh.Build("figure" + std::to_string(variant));
}

std::shared_ptr<const engine::Mesh> PropArt::Car(int variant)
{
    static const Color bodies[] = {Rgb(200, 40, 40), Rgb(40, 100, 190), Rgb(240, 240, 235)};
    MeshAssembler mesh;
    const Color body = bodies[static_cast<std::size_t>(variant) % std::size(bodies)];
    mesh.Block({-0.28f, 0.05f, -0.13f}, {0.28f, 0.17f, 0.13f}, body);
    mesh.Block({-0.14f, 0.17f, -0.11f}, {0.14f, 0.27f, 0.11f}, palette::WINDOW);
    // One block per axle, 0.01 wider than the body on either side, so that the tyres show beyond
    // it.
    for (const float x : {-0.17f, 0.17f})
        mesh.Block({x - 0.05f, 0, -0.14f}, {x + 0.05f, 0.09f, 0.14f}, palette::TYRE, Sides::Front | Sides::Top);
    return mesh.Build("car" + std::to_string(variant));
}

std::shared_ptr<const engine::Mesh> PropArt::Bird()
{
    static const std::shared_ptr<const engine::Mesh> bird = [] {
        MeshAssembler mesh;
        const Color dark = Rgb(50, 50, 60);
        mesh.Block({-0.04f, -0.02f, -0.02f}, {0.04f, 0.02f, 0.02f}, dark);
        // The wings are flat quads that start where the body ends, at 0.04 to either side.
        mesh.FrontQuad({-0.16f, 0.0f}, {-0.04f, 0.05f}, 0, dark);
        mesh.FrontQuad({0.04f, 0.0f}, {0.16f, 0.05f}, 0, dark);
        return mesh.Build("bird");
    }();
    return bird;
}

std::shared_ptr<const engine::Mesh> PropArt::Ghost()
{
    static const std::shared_ptr<const engine::Mesh> ghost = [] {
        MeshAssembler mesh;
        mesh.Cone({0, 0, 0}, 0.2f, 0.45f, 8, palette::WHITE);
        mesh.Sphere({0, 0.45f, 0}, 0.14f, 8, 5, palette::WHITE);
        // The eyes stand 0.005 in front of the head, whose surface reaches z = -0.14.
        mesh.FrontQuad({-0.07f, 0.45f}, {-0.03f, 0.5f}, -0.145f, palette::TYRE);
        mesh.FrontQuad({0.03f, 0.45f}, {0.07f, 0.5f}, -0.145f, palette::TYRE);
        return mesh.Build("ghost");
    }();
    return ghost;
}

} // namespace vorlApp::town::art
