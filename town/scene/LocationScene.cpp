/*
 * Builds the surroundings of a battle location around one computed point, the square. Build
 * averages the ground points the camera stages look at, takes the direction away from the start
 * pose and arranges light, ground, paving, buildings and trees by it. For Halloween it also adds
 * cars, a patch, decorations and spawners, and stores the parts the view needs in its fields. The
 * camera poses serve as local positions below the parent, so both must share one frame.
 */
#include "town/scene/LocationScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "town/BattleLocationTowns.h"
#include "town/DecorationController.h"
#include "town/GroupPatch.h"
#include "town/ambient/ghost_move.h"
#include "town/ambient/ghost_spawn.h"
#include "town/ambient/traffic_halloween.h"
#include "town/ambient/traffic_halloween_move.h"
#include "town/scene/BuildingArt.h"
#include "town/scene/MeshAssembler.h"
#include "town/scene/Palette.h"
#include "town/scene/PropArt.h"

#include <cmath>
#include <string>

namespace vorlApp::town {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where a pose's view meets the ground; its own position on the ground when it looks up.
Vector3 GroundPointOf(const scene::CameraState& state)
{
    const Vector3 forward = state.rotation * Vector3::FORWARD;
    // A view that is level or nearly so would meet the ground extremely far away or never, and the
    // division below would approach zero; the camera's own ground position stands in.
    if (forward.y >= -0.05f)
        return {state.position.x, LocationScene::GROUND_Y, state.position.z};
    // The distance along the view to the ground: 5 above it with forward.y at -0.5 gives t = 10,
    // which lowers the point by exactly 5.
    const float t = (state.position.y - LocationScene::GROUND_Y) / -forward.y;
    return state.position + forward * t;
}

GameObject& MeshObject(const std::string& name, GameObject& parent, std::shared_ptr<const engine::Mesh> mesh, Vector3 position,
                       std::shared_ptr<engine::Material> material = nullptr)
{
    auto& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    // Without a given material the object gets a new one under its own name, so no two objects
    // share one by accident.
    object.AddComponent<engine::MeshRenderer>(material ? std::move(material) : std::make_shared<engine::Material>(name));
    return object;
}

// The names are string literals, so the bare pointers stay valid. Build reads all four entries,
// and a name that BuildingArt has no style for becomes a plain house.
struct Look {
    engine::Color ground;
    const char* buildings[4];
};

Look LookOf(BattleLocation location)
{
    switch (location) {
    case BattleLocation::Npc:
        return {art::palette::GRASS, {"barracks", "defense", "main", "energy"}};
    case BattleLocation::Challenge:
        return {art::palette::SAND, {"gym", "hotel", "variete", "betwin"}};
    case BattleLocation::GroupWar:
        return {art::palette::GRASS_DARK, {"defense", "lawyer", "barracks", "main"}};
    case BattleLocation::Transport:
        return {art::palette::FIELD, {"export", "beer", "whisky", "moneyDepot"}};
    case BattleLocation::Outpost:
        return {art::palette::DIRT, {"schnaps", "bubbly", "defense", "veggie"}};
    case BattleLocation::Halloween:
        return {art::Rgb(70, 66, 80), {"hotel", "butcher", "variete", "main"}};
    }
    // Reached only by a value outside the listed locations; with no default label, compilers can
    // warn about a location without a case.
    return {art::palette::GRASS, {"main", "main", "main", "main"}};
}

// Offsets from the square run along the root's axes, except for the decorations, whose places turn
// with facing as the cars' and the patch's rotations do.
void AddHalloweenParts(GameObject& root, HalloweenTownController& view, Vector3 square, float facing)
{
    // Two parked cars whose bodies take the group's colour through their named materials.
    for (int k = 0; k < 2; ++k) {
        const std::string material = HalloweenTownController::GROUP_COLOR_MATERIALS[k];
        auto& car = MeshObject("GroupCar" + std::to_string(k), root, art::PropArt::Car(2), square + Vector3{-1.6f + 3.2f * float(k), 0, 1.4f},
                               std::make_shared<engine::Material>(material, engine::Color::WHITE));
        car.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, facing + 90, 0));
        view.groupColorMeshRenderers.push_back(car.GetComponent<engine::MeshRenderer>());
    }

    auto& patch = GameObject::Create("GroupPatch", &root);
    patch.GetTransform().SetLocalPosition(square + Vector3{0, 1.2f, 2.6f});
    patch.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, facing, 0));
    patch.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    view.groupPatch = &patch.AddComponent<GroupPatch>();
    const char* layers[] = {"Background", "Middle", "Foreground"};
    // Pointers to the patch's own fields in the order of the layer names, so that one loop creates
    // each layer and stores its renderer.
    engine::SpriteRenderer** slots[] = {&view.groupPatch->background, &view.groupPatch->middle, &view.groupPatch->foreground};
    for (int k = 0; k < 3; ++k) {
        auto& layer = GameObject::Create(layers[k], &patch);
        // Each layer lies 0.01 further towards -z, the front, so the foreground at -0.02 covers
        // the other two.
        layer.GetTransform().SetLocalPosition({0, 0, -0.01f * float(k)});
        *slots[k] = &layer.AddComponent<engine::SpriteRenderer>();
    }
    patch.SetActive(false);

    for (int id = 1; id <= 4; ++id) {
        // Spreads the four over an arc at -60, -20, 20 and 60 degrees around facing, on the far
        // side of the square. Sine goes to x and cosine to z because facing is measured from +z:
        // with facing 0, the first stands at about (-2.77, 0, 1.6) from the square.
        const float angle = engine::Mathf::DEG2RAD * (facing - 60 + 40 * float(id - 1));
        auto& object = MeshObject("Decoration" + std::to_string(id), root, art::PropArt::Decoration(id),
                                  square + Vector3{3.2f * std::sin(angle), 0, 3.2f * std::cos(angle)});
        auto& decoration = object.AddComponent<DecorationController>();
        decoration.decorationID = id;
        // Starts hidden; the pointer in townDecorations still reaches the component.
        object.SetActive(false);
        view.townDecorations.push_back(&decoration);
    }

    auto& ghosts = GameObject::Create("Ghosts", &root);
    auto& spawner = ghosts.AddComponent<ghost_spawn>();
    // The prefab holds a function that fits out an object, and each run of it makes a new
    // material, so ghosts do not share one.
    spawner.ghost = engine::Prefab("Ghost", [](GameObject& ghost) {
        ghost.AddComponent<engine::MeshFilter>(art::PropArt::Ghost());
        ghost.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Ghost", engine::Color{1, 1, 1, 0.8f}));
        ghost.AddComponent<ghost_move>();
    });
    auto& traffic = GameObject::Create("Traffic", &root);
    auto& cars = traffic.AddComponent<traffic_halloween>();
    cars.cars.emplace_back("HalloweenCar", [](GameObject& car) {
        car.AddComponent<engine::MeshFilter>(art::PropArt::Car(0));
        car.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("HalloweenCar"));
        car.AddComponent<traffic_halloween_move>();
    });
    // Points 0 and 1 lie on opposite sides and face each other, so whatever starts there crosses
    // the scene. At their default values a ghost covers 0.4 * 50 = 20 units over a gap of 8, and a
    // car 2 * 10 = 20 over a gap of 16, so both pass the opposite point before they are gone.
    for (int k = 0; k < 2; ++k) {
        auto& point = GameObject::Create("Spawn" + std::to_string(k), &ghosts);
        point.GetTransform().SetLocalPosition(square + Vector3{-4.0f + 8.0f * float(k), 0.4f, 3.5f});
        point.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, k == 0 ? 90.0f : -90.0f, 0));
        spawner.spawnPoints.push_back(&point.GetTransform());
        auto& lane = GameObject::Create("Lane" + std::to_string(k), &traffic);
        lane.GetTransform().SetLocalPosition(square + Vector3{-8.0f + 16.0f * float(k), 0, -2.5f});
        lane.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, k == 0 ? 90.0f : -90.0f, 0));
        cars.spawnPoints.push_back(&lane.GetTransform());
    }
}

} // namespace

