/*
 * Sets up a fixed 3D scene for measuring the world pass without game data. BuildWorldScene places
 * the camera and lights, makes the meshes and materials once, and then fills a grid in which the
 * sum of row and column decides what stands where. Nothing is random, so each run draws the same
 * picture. The objects belong to the scene, and the caller gets only their number.
 */
#pragma once

// A town-sized 3D scene: 200 lit objects (houses of a box and a roof, towers, trees of a trunk
// and a crown, stones) in rows on a ground, under a sun and two lamps, seen by one camera from
// above the way the town is.

#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace bench_support {

// Mesh and material are taken by value and moved on, so a caller can pass the same shared pointer
// for many objects. With a parent, the callers below pass an offset from it and not a place on the
// ground.
inline engine::GameObject& WorldPiece(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                      std::shared_ptr<engine::Material> material, engine::Vector3 position,
                                      engine::GameObject* parent = nullptr)
{
    auto& object = engine::GameObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::move(material));
    return object;
}

// Returns the number of lit objects made (the ground not counted).
inline int BuildWorldScene()
{
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    // From 16 up and pitched down 35 degrees, the view axis meets the ground 16 / tan 35 = 22.9
    // ahead, at z of about 0.9, so the camera looks almost at the middle of the grid.
    cameraObject.GetTransform().SetPosition({0, 16, -22});
    cameraObject.GetTransform().SetEulerAngles({35, 0, 0});
    cameraObject.AddComponent<engine::Camera>().SetFieldOfView(45);
    cameraObject.AddComponent<engine::PhysicsRaycaster>();

    engine::GameObject::Create("Sun").AddComponent<engine::Light>(engine::LightType::Directional, 0.8f);
    // With a range of 6 from a height of 3, each lamp reaches about 5.2 across the ground, so it
    // lights only the objects around it while the sun lights them all.
    for (float x : {-8.0f, 8.0f}) {
        auto& lamp = engine::GameObject::Create("Lamp");
        lamp.GetTransform().SetPosition({x, 3, 0});
        lamp.AddComponent<engine::Light>(engine::LightType::Point, 0.6f).SetRange(6);
    }

    auto material = [](const char* name, engine::Color color) { return std::make_shared<engine::Material>(name, color); };
    WorldPiece("Ground", engine::MeshBuilder::Plane({60, 60}, 12, 12), material("ground", {0.42f, 0.62f, 0.3f, 1}), {0, 0, 0});
    // Six meshes and the five materials below are shared by all the objects of the grid. Making
    // them inside the loop would measure a scene with far more distinct resources.
    const auto box = engine::MeshBuilder::Box({1.6f, 1.2f, 1.6f});
    const auto roof = engine::MeshBuilder::Roof({1.8f, 0.8f, 1.8f});
    const auto tower = engine::MeshBuilder::Cylinder(0.5f, 2.4f, 12);
    const auto trunk = engine::MeshBuilder::Cylinder(0.12f, 0.8f, 6);
    const auto crown = engine::MeshBuilder::Sphere(0.6f, 10, 6);
    const auto stone = engine::MeshBuilder::Cone(0.4f, 0.6f, 8);
    const auto wall = material("wall", {0.85f, 0.8f, 0.7f, 1});
    const auto tiles = material("tiles", {0.7f, 0.25f, 0.2f, 1});
    const auto wood = material("wood", {0.45f, 0.3f, 0.15f, 1});
    const auto leaves = material("leaves", {0.2f, 0.5f, 0.2f, 1});
    const auto rock = material("rock", {0.55f, 0.55f, 0.6f, 1});
    int objects = 0;
    // 10 rows of 10 places, two objects per place.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Places are 3 apart and centred on the origin: column 0 gives -13.5 and column 9
            // gives 13.5, well inside the 60 by 60 ground.
            const engine::Vector3 at{(static_cast<float>(column) - 4.5f) * 3, 0, (static_cast<float>(row) - 4.5f) * 3};
            // The remainders 2 and 3 both fall to the default, so about half the places are trees:
            // 25 houses, 26 towers and 49 trees.
            switch ((row + column) % 4) {
            case 0: {
                // The lift is half the height, which stands the piece on the ground. The roof sits
                // 1.0 above the box's centre: half of 1.2 plus half of 0.8.
                auto& house = WorldPiece("house", box, wall, at + engine::Vector3{0, 0.6f, 0});
                WorldPiece("roof", roof, tiles, {0, 1.0f, 0}, &house);
                break;
            }
            case 1:
                WorldPiece("tower", tower, wall, at + engine::Vector3{0, 1.2f, 0});
                // Set off diagonally by 1.41, more than the two radii of 0.5 and 0.4 together, so
                // stone and tower do not touch.
                WorldPiece("stone", stone, rock, at + engine::Vector3{1, 0.3f, 1});
                break;
            default: {
                auto& tree = WorldPiece("tree", trunk, wood, at + engine::Vector3{0, 0.4f, 0});
                WorldPiece("crown", crown, leaves, {0, 0.8f, 0}, &tree);
                break;
            }
            }
            // Holds because each branch makes exactly two pieces; a new branch has to do the same
            // or the returned count is wrong.
            objects += 2;
        }
    }
    return objects;
}

} // namespace bench_support
