/*
 * Builds the town's seasonal decorations, hidden at first, and wires them to the Christmas and
 * Halloween handlers that switch them on later. A figure is a tagged object with a collider for
 * taps and a child picture that turns to the camera. WireLook collects the ground and building
 * materials with a pair of colours for each group, so the town's surface and buildings have to
 * exist before BuildSeasonalEvents runs. Both handlers hang below one root under the town, and the
 * returned controller refers to both.
 */
#include "progression/events/SeasonalEventsBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "progression/events/HalloweenHandler.h"
#include "progression/events/SeasonalEventsController.h"
#include "progression/events/XmasHandler.h"
#include "town/BuildingController.h"
#include "town/PointerRelay.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/scene/Palette.h"
#include "town/scene/TownLayout.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::progression {
namespace {

using engine::GameObject;
using engine::Vector3;

// The ground and building palettes of the Halloween look, and its tint over the town.
constexpr engine::Color DUSK_GROUND = town::art::Rgb(88, 104, 70);
constexpr engine::Color DUSK_BUILDINGS = town::art::Rgb(190, 172, 214);
constexpr engine::Color DUSK_TINT = town::art::Rgb(60, 24, 90, 56);

// Inside the town wall's front, either side of the gate, in the town frame.
constexpr Vector3 XMAS_SPOT{-2.2f, 0, -1.7f};
constexpr Vector3 HOUSE_SPOT{3.2f, 0, -1.9f};
constexpr Vector3 SCARECROW_SPOT{1.7f, 0, -1.3f};

// A picture standing in the town that faces the camera, tagged for the town's taps.
GameObject& Standing(const std::string& name, GameObject& parent, const std::string& tag, const std::string& sprite, Vector3 at,
    float scale, town::TownController& town)
{
    auto& object = GameObject::Create(name, &parent);
    object.SetTag(tag);
    object.GetTransform().SetLocalPosition(town::art::TownLayout::ToWorld(at));
    // The picture is a child of its own, so its lift and scale do not affect the tagged parent,
    // which carries the collider and the reward sign.
    auto& picture = GameObject::Create("Picture", &object);
    picture.GetTransform().SetLocalPosition({0, 0.6f * scale, 0});
    picture.GetTransform().SetLocalScale({scale, scale, scale});
    picture.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get(sprite)).SetBillboard(engine::BillboardMode::FaceCamera);
    // The box grows with the scale and its centre lies half its height up, so it stands on the
    // ground: at 0.9 it is 1.26 high around 0.63 and reaches from 0 to 1.26.
    object.AddComponent<engine::BoxCollider>(Vector3{1.2f * scale, 1.4f * scale, 1.2f * scale}, Vector3{0, 0.7f * scale, 0});
    // Gestures that start here still pan the camera; the town reads the tag of what was hit.
    if (town::TownCameraController* camera = town.cameraController.Get())
        object.AddComponent<town::PointerRelay>().target = &camera->GetGameObject();
    return object;
}

GameObject& Indicator(GameObject& parent, float height)
{
    // Being a child of the figure, the sign disappears with it, whatever its own state.
    auto& indicator = GameObject::Create("RewardIndicator", &parent);
    indicator.GetTransform().SetLocalPosition({0, height, 0});
    indicator.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    indicator.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get("events/reward")).SetBillboard(engine::BillboardMode::FaceCamera);
    indicator.SetActive(false);
    return indicator;
}

// Has to run while the ground still has its normal colour, because that colour is read here and
// kept as the one to return to. The colour pairs follow the handler's slots, Halloween at 0 and
// normal at 1.
void WireLook(HalloweenHandler& handler, town::TownController& town)
{
    town::TownCameraController* camera = town.cameraController.Get();
    // Without a camera, surface or renderer groundMat stays empty, and AdjustTextures then leaves
    // the ground alone.
    if (camera && camera->surface)
        if (auto* renderer = camera->surface->GetComponent<engine::MeshRenderer>()) {
            // This is the shared material and not a copy, so recolouring it shows on whatever
            // renderer uses it.
            handler.groundMat = renderer->SharedMaterial();
            if (handler.groundMat)
                handler.groundTextures = {DUSK_GROUND, handler.groundMat->GetColor()};
        }
    // Takes in the buildings listed at this moment, inactive children included. Renderers that
    // share a material add it more than once, which merely sets the same colour again.
    for (town::BuildingController* building : town.buildingList)
        for (auto* renderer : building->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            if (auto material = renderer->SharedMaterial())
                handler.atlasMat.push_back(material);
    // Unlike the ground, the buildings have no colour read back: white is taken as the normal tint
    // for all their materials.
    handler.atlasTextures = {DUSK_BUILDINGS, engine::Color::WHITE};
}

} // namespace

SeasonalEventsController& BuildSeasonalEvents(town::TownController& town)
{
    auto& root = GameObject::Create(SeasonalEventsController::NAME, &town.GetGameObject());
    auto& controller = root.AddComponent<SeasonalEventsController>();

    auto& xmasObject = GameObject::Create("Xmas", &root);
    auto& xmas = xmasObject.AddComponent<XmasHandler>();
    auto& tree = Standing("XmasTree", xmasObject, "xmasEvent", "events/xmasTree", XMAS_SPOT, 1.0f, town);
    xmas.tree = &tree;
    xmas.rewardIndicator = &Indicator(tree, 1.5f);
    // Hidden only after the sign has been attached; the handler decides when the tree is shown.
    tree.SetActive(false);
    controller.xmas = &xmas;

    auto& halloweenObject = GameObject::Create("Halloween", &root);
    auto& halloween = halloweenObject.AddComponent<HalloweenHandler>();
    // The tags "halloweenEvent" here and "halloweenBoss" below are the same strings as
    // HalloweenEventPage::TAG and HalloweenBossDetailsPage::TAG, so keep them equal when renaming.
    auto& house = Standing("HalloweenHouse", halloweenObject, "halloweenEvent", "events/pumpkinHouse", HOUSE_SPOT, 0.9f, town);
    halloween.house = &house;
    halloween.rewardIndicator = &Indicator(house, 1.3f);
    house.SetActive(false);
    // Placed beside the house and not under it, since its visibility depends on the boss sector as
    // well as on the player's record.
    auto& scarecrow = Standing("Scarecrow", halloweenObject, "halloweenBoss", "events/scarecrow", SCARECROW_SPOT, 0.9f, town);
    scarecrow.SetActive(false);
    halloween.scarecrow = &scarecrow;

    // The dusk over the town, under its level labels and the HUD.
    auto& mask = GameObject::Create("DuskMask", &halloweenObject);
    mask.AddComponent<engine::RectTransform>();
    mask.AddComponent<engine::Canvas>().SetSortingOrder(-60);
    mask.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1280, 720});
    mask.SetActive(false);
    auto& tint = scene::ui::widgets::Rect("Tint", mask, scene::ui::widgets::Place::Stretch());
    // The tint is stretched over the whole canvas, so it must not catch pointer events, or it
    // would take the taps meant for the town beneath.
    scene::ui::widgets::AddImage(tint, "white", DUSK_TINT).SetRaycastTarget(false);
    halloween.cameraMask = &mask;
    WireLook(halloween, town);
    controller.halloween = &halloween;
    return controller;
}

} // namespace vorlApp::progression
