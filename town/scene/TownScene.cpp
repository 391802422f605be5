/*
 * Builds the own town as a tree of game objects and returns pointers to the parts that other code
 * drives. The scene hangs under a root turned into the town frame, while the labels and birds sit
 * beside that root. Build adds the ground, then the buildings on their plots, the wall, the
 * decorations and the moving extras. Objects that take taps get a relay, gathered in one list and
 * pointed at the target at the end, or later through SetPointerTarget. Ruins, coins, decorations,
 * the patch and the birds start hidden.
 */
#include "town/scene/TownScene.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/NavGraph.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/BuildingController.h"
#include "town/BuildingModel.h"
#include "town/DecorationController.h"
#include "town/DecorationWaresIcon.h"
#include "town/GroupPatch.h"
#include "town/PointerRelay.h"
#include "town/ScreenAnchor.h"
#include "town/WaresIcon.h"
#include "town/ambient/CarController.h"
#include "town/ambient/PedestrianController.h"
#include "town/ambient/TrafficController.h"
#include "town/scene/BuildingArt.h"
#include "town/scene/MeshAssembler.h"
#include "town/scene/Palette.h"
#include "town/scene/PropArt.h"
#include "town/scene/TownLayout.h"

#include <memory>

namespace vorlApp::town {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using art::TownLayout;

namespace {

// The first layer the engine leaves to the game.
constexpr int FIRST_FREE_LAYER = 8;

// Makes a new material per call, so objects built from the same mesh still have materials of their
// own.
std::shared_ptr<engine::Material> VertexColoured(const std::string& name)
{
    // White: the faces' own colours show, times the tint of a property block.
    return std::make_shared<engine::Material>(name, engine::Color::WHITE);
}

// The position is local to the parent, so under the town's root it is a place in the town frame.
// The mesh is shared with whoever else holds it, not copied.
GameObject& MeshObject(const std::string& name, GameObject& parent, std::shared_ptr<const engine::Mesh> mesh, Vector3 position = {})
{
    auto& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(VertexColoured(name));
    return object;
}

// Reaches the children that exist at the time of the call, so it has to run after the last child
// is added; later ones would keep their own layer.
void SetLayerDeep(GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (GameObject& child : object.Children())
        SetLayerDeep(child, layer);
}

// The builder's shared state: the canvas of the labels and the relays to point at the camera.
class Builder {
public:
    Builder(GameObject& parent, GameObject& root, engine::Camera* camera) : _root(root), _camera(camera)
    {
        // Outside the turned town frame: a root canvas lies in the screen, not in its parent.
        auto& labels = GameObject::Create("Labels", &parent);
        // Under the HUD and the windows, over the 3D town.
        labels.AddComponent<engine::Canvas>().SetSortingOrder(-50);
        _labels = &labels;
    }

    // Puts a relay on the object and notes it in the caller's list. It has no target yet: Build
    // fills that in for the whole list at its end.
    void Relay(GameObject& object, std::vector<PointerRelay*>& relays)
    {
        relays.push_back(&object.AddComponent<PointerRelay>());
    }

    BuildingController& Building(const std::string& type, TownLayout::Plot plot, std::vector<PointerRelay*>& relays);
    DecorationController& Decoration(int id, int slot, std::vector<PointerRelay*>& relays);

private:
    engine::Text& Label(const std::string& name, engine::Transform& anchor);
    WaresIcon& AddWaresIcon(GameObject& building, const std::string& type, float height);