engine::Color LocationScene::SkyOf(BattleLocation location)
{
    return location == BattleLocation::Halloween ? art::palette::NIGHT_SKY : art::palette::SKY;
}

void LocationScene::Build(GameObject& parent, BattleLocation location, ABattleLocationTown& view)
{
    const auto& stages = ABattleLocationCameraController::StagesOf(location);
    // Becomes the mean of the stages' ground points; the factor of one third in the loop holds
    // only for exactly three stages.
    Vector3 square;
    for (const auto& stage : stages)
        square = square + GroundPointOf(*stage) * (1.0f / 3.0f);
    // The buildings stand beyond the square as the start pose sees it, facing that pose.
    const Vector3 start = stages[0]->position;
    // The height is dropped so that the layout stays level however steeply the start pose looks
    // down.
    Vector3 away{square.x - start.x, 0, square.z - start.z};
    // A start pose straight above the square leaves no direction to normalize, so forward is used.
    away = away.SqrMagnitude() > 0 ? away.Normalized() : Vector3::FORWARD;
    const Vector3 side{away.z, 0, -away.x};
    // The yaw that turns +z onto away: away (1, 0, 0) gives 90 degrees. A building's front, -z,
    // then points back at the start pose.
    const float facing = engine::Mathf::RAD2DEG * std::atan2(away.x, away.z);

    auto& root = GameObject::Create("LocationScene", &parent);
    auto& sun = GameObject::Create("Sun", &root);
    // Turned along with facing, so the light falls at the same angle to the start view in every
    // location.
    sun.GetTransform().SetLocalRotation(engine::Quaternion::Euler(50, facing - 30, 0));
    sun.AddComponent<engine::Light>(engine::LightType::Directional, location == BattleLocation::Halloween ? 0.45f : 0.85f);

    const Look look = LookOf(location);
    // Forty cells on 40 units make each cell one unit wide, and the collider below takes the same
    // mesh, so it matches what is drawn.
    auto ground = engine::MeshBuilder::Plane({40, 40}, 40, 40);
    auto& field = MeshObject("Ground", root, ground, {square.x, GROUND_Y, square.z}, std::make_shared<engine::Material>("Ground", look.ground));
    field.AddComponent<engine::MeshCollider>(ground);

    // Tiles on the ground's own cells, so that each tile sorts just over the cell below it.
    art::MeshAssembler paving;
    paving.FlatTiles({-2, -2}, {2, 2}, 0.01f, art::palette::PAVEMENT);
    MeshObject("Square", root, paving.Build("square"), square, std::make_shared<engine::Material>("Square"));

    for (int k = 0; k < 4; ++k) {
        // The buildings stand at -4.5, -1.5, 1.5 and 4.5 across, every second one 0.6 further
        // back, so that the row is not a straight line.
        const float across = -4.5f + 3.0f * float(k);
        const Vector3 place = square + away * (3.6f + 0.6f * float(k % 2)) + side * across;
        // The index 1 + k % 3 picks the stages 1, 2, 3 and 1, so the smallest house is not used
        // and the index stays below STAGES.
        const auto& meshes = art::BuildingArt::Stages(look.buildings[k], {1.5f, 1.2f});
        auto& building = MeshObject(look.buildings[k], root, meshes[static_cast<std::size_t>(1 + k % 3)], place,
                                    std::make_shared<engine::Material>(look.buildings[k]));
        // Faces (-z) turned towards the square.
        building.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, facing, 0));
    }
    for (int k = 0; k < 6; ++k) {
        // Trees come in pairs, left and right at 3.2, 3.9 and 4.6, each pair 0.5 nearer to the
        // start pose than the last, which leaves the middle of the view open.
        const float across = (k % 2 == 0 ? -1.0f : 1.0f) * (3.2f + 0.7f * float(k / 2));
        MeshObject("Trees" + std::to_string(k), root, art::PropArt::Decoration(3), square + side * across - away * (0.5f * float(k / 2)),
                   std::make_shared<engine::Material>("Trees"));
    }
    // The cast is unchecked: for the Halloween location the caller must pass a
    // HalloweenTownController.
    if (location == BattleLocation::Halloween)
        AddHalloweenParts(root, static_cast<HalloweenTownController&>(view), square, facing);
}

} // namespace vorlApp::town
