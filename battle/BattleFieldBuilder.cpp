#include "battle/BattleFieldBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleDefenseController.h"
#include "battle/BattlePlayController.h"
#include "battle/DefensePositionController.h"
#include "battle/BattleStartController.h"
#include "battle/LocationBattleController.h"
#include "battle/PositionController.h"
#include "battle/StartPositionController.h"
#include "battle/UnitArt.h"
#include "battle/UnitLabelBuilder.h"
#include "engine/physics/NavGraph.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/BattleLocationTowns.h"
#include "town/ScreenAnchor.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "town/scene/LocationScene.h"
#include "ui/views/CameraState.h"
#include "ui/widgets/Widgets.h"

namespace battle {
namespace {

using engine::GameObject;
using engine::Vector3;
using vorlApp::town::ScreenAnchor;
namespace widgets = scene::ui::widgets;

constexpr int SLOTS = 6;
// The formations, in the field's frame (x to the right of the start pose's view, z away from it):
// each side's first stage at the field's edge, the third near its middle.
constexpr float STAGE_X[3] = {0.9f, 0.7f, 0.4f};
constexpr float COLUMN_STEP = 0.3f;
constexpr float ROW_STEP = 0.3f;
constexpr float SPAWN_X = 1.9f;
// The walkable ground: a lattice over the field in its frame, every slot and spawn point on it.
constexpr float LATTICE_STEP = 0.1f;
constexpr int LATTICE_HALF_X = 20;
constexpr int LATTICE_HALF_Z = 6;
// The field lies this much nearer than where the start pose looks, below the side panels.
constexpr float FIELD_PULL = 0.35f;
// The defense's camera stands farther off than the start pose: its slots are spread wider, right of
// where it looks (clear of the main building), with the spawn point beyond them and the point its
// units look at to the left.
constexpr float DEFENSE_SPREAD = 2.0f;
constexpr float DEFENSE_CENTER_X = 1.05f;
constexpr float DEFENSE_SHIFT_X = 0.6f;
constexpr float DEFENSE_SPAWN_X = 2.0f;
constexpr float DEFENSE_SHOOT_AT_X = -3.0f;
// A slot's cover bonus plate, in screen pixels, and its distance from the slot's disc. Narrow, for
// the outer slots seen near a window's edge; its text shrinks to fit.
constexpr engine::Vector2 PLATE_SIZE{64, 28};
constexpr float PLATE_GAP = 3;
constexpr float PLATE_PADDING = 4;
constexpr int PLATE_FONT_SIZE = 18;

Vector3 SlotPlace(bool attacker, int stage, int slot)
{
    const float column = static_cast<float>(slot / 3);
    const float row = static_cast<float>(slot % 3) - 1;
    const float x = STAGE_X[stage] + column * COLUMN_STEP;
    return {attacker ? -x : x, 0, row * ROW_STEP};
}

struct Field {
    GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<Vector3> points;
};

GameObject& Point(const std::string& name, GameObject& parent, Vector3 local, Field& field)
{
    auto& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(local);
    field.points.push_back(object.GetTransform().Position());
    return object;
}

// Where a pose of the camera looks at the ground (a little nearer), and the frame a field is laid
// out in there: z away from the camera.
struct Frame {
    Vector3 position;
    engine::Quaternion rotation;
};

Frame FieldFrame(scene::AView& view, const scene::CameraState& pose, float groundY)
{
    const engine::Transform& rig = view.GetCamera().GetTransform();
    const Vector3 eye = rig.TransformPoint(pose.position);
    const Vector3 forward = rig.TransformDirection(pose.rotation * Vector3::FORWARD);
    const float down = forward.y < -0.05f ? -forward.y : 0.05f;
    Vector3 ground = eye + forward * ((eye.y - groundY) / down);
    ground.y = groundY;
    Vector3 away{forward.x, 0, forward.z};
    away = away.SqrMagnitude() > 1e-6f ? away.Normalized() : Vector3::FORWARD;
    return {ground - away * FIELD_PULL, engine::Quaternion::LookRotation(away)};
}

GameObject& FieldRoot(scene::AView& view, const scene::CameraState& start, float groundY)
{
    const Frame frame = FieldFrame(view, start, groundY);
    auto& root = GameObject::Create("BattleField", &view.GetGameObject());
    root.GetTransform().SetPosition(frame.position);
    root.GetTransform().SetRotation(frame.rotation);
    return root;
}

engine::Canvas& LabelCanvas(const std::string& name, GameObject& parent, int order)
{
    auto& labels = GameObject::Create(name, &parent);
    auto& canvas = labels.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(order);
    return canvas;
}

struct Plate {
    GameObject* holder = nullptr;
    engine::Text* text = nullptr;
};

// The cover bonus of an own slot of a setup, at an edge of the slot's disc as the camera sees it,
// at any distance and window size. Placed at the bottom or the top it reaches from below the
// disc's middle towards `side` (-1 left, 1 right), or, at 0, centred under or over it.
Plate BonusPlate(engine::Component& slot, GameObject& labels, engine::Camera* camera, ScreenAnchor::DiscEdge edge, float side = 0)
{
    using Edge = ScreenAnchor::DiscEdge;
    auto& holder = GameObject::Create(slot.GetGameObject().Name() + "Plate", &labels);
    holder.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    auto& anchor = holder.AddComponent<ScreenAnchor>();
    anchor.target = &slot.GetTransform();
    anchor.camera = camera;
    anchor.discRadius = UnitArt::SLOT_RADIUS;
    anchor.discEdge = edge;
    // Which way the plate reaches from the point it hangs from.
    const engine::Vector2 away = edge == Edge::Left ? engine::Vector2{-1, 0}
                                 : edge == Edge::Right ? engine::Vector2{1, 0}
                                 : edge == Edge::Top   ? engine::Vector2{side, 1}
                                                       : engine::Vector2{side, -1};
    const bool beside = edge == Edge::Left || edge == Edge::Right;
    anchor.offset = beside ? engine::Vector2{away.x * PLATE_GAP, 0} : engine::Vector2{0, away.y * PLATE_GAP};
    auto& plate = widgets::Rect("Plate", holder, {{0.5f, 0.5f}, {0.5f, 0.5f}, PLATE_SIZE, {0, 0}, {0.5f - away.x / 2, 0.5f - away.y / 2}});
    widgets::AddImage(plate, "panel_dark", {1, 1, 1, 0.85f});
    auto& text = widgets::AddText(widgets::Rect("Text", plate, widgets::Place::Stretch(PLATE_PADDING)), "", PLATE_FONT_SIZE,
        engine::TextAnchor::MiddleCenter, {0.55f, 0.95f, 0.45f, 1});
    anchor.content = &plate;
    return {&holder, &text};
}

// Seen from the start pose, the rows of a formation stand too close for a plate between them, and
// in a far view its columns too: a setup's plates go round the outside of the own formation, each
// at its disc, below the front row and above the back row, reaching away from the other column,
// and outwards beside the middle row.
Plate OutsidePlate(engine::Component& slot, int index, GameObject& labels, engine::Camera* camera)
{
    using Edge = ScreenAnchor::DiscEdge;
    // The first column stands nearer the field's middle, to the right of the other.
    const bool inner = index / 3 == 0;
    switch (index % 3) {
    case 0:
        return BonusPlate(slot, labels, camera, Edge::Bottom, inner ? 1.0f : -1.0f);
    case 2:
        return BonusPlate(slot, labels, camera, Edge::Top, inner ? 1.0f : -1.0f);
    default:
        return BonusPlate(slot, labels, camera, inner ? Edge::Right : Edge::Left);
    }
}

GameObject& Disc(const std::string& name, GameObject& parent, Vector3 local, engine::Color tint)
{
    auto& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(local);
    object.AddComponent<engine::MeshFilter>(UnitArt::Slot());
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, tint));
    return object;
}