    // Parent of the buildings and decorations, turned into the town frame.
    GameObject& _root;
    // Handed on to the labels' anchors, which place them on the screen by it.
    engine::Camera* _camera;
    GameObject* _labels = nullptr;
};

// Builds three nested objects: a holder that follows the anchor, the content inside it, and the
// text inside the content. The two inner levels exist so that two owners can hide the label
// independently; merging them would let one undo the other's choice.
engine::Text& Builder::Label(const std::string& name, engine::Transform& anchor)
{
    auto& holder = GameObject::Create(name + "Label", _labels);
    holder.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    auto& place = holder.AddComponent<ScreenAnchor>();
    // The label lies in the canvas, outside the building's tree, so the anchor is its link to the
    // building's place.
    place.target = &anchor;
    place.camera = _camera;
    // Under the building's icon, and never half under a HUD button at the screen's edge.
    place.offset = {0, -34};
    place.clearance = {48, 32};
    // The anchor shows and hides its content with the point; the building shows and hides the text
    // inside it with the level setting.
    auto& content = GameObject::Create("Content", &holder);
    content.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    auto& label = GameObject::Create("Text", &content);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({72, 40});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(26);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::WHITE);
    place.content = &content;
    return text;
}

// The icon holds the hit box and the component, and a child holds the coin. That way the coin can
// turn while the box stays still.
WaresIcon& Builder::AddWaresIcon(GameObject& building, const std::string& type, float height)
{
    auto& icon = GameObject::Create("WaresIcon", &building);
    icon.SetTag(std::string(WaresIcon::TAG));
    icon.GetTransform().SetLocalPosition({0, height, -0.3f});
    // A box larger than the coin, which makes it easier to hit.
    icon.AddComponent<engine::BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
    auto& rotator = MeshObject("Coin", icon, art::PropArt::Coin(art::PropArt::CoinColour::Green));
    rotator.GetTransform().SetLocalRotation(ASpinningWaresIcon::START_ROTATION);
    auto& spinner = icon.AddComponent<WaresIcon>();
    spinner.buildingType = type;
    // Both coin meshes are handed over along with the filter that shows them; the coin starts
    // green. Coin returns its shared meshes, so more icons do not mean more geometry.
    spinner.greenMesh = art::PropArt::Coin(art::PropArt::CoinColour::Green);
    spinner.redMesh = art::PropArt::Coin(art::PropArt::CoinColour::Red);
    spinner.rotator = rotator.GetComponent<engine::MeshFilter>();
    // The own town's: never drawn over a visited town.
    SetLayerDeep(icon, TownScene::IgnoreDuringVisitLayer());
    // Hidden last, when the icon is complete.
    icon.SetActive(false);
    return spinner;
}

// Sets up one building: the built form and the ruin as siblings of which one shows at a time, a
// floating UI with the type's icon and the upgrade sign, a label in the canvas and a coin. The
// controller gets pointers to these parts, so a part renamed or moved in the tree stays connected,
// but one that is replaced must be assigned again.
BuildingController& Builder::Building(const std::string& type, TownLayout::Plot plot, std::vector<PointerRelay*>& relays)
{
    // Object name, tag, icon sprite and wares type are all the same type string, so a new type
    // needs a sprite under buildingIcons with exactly that name.
    auto& building = GameObject::Create(type, &_root);
    building.SetTag(type);
    building.GetTransform().SetLocalPosition(plot.position);
    Relay(building, relays);

    auto& built = GameObject::Create("Built", &building);
    const auto& stages = art::BuildingArt::Stages(type, plot.footprint);
    // Starts with the first stage, so the list of stages must not be empty.
    auto& model = MeshObject("Model", built, stages.front());
    model.SetTag(std::string(BuildingController::TAG));
    auto& grows = model.AddComponent<BuildingModel>();
    grows.stages = stages;
    grows.filter = model.GetComponent<engine::MeshFilter>();
    grows.hitBox = &model.AddComponent<engine::BoxCollider>();
    // Called after the stages, the filter and the hit box are set, so that the first level is
    // shown on a fully connected model.
    grows.ShowLevel(1);

    auto& ruin = GameObject::Create("Ruin", &building);
    // The length of the type's name serves as the ruin's number: it is the same on each run, 5 for
    // "pizza" and 8 for "barracks", and types with names of equal length share it.
    auto& rubble = MeshObject("Model", ruin, art::BuildingArt::Ruin(plot.footprint, static_cast<int>(type.size())));
    rubble.SetTag(std::string(BuildingController::TAG));
    // The box is 0.5 high with its centre at 0.25, so it stands on the ground and covers the
    // plot's footprint.
    rubble.AddComponent<engine::BoxCollider>(Vector3{plot.footprint.x, 0.5f, plot.footprint.y}, Vector3{0, 0.25f, 0});
    ruin.SetActive(false);

    auto& controller = building.AddComponent<BuildingController>();
    controller.built = &built;
    controller.ruin = &ruin;
    // The built model comes first and the rubble second.
    controller.SetRenderers({model.GetComponent<engine::MeshRenderer>(), rubble.GetComponent<engine::MeshRenderer>()});

    // Half a unit above two floors. The UI sits at this height whatever the building's level, and
    // the coin hangs 0.6 below it, at two floors less 0.1.
    const float top = art::BuildingArt::FLOOR_HEIGHT * 2 + 0.5f;
    auto& ui = GameObject::Create("UI", &building);
    ui.GetTransform().SetLocalPosition({0, top, 0});
    controller.ui = &ui.GetTransform();
    auto& icon = GameObject::Create("Icon", &ui);
    icon.GetTransform().SetLocalScale({0.45f, 0.45f, 0.45f});
    icon.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get("buildingIcons/" + type))
        .SetBillboard(engine::BillboardMode::FaceCamera);
    // To the right of the type's icon and smaller, so that both can show together.
    auto& sign = GameObject::Create("Upgrading", &ui);
    sign.GetTransform().SetLocalPosition({0.45f, 0, 0});
    sign.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    sign.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get("build")).SetBillboard(engine::BillboardMode::FaceCamera);
    sign.SetActive(false);
    controller.upgradingIcon = &sign;
    // The navigation aids of the own town: the camera leaves them out on visits.
    SetLayerDeep(ui, TownScene::IgnoreDuringVisitLayer());
    // Anchored to the UI's transform, so the label follows the same point as the icons.
    controller.infoText = &Label(type, ui.GetTransform());

    // Every building has one; the town shows it only for what the wares model and the map's
    // transports list.
    controller.waresIcon = &AddWaresIcon(building, type, top - 0.6f);
    return controller;
}

// The id and the slot are separate: the id picks the mesh and is what the controller reports,
// while the slot picks the place. Everything is a child of the decoration, which itself starts
// hidden, so the icons cannot show before it does.
DecorationController& Builder::Decoration(int id, int slot, std::vector<PointerRelay*>& relays)
{
    auto& object = MeshObject("Decoration" + std::to_string(id), _root, art::PropArt::Decoration(id), TownLayout::DecorationSpot(slot));
    // The centre at half the height puts the box's underside on the ground.
    object.AddComponent<engine::BoxCollider>(Vector3{0.6f, 0.8f, 0.6f}, Vector3{0, 0.4f, 0});
    Relay(object, relays);
    auto& decoration = object.AddComponent<DecorationController>();
    decoration.decorationID = id;

    auto& icon = GameObject::Create("WaresIcon", &object);
    icon.SetTag(std::string(DecorationWaresIcon::TAG));
    icon.GetTransform().SetLocalPosition({0, 1.2f, 0});
    icon.AddComponent<engine::BoxCollider>(Vector3{0.45f, 0.45f, 0.45f});
    auto& rotator = MeshObject("Coin", icon, art::PropArt::Coin(art::PropArt::CoinColour::Green));
    rotator.GetTransform().SetLocalRotation(ASpinningWaresIcon::START_ROTATION);
    // A smaller coin than on the buildings, with a hit box cut down to match, 0.45 instead of 0.5.
    rotator.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    auto& spinner = icon.AddComponent<DecorationWaresIcon>();
    spinner.greenMesh = art::PropArt::Coin(art::PropArt::CoinColour::Green);
    spinner.redMesh = art::PropArt::Coin(art::PropArt::CoinColour::Red);
    spinner.rotator = rotator.GetComponent<engine::MeshFilter>();
    spinner.decorationController = &decoration;
    // Runs after the coin is attached, so that the coin leaves visits along with its icon.
    SetLayerDeep(icon, TownScene::IgnoreDuringVisitLayer());
    icon.SetActive(false);
    decoration.waresIcon = &spinner;

    auto& visit = GameObject::Create("VisitIcon", &object);
    visit.GetTransform().SetLocalPosition({0, 1.1f, 0});
    visit.GetTransform().SetLocalScale({0.35f, 0.35f, 0.35f});
    visit.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get("coin")).SetBillboard(engine::BillboardMode::FaceCamera);
    decoration.visitIcon = &visit;
    object.SetActive(false);
    return decoration;
}