// What a location adds to its field before the walking graph is laid over it.
using MoreOfTheField = std::function<void(LocationBattleController& controller, Field& field)>;

template<class C>
C& BuildLocation(scene::AView& view, const LocationBattleController::CameraStates& states, float groundY, const MoreOfTheField& more = {})
{
    Field field;
    auto& root = FieldRoot(view, *states.start, groundY);
    field.root = &root;
    field.camera = view.GetCamera().camera.Get();
    auto& controller = root.AddComponent<C>();
    controller.view = &view;
    controller.cameraStates = states;
    auto& units = GameObject::Create("Units", &root);
    controller.unitsContainer = &units;
    controller.labelLayer = &LabelCanvas("UnitLabels", root, -40).GetGameObject();
    for (int i = 0; i < SLOTS; ++i) {
        controller.unitTemplates.push_back(UnitArt::Template(i, UnitTemplateType::PLAYER));
        controller.unitNpcTemplates.push_back(UnitArt::Template(i, UnitTemplateType::NPC));
    }
    auto& attackerSpawn = Point("AttackerSpawnPoint", root, {-SPAWN_X, 0, 0}, field);
    attackerSpawn.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    auto& defenderSpawn = Point("DefenderSpawnPoint", root, {SPAWN_X, 0, 0}, field);
    defenderSpawn.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, -90, 0));
    controller.attackerSpawnPoint = &attackerSpawn;
    controller.defenderSpawnPoint = &defenderSpawn;
    // Where the actors of each type appear beside their spawn point (ABattleController::AddUnit).
    for (const GameObject* spawn : {&attackerSpawn, &defenderSpawn})
        for (int index = 0; index < SLOTS; ++index) {
            const float shift = static_cast<float>(index - 2) * 0.08f;
            field.points.push_back(spawn->GetTransform().Position() + Vector3{shift, 0, shift});
        }

    // The playback's three formations per side.
    auto& playObject = GameObject::Create("BattlePlay", &root);
    playObject.SetActive(false);
    auto& play = playObject.AddComponent<BattlePlayController>();
    play.battleController = &controller;
    play.unitUiAttackerTemplate = UnitLabelBuilder::Label(true);
    play.unitUiDefenderTemplate = UnitLabelBuilder::Label(false);
    for (bool attacker : {true, false}) {
        PositionStages& stages = attacker ? play.attackerStages : play.defenderStages;
        PositionStages::Stage* rows[3] = {&stages.stage0, &stages.stage1, &stages.stage2};
        for (int stage = 0; stage < 3; ++stage)
            for (int slot = 0; slot < SLOTS; ++slot) {
                auto& object = Point(std::string(attacker ? "Attacker" : "Defender") + "Stage" + std::to_string(stage) + "Slot" + std::to_string(slot),
                                     playObject, SlotPlace(attacker, stage, slot), field);
                rows[stage]->push_back(&object.AddComponent<PositionController>());
            }
    }
    controller.battlePlay = &play;

    // The setup: discs for the own slots (tapped to fill them) and the opponent's slots.
    auto& startObject = GameObject::Create("BattleStart", &root);
    startObject.SetActive(false);
    auto& start = startObject.AddComponent<BattleStartController>();
    start.battleController = &controller;
    start.attackerSpawnPoint = &attackerSpawn;
    start.defenderSpawnPoint = &defenderSpawn;
    start.attackerLabelTemplate = UnitLabelBuilder::Label(true);
    start.defenderLabelTemplate = UnitLabelBuilder::Label(false);
    engine::Canvas& plates = LabelCanvas("SlotLabels", startObject, -45);
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto& own = Disc("AttackerSlot" + std::to_string(slot), startObject, SlotPlace(true, 0, slot), engine::Color::WHITE);
        field.points.push_back(own.GetTransform().Position());
        own.AddComponent<engine::SphereCollider>(0.16f, Vector3{0, 0.08f, 0});
        auto& ownSlot = own.AddComponent<StartPositionController>();
        const Plate plate = OutsidePlate(ownSlot, slot, plates.GetGameObject(), field.camera);
        ownSlot.bonusPlate = plate.holder;
        ownSlot.bonusText = plate.text;
        start.attackerPositions.push_back(&ownSlot);
        auto& other = Disc("DefenderSlot" + std::to_string(slot), startObject, SlotPlace(false, 0, slot), {1, 0.55f, 0.5f, 1});
        field.points.push_back(other.GetTransform().Position());
        start.defenderPositions.push_back(&other.AddComponent<PositionController>());
    }
    controller.battleStart = &start;

    if (more)
        more(controller, field);

    // A lattice with its diagonals, so that no walkway crosses a point the actors stop at; the
    // points beside the spawn points hang on the lattice point nearest to each. It reaches every
    // stop of the field.
    int minX = -LATTICE_HALF_X;
    int maxX = LATTICE_HALF_X;
    int minZ = -LATTICE_HALF_Z;
    int maxZ = LATTICE_HALF_Z;
    for (const Vector3& point : field.points) {
        const Vector3 local = root.GetTransform().InverseTransformPoint(point);
        minX = std::min(minX, static_cast<int>(std::floor(local.x / LATTICE_STEP)));
        maxX = std::max(maxX, static_cast<int>(std::ceil(local.x / LATTICE_STEP)));
        minZ = std::min(minZ, static_cast<int>(std::floor(local.z / LATTICE_STEP)));
        maxZ = std::max(maxZ, static_cast<int>(std::ceil(local.z / LATTICE_STEP)));
    }
    auto graph = std::make_shared<engine::NavGraph>();
    const int columns = maxX - minX + 1;
    const int rows = maxZ - minZ + 1;
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            graph->AddPoint(root.GetTransform().TransformPoint(
                {static_cast<float>(x + minX) * LATTICE_STEP, 0, static_cast<float>(z + minZ) * LATTICE_STEP}));
    auto at = [rows](int x, int z) { return static_cast<std::size_t>(x * rows + z); };
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z) {
            if (x + 1 < columns)
                graph->Connect(at(x, z), at(x + 1, z));
            if (z + 1 < rows)
                graph->Connect(at(x, z), at(x, z + 1));
            if (x + 1 < columns && z + 1 < rows) {
                graph->Connect(at(x, z), at(x + 1, z + 1));
                graph->Connect(at(x + 1, z), at(x, z + 1));
            }
        }
    for (const Vector3& point : field.points) {
        const Vector3 local = root.GetTransform().InverseTransformPoint(point);
        const int x = std::clamp(static_cast<int>(std::lround(local.x / LATTICE_STEP)) - minX, 0, columns - 1);
        const int z = std::clamp(static_cast<int>(std::lround(local.z / LATTICE_STEP)) - minZ, 0, rows - 1);
        const std::size_t nearest = at(x, z);
        if ((graph->Point(nearest) - point).SqrMagnitude() > 1e-6f)
            graph->Connect(graph->AddPoint(point), nearest);
    }
    controller.navGraph = graph;
    return controller;
}