// Adds the light, the grass that takes the taps beside the buildings, and the paths on top of it.
void AddGround(GameObject& root, TownSceneContents& contents, std::vector<PointerRelay*>& relays, Builder& builder)
{
    auto& sun = GameObject::Create("Sun", &root);
    sun.GetTransform().SetLocalRotation(engine::Quaternion::Euler(50, -30, 0));
    sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.85f);

    auto grass = engine::MeshBuilder::Plane({34, 22}, 34, 22);
    auto& ground = GameObject::Create("Ground", &root);
    ground.GetTransform().SetLocalPosition({0, 0, 1});
    ground.AddComponent<engine::MeshFilter>(grass);
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Grass", art::palette::GRASS));
    // The collider uses the same mesh as the drawing, so a tap lands on the ground that is seen.
    ground.AddComponent<engine::MeshCollider>(grass);
    builder.Relay(ground, relays);
    contents.surface = &ground;

    art::MeshAssembler paths;
    // The road outside, the plaza inside the gate and the lanes between the rows of plots.
    paths.FlatTiles({-16, TownLayout::ROAD_Z - 0.4f}, {16, TownLayout::ROAD_Z + 0.4f}, 0.01f, art::palette::ROAD);
    // The heights decide what covers what: road 0.01, pavement 0.012, plaza 0.014, so the plaza
    // wins where it crosses the two lanes. This piece runs from the road's inner edge at z = -3.3
    // through the gate to -2.3, where the plaza begins.
    paths.FlatTiles({-0.6f, TownLayout::ROAD_Z + 0.4f}, {0.6f, TownLayout::WALL_Z + 0.3f}, 0.012f, art::palette::PAVEMENT);
    // The lanes are centred on z = -0.1 and 1.9, the rows of the pedestrians' crossings; moving
    // one means moving the other.
    paths.FlatTiles({-7.4f, -0.35f}, {7.9f, 0.15f}, 0.012f, art::palette::PAVEMENT);
    paths.FlatTiles({-7.4f, 1.65f}, {7.9f, 2.15f}, 0.012f, art::palette::PAVEMENT);
    paths.FlatTiles({-1.2f, -2.3f}, {-0.2f, 2.15f}, 0.014f, art::palette::PLAZA);
    MeshObject("Paths", root, paths.Build("paths"));
}

// Lays a graph over the crossings and sets five figures walking on it. The links below use the
// crossings' positions in the list: 0 to 5 are the front lane, 6 to 11 the back lane and 12 the
// gate, so reordering that list would join the wrong points.
void AddPedestrians(GameObject& root, TownSceneContents& contents)
{
    auto graph = std::make_shared<engine::NavGraph>();
    const auto& crossings = TownLayout::LaneCrossings();
    for (const Vector3& crossing : crossings)
        graph->AddPoint(TownLayout::ToWorld(crossing));
    // Two lanes of six crossings, joined where the columns meet, and the gate at the front.
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t k = 0; k + 1 < 6; ++k)
            graph->Connect(row * 6 + k, row * 6 + k + 1);
    // Joins the lanes column by column, 0 with 6 up to 5 with 11.
    for (std::size_t k = 0; k < 6; ++k)
        graph->Connect(k, 6 + k);
    // The gate hangs on crossing 2, the one nearest to it in the front lane, at x = -0.7.
    graph->Connect(2, 12);

    auto& walkers = GameObject::Create("WalkingPedestrians", &root);
    contents.walkingPedestrians = &walkers;
    std::vector<GameObject*> places;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        auto& place = GameObject::Create("Place" + std::to_string(k), &walkers);
        // The places are in the town frame, while the graph's points were turned into the world.
        // ToWorld only rotates, so the two agree as long as the scene's parent stands unmoved and
        // unturned at the origin.
        place.GetTransform().SetLocalPosition(crossings[k]);
        places.push_back(&place);
    }
    for (int k = 0; k < 5; ++k) {
        auto& figure = MeshObject("Pedestrian" + std::to_string(k), walkers, art::PropArt::Figure(k));
        auto& agent = figure.AddComponent<engine::NavMeshAgent>();
        agent.SetGraph(graph);
        // From 0.35 for the first to 0.55 for the fifth, so that they do not walk in step.
        agent.SetSpeed(0.35f + 0.05f * static_cast<float>(k));
        auto& walker = figure.AddComponent<PedestrianController>();
        walker.navMeshAgent = &agent;
        walker.positions = places;
    }
}

// Creates no cars itself: it gives the spawner a name and a building function for three kinds, and
// the two points where they start.
void AddTraffic(GameObject& root)
{
    auto& traffic = GameObject::Create("Traffic", &root);
    auto& spawner = traffic.AddComponent<TrafficController>();
    spawner.minTime = 4;
    spawner.maxTime = 12;
    for (int k = 0; k < 3; ++k)
        spawner.cars.emplace_back("Car" + std::to_string(k), [k](GameObject& car) {
            car.AddComponent<engine::MeshFilter>(art::PropArt::Car(k));
            car.AddComponent<engine::MeshRenderer>(VertexColoured("Car"));
            auto& drive = car.AddComponent<CarController>();
            drive.minSpeed = 0.9f;
            drive.maxSpeed = 1.6f;
        });
    // Both ends of the road, each car driving along its own x axis towards the other end.
    const float lane = 0.18f;
    // The two directions keep 0.18 to either side of the road's middle, at z = -3.88 and -3.52,
    // within the road's -4.1 to -3.3.
    auto& west = GameObject::Create("West", &traffic);
    west.GetTransform().SetLocalPosition({-7.5f, 0, TownLayout::ROAD_Z - lane});
    auto& east = GameObject::Create("East", &traffic);
    east.GetTransform().SetLocalPosition({7.5f, 0, TownLayout::ROAD_Z + lane});
    // Half a turn makes the car's own x axis point west, so the same driving code serves both
    // ends.
    east.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    spawner.spawnPoints = {&west.GetTransform(), &east.GetTransform()};
}