// The town's defense, where the defense pose of the town's camera looks: six slots in two columns
// facing the way attackers come (to the left), a spawn point to their right, all on the field's
// walking graph.
void BuildDefense(LocationBattleController& town, Field& field)
{
    const Frame frame = FieldFrame(*town.view.Get(), *vorlApp::town::TownCameraController::STATE_BATTLE_DEFENSE, 0);
    auto& defense = GameObject::Create("BattleDefense", &town.GetGameObject());
    defense.SetActive(false);
    defense.GetTransform().SetPosition(frame.position);
    defense.GetTransform().SetRotation(frame.rotation);
    auto& controller = defense.AddComponent<BattleDefenseController>();
    controller.battleController = &town;
    controller.spawnPoint = &Point("DefenseSpawnPoint", defense, {DEFENSE_SPAWN_X, 0, 0}, field);
    controller.defaultShootAtPoint = &Point("DefenseShootAtPoint", defense, {DEFENSE_SHOOT_AT_X, 0, 0}, field);
    controller.defenderLabelTemplate = UnitLabelBuilder::Label(false);
    engine::Canvas& plates = LabelCanvas("SlotLabels", defense, -45);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Vector3 place = (SlotPlace(false, 0, slot) - Vector3{DEFENSE_CENTER_X, 0, 0}) * DEFENSE_SPREAD + Vector3{DEFENSE_SHIFT_X, 0, 0};
        auto& disc = Disc("DefenseSlot" + std::to_string(slot), defense, place, engine::Color::WHITE);
        field.points.push_back(disc.GetTransform().Position());
        disc.AddComponent<engine::SphereCollider>(0.16f, Vector3{0, 0.08f, 0});
        auto& position = disc.AddComponent<DefensePositionController>();
        const Plate plate = BonusPlate(position, plates.GetGameObject(), field.camera, ScreenAnchor::DiscEdge::Bottom);
        position.bonusPlate = plate.holder;
        position.bonusText = plate.text;
        controller.positions.push_back(&position);
    }
    town.battleDefense = &defense;
}