void AddGroupColours(GameObject& root, TownSceneContents& contents)
{
    // Flags on the gate towers and the corners of the wall; their white banners take the colour.
    const Vector3 poles[] = {{TownLayout::GATE_X0, 0.75f, TownLayout::WALL_Z},
                             {TownLayout::GATE_X1, 0.75f, TownLayout::WALL_Z},
                             {TownLayout::WALL_X0, 0.5f, TownLayout::WALL_Z},
                             {TownLayout::WALL_X1, 0.5f, TownLayout::WALL_Z}};
    // Numbers the flags Flag0 to Flag3 in the order of the poles.
    int k = 0;
    for (const Vector3& pole : poles) {
        auto& flag = MeshObject("Flag" + std::to_string(k++), root, art::BuildingArt::Flag(), pole);
        contents.groupColorMeshRenderers.push_back(flag.GetComponent<engine::MeshRenderer>());
    }

    auto& patch = GameObject::Create("GroupPatch", &root);
    // Left of the gate and 0.12 in front of the wall's line, so that the wall does not cover it.
    patch.GetTransform().SetLocalPosition({-2.2f, 0.32f, TownLayout::WALL_Z - 0.12f});
    patch.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    // Makes one sprite layer of the patch. The z steps of -0.01 bring middle and foreground closer
    // to the viewer than the background; the patch's scale shrinks them to 0.003.
    auto layer = [&patch](const char* name, float z) {
        auto& object = GameObject::Create(name, &patch);
        object.GetTransform().SetLocalPosition({0, 0, z});
        return &object.AddComponent<engine::SpriteRenderer>();
    };
    contents.groupPatch = &patch.AddComponent<GroupPatch>();
    contents.groupPatch->background = layer("Background", 0);
    contents.groupPatch->middle = layer("Middle", -0.01f);
    contents.groupPatch->foreground = layer("Foreground", -0.02f);
    patch.SetActive(false);
}

// The remainders spread the five birds into a loose flock: bird 3 sits at x = 0, y = 0.2, z = 0.9.
// Moving the parent object moves them together.
void AddBirds(GameObject& parent, TownSceneContents& contents)
{
    // In the world, not the town frame: they cross the sky along the world's x axis.
    auto& birds = GameObject::Create("Birds", &parent);
    for (int k = 0; k < 5; ++k)
        MeshObject("Bird" + std::to_string(k), birds, art::PropArt::Bird(),
                   {0.35f * static_cast<float>(k % 3), 0.2f * static_cast<float>(k % 2), 0.3f * static_cast<float>(k)});
    birds.SetActive(false);
    contents.birds = &birds;
}

} // namespace

// Looks the layer up by name first, so repeated calls give the same number. The first call claims
// the lowest unnamed layer from 8 up; without the lookup each call would use up another one.
// Returns -1 when no layer is free.
int TownScene::IgnoreDuringVisitLayer()
{
    int layer = engine::LayerMask::NameToLayer(IGNORE_DURING_VISIT_LAYER);
    if (layer >= 0)
        return layer;
    for (layer = FIRST_FREE_LAYER; layer < engine::LayerMask::COUNT; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty()) {
            engine::LayerMask::SetLayerName(layer, IGNORE_DURING_VISIT_LAYER);
            return layer;
        }
    return -1;
}