float LocationGround(scene::AView& view)
{
    return view.GetTransform().TransformPoint({0, vorlApp::town::LocationScene::GROUND_Y, 0}).y;
}

template<class C, vorlApp::town::BattleLocation L>
C& AtLocation(vorlApp::town::ABattleLocationTown& view, std::optional<float> startButtonY)
{
    using Camera = vorlApp::town::BattleLocationCameraController<L>;
    C& controller = BuildLocation<C>(view, {Camera::STATE_BATTLE_START, Camera::STATE_BATTLE_MIDDLE, Camera::STATE_BATTLE_END}, LocationGround(view));
    controller.startButtonY = startButtonY;
    view.battleController = &controller;
    return controller;
}

} // namespace

BattleController& BattleFieldBuilder::Build(GameObject& root, vorlApp::town::TownController& town, vorlApp::town::BattleLocationTowns& locations)
{
    using vorlApp::town::BattleLocation;
    using vorlApp::town::TownCameraController;
    auto& battles = root.AddComponent<BattleController>();

    auto& townBattle = BuildLocation<TownBattleController>(
        town, {TownCameraController::STATE_BATTLE_START, TownCameraController::STATE_BATTLE_MIDDLE, TownCameraController::STATE_BATTLE_END}, 0,
        &BuildDefense);
    townBattle.startButtonY = 60;
    town.battleController = &townBattle;

    auto& npc = AtLocation<NpcBattleController, BattleLocation::Npc>(locations.npc, 60);
    npc.moveIntroFightOverlay = true;
    auto& challenge = AtLocation<ChallengeBattleController, BattleLocation::Challenge>(locations.challenge, 170);
    auto& groupWar = AtLocation<GroupWarBattleController, BattleLocation::GroupWar>(locations.groupWar, 195);
    auto& transport = AtLocation<TransportBattleController, BattleLocation::Transport>(locations.transport, std::nullopt);
    auto& outpost = AtLocation<OutpostBattleController, BattleLocation::Outpost>(locations.outpost, std::nullopt);
    auto& halloween = AtLocation<HalloweenBattleController, BattleLocation::Halloween>(locations.halloween, std::nullopt);

    battles.townBattle = &townBattle;
    battles.npcBattle = &npc;
    battles.challengeBattle = &challenge;
    battles.groupWarBattle = &groupWar;
    battles.transportBattle = &transport;
    battles.outpostBattle = &outpost;
    battles.halloweenBattle = &halloween;
    battles.town = &town;
    battles.npc = &locations.npc;
    battles.challenge = &locations.challenge;
    battles.groupWar = &locations.groupWar;
    battles.transport = &locations.transport;
    battles.outpost = &locations.outpost;
    battles.halloween = &locations.halloween;
    return battles;
}

} // namespace battle