// An empty catalogue gives the known building types and the standard decorations. The returned
// pointers refer to objects in the scene's tree, which are not owned by the contents.
TownSceneContents TownScene::Build(GameObject& parent, const TownCatalogue& catalogue, GameObject* pointerTarget, engine::Camera* camera)
{
    TownSceneContents contents;
    auto& root = GameObject::Create("TownScene", &parent);
    root.GetTransform().SetLocalRotation(TownLayout::Rotation());
    contents.root = &root;
    std::vector<PointerRelay*> relays;
    Builder builder(parent, root, camera);

    AddGround(root, contents, relays, builder);

    // The position in this list decides the plot, so the first type gets the town hall's place.
    // "wall" is not in a catalogue's order and is built separately below.
    const auto order = TownLayout::PlotOrder(catalogue.buildingTypes);
    for (std::size_t k = 0; k < order.size(); ++k)
        contents.buildings.push_back(&builder.Building(order[k], TownLayout::PlotAt(k), relays));

    // The wall is the building "wall": its built form grows with its level like any other.
    auto& wallBuilding = GameObject::Create("wall", &root);
    wallBuilding.SetTag("wall");
    // The origin lies on the front line of the wall, so z = 0 in its children means WALL_Z in the
    // town.
    wallBuilding.GetTransform().SetLocalPosition({0, 0, TownLayout::WALL_Z});
    builder.Relay(wallBuilding, relays);
    const auto& wallStages = art::BuildingArt::WallStages(TownLayout::WALL_X0, TownLayout::WALL_X1, TownLayout::GATE_X0,
                                                          TownLayout::GATE_X1, TownLayout::WALL_DEPTH);
    auto& wall = GameObject::Create("Built", &wallBuilding);
    auto& wallModel = MeshObject("Model", wall, wallStages.front());
    wallModel.SetTag(std::string(BuildingController::TAG));
    auto& grows = wallModel.AddComponent<BuildingModel>();
    grows.stages = wallStages;
    // Three levels share a stage here.
    grows.levelsPerStage = 3;
    grows.filter = wallModel.GetComponent<engine::MeshFilter>();
    // The wall's bounds would cover the whole town: taps hit its own faces.
    wallModel.AddComponent<engine::MeshCollider>();
    grows.ShowLevel(1);
    auto& wallRuin = GameObject::Create("Ruin", &wallBuilding);
    auto& rubble = MeshObject("Model", wallRuin,
                              art::BuildingArt::WallRuin(TownLayout::WALL_X0, TownLayout::WALL_X1, TownLayout::GATE_X0,
                                                         TownLayout::GATE_X1, TownLayout::WALL_DEPTH));
    rubble.SetTag(std::string(BuildingController::TAG));
    // The box spans the front from -7.8 to 8.3, so it is 16.1 long with its centre at x = 0.25,
    // gate opening included. The side walls lie outside it.
    rubble.AddComponent<engine::BoxCollider>(Vector3{TownLayout::WALL_X1 - TownLayout::WALL_X0, 0.3f, 0.3f},
                                             Vector3{(TownLayout::WALL_X0 + TownLayout::WALL_X1) / 2, 0.15f, 0});
    wallRuin.SetActive(false);
    auto& wallController = wallBuilding.AddComponent<BuildingController>();
    wallController.built = &wall;
    wallController.ruin = &wallRuin;
    wallController.SetRenderers({wallModel.GetComponent<engine::MeshRenderer>(), rubble.GetComponent<engine::MeshRenderer>()});
    // The wall comes last in the list, after the plots' buildings. Its controller is given no UI,
    // label or coin here.
    contents.buildings.push_back(&wallController);
    contents.wall = &wall;
    contents.wallRuin = &wallRuin;

    // A copy, because the standard ids may be filled in below.
    std::vector<int> decorationIds = catalogue.decorationIds;
    if (decorationIds.empty())
        for (int id = 1; id <= TownLayout::DECORATIONS; ++id)
            decorationIds.push_back(id);
    // Slots count from 1 in the order of the list, whatever the ids are: ids 4 and 9 put a bench
    // on the first spot and a statue on the second.
    for (std::size_t k = 0; k < decorationIds.size(); ++k)
        contents.decorations.push_back(&builder.Decoration(decorationIds[k], static_cast<int>(k) + 1, relays));

    AddGroupColours(root, contents);
    AddPedestrians(root, contents);
    AddTraffic(root);
    AddBirds(parent, contents);

    // Runs after the last relay is made. Without a target the relays stay unconnected until
    // SetPointerTarget is called.
    if (pointerTarget)
        for (PointerRelay* relay : relays)
            relay->target = pointerTarget;
    return contents;
}

// Finds the relays by walking the tree, since the list Build used is gone by then. It does nothing
// for contents that were never built.
void TownScene::SetPointerTarget(const TownSceneContents& contents, GameObject& target)
{
    if (!contents.root)
        return;
    // The argument true includes hidden objects; the decorations start hidden and would otherwise
    // be missed.
    for (PointerRelay* relay : contents.root->GetComponentsInChildren<PointerRelay>(true))
        relay->target = &target;
}

} // namespace vorlApp::town
