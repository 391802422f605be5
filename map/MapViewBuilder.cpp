/*
 * Builds the map's object tree in code and returns its controller. BuildMapView makes the camera
 * rig first, because the touch surface's relay and the icons anchored to the screen refer to it,
 * and then adds regions, icons, paths and roads, linking each to its controller through public
 * fields. MapLayout supplies the shapes, and the helpers turn them into tagged meshes, emblems and
 * labels. Sectors, roads, transport icons, outpost icons, the marker, the loot panel and the
 * challenge region start inactive.
 */
#include "map/MapViewBuilder.h"

#include <memory>
#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/ChallengeRegionController.h"
#include "map/GroupWarRegionController.h"
#include "map/HappeningRegionController.h"
#include "map/MapCameraController.h"
#include "map/MapController.h"
#include "map/MapLayout.h"
#include "map/OutpostIcon.h"
#include "map/Region.h"
#include "map/RegionController.h"
#include "map/RegionDetails.h"
#include "map/Sector.h"
#include "map/SectorDetails.h"
#include "map/SectorDetailLoot.h"
#include "map/TransportIcon.h"
#include "map/UserRegionController.h"
#include "map/vTween.h"
#include "models/Map.h"
#include "town/PointerRelay.h"
#include "town/ScreenAnchor.h"
#include "ui/views/CameraRig.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::map {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace widgets = scene::ui::widgets;
using widgets::Place;

namespace {

// The rig hangs this high over the map's centre: a region zoomed (field of view 11.5) fits the
// screen, and fully zoomed in the pan limits reach the land's edges.
constexpr float RIG_HEIGHT = 13;
// Heights over the ground: sectors over their region (while both show), roads, icons.
constexpr float SECTOR_Y = 0.002f;
// The layers are stacked from the touch plane at -0.01 over regions at 0, sectors at 0.002 and
// roads at 0.01 to icons at 0.06. Keep that order and keep the heights apart: flat meshes at the
// same height would flicker through each other.
constexpr float ROAD_Y = 0.01f;
// Also the height of the transport paths' control points, so that the curve runs above the road
// drawn beneath it.
constexpr float ICON_Y = 0.06f;
constexpr int SECTORS_PER_REGION = 10;
// Each name serves three times: as the icon object's name, as its transport type and inside sprite
// names such as "transport_beer_blocked". A name changed here needs matching sprites.
constexpr const char* WARES[] = {"whisky", "bubbly", "schnaps", "beer"};

// Unlit keeps the colour the same whatever the scene's lights do, and without culling a mesh shows
// from both sides, whichever way its triangles wind.
std::shared_ptr<engine::Material> Flat(const char* name, engine::Color color)
{
    auto material = std::make_shared<engine::Material>(name, color);
    material->SetShading(engine::Shading::Unlit);
    material->SetCulling(engine::FaceCulling::None);
    return material;
}

// A coloured piece of ground that takes taps: a region or a sector.
template<class T>
T& GroundPiece(const std::string& name, GameObject& parent, const char* tag, const std::shared_ptr<engine::Mesh>& mesh,
               const std::shared_ptr<engine::Material>& material)
{
    auto& object = GameObject::Create(name, &parent);
    object.SetTag(tag);
    object.AddComponent<engine::MeshFilter>(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(material);
    // The collider uses the same mesh as the drawing, so a tap hits exactly the shape that is
    // seen.
    object.AddComponent<engine::MeshCollider>(mesh);
    T& piece = object.AddComponent<T>();
    // T needs a `mesh` member that can point to the renderer; Region and Sector are the types
    // built this way here.
    piece.mesh = &renderer;
    return piece;
}

// The region mesh (tagged) as a child of a region object at its seed, and its sectors.
struct RegionParts {
    GameObject* object = nullptr;
    Region* region = nullptr;
    // Weak references that the caller moves into its controller. Empty when the region was built
    // with a sector count of 0.
    std::vector<engine::WeakRef<Sector>> sectors;
};

// Makes the object, the region mesh and the hidden sectors, but no controller: each caller adds
// its own type to parts.object and copies the parts over. The one material given is used for the
// region and its sectors alike.
RegionParts BuildRegion(GameObject& surface, const std::string& name, const MapLayout::Cell& cell, const char* regionTag,
                        const char* sectorTag, int sectorCount, const std::shared_ptr<engine::Material>& material)
{
    RegionParts parts;
    auto& object = GameObject::Create(name, &surface);
    // A ground point is (x, z), so the seed's y goes into the third coordinate. The meshes below
    // are stored relative to the seed and so land back in place: with the seed at x = 3, a corner
    // at x = 5 is stored as 2 and drawn at 3 + 2 = 5.
    object.GetTransform().SetLocalPosition({cell.seed.x, 0, cell.seed.y});
    parts.object = &object;
    // Each cell gives up 0.02 along its border, which leaves a gap of 0.04 between two
    // neighbouring regions.
    parts.region = &GroundPiece<Region>("Region", object, regionTag, MapLayout::FlatMesh(MapLayout::Inset(cell.polygon, 0.02f), cell.seed, 0),
                                         material);
    if (sectorCount > 0) {
        // The split starts from the shrunk region and shrinks every piece again. Sectors are thus
        // 0.04 apart, and their outer edges lie 0.02 + 0.02 = 0.04 inside the cell's border.
        const std::vector<MapLayout::Polygon> pieces = MapLayout::Split(MapLayout::Inset(cell.polygon, 0.02f), sectorCount, 0.02f);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Sector& sector = GroundPiece<Sector>("Sector" + std::to_string(i), object, sectorTag,
                                                 MapLayout::FlatMesh(pieces[i], cell.seed, SECTOR_Y), material);
            // While inactive a sector is neither drawn nor hit, so the region mesh just below it
            // takes the taps.
            sector.GetGameObject().SetActive(false);
            parts.sectors.emplace_back(&sector);
        }
    }
    return parts;
}

// A picture standing over a ground point, turned to the camera, that takes no taps.
void Emblem(GameObject& parent, const char* name, const char* sprite, Vector3 position, float scale)
{
    auto& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale({scale, scale, scale});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get(sprite));
    renderer.SetBillboard(engine::BillboardMode::FaceCamera);
}

engine::Text& MapLabel(GameObject& parent, const Place& place, int fontSize, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter)
{
    auto& object = widgets::Rect("Text", parent, place);
    auto& text = widgets::AddText(object, "", fontSize, anchor);
    // A text wider than its rectangle runs on past the edge instead of breaking into a second
    // line.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

// A holder on the map's canvas that keeps its content over a ground object as the camera sees it.
GameObject& AnchoredHolder(const std::string& name, GameObject& canvas, engine::Transform& target, engine::Camera* camera, Vector2 offset,
                           GameObject*& content)
{
    auto& holder = GameObject::Create(name, &canvas);
    holder.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    // A label over the map: taps go through it to the map.
    holder.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    // The anchor component sits on the holder, while the visible pieces belong under the inner
    // object that it gets as its content. Callers receive that inner object through the `content`
    // reference.
    auto& anchor = holder.AddComponent<town::ScreenAnchor>();
    anchor.target = &target;
    anchor.camera = camera;
    anchor.offset = offset;
    auto& inner = GameObject::Create("Content", &holder);
    // Holder and content both have no size, so pieces placed around their centre lie around the
    // anchored point itself.
    inner.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    anchor.content = &inner;
    content = &inner;
    return holder;
}

OutpostIcon& BuildOutpostIcon(GameObject& canvas, RegionController& region, engine::Camera* camera)
{
    GameObject* content = nullptr;
    // The region's number must be set before this call because it becomes part of the name: region
    // 7 gets "OutpostIcon7".
    auto& holder = AnchoredHolder("OutpostIcon" + std::to_string(region.regionID), canvas, region.GetTransform(), camera, {0, 0}, content);
    auto& plate = widgets::Rect("Plate", *content, Place::Center({128, 36}));
    widgets::AddImage(plate, "panel_dark", {1, 1, 1, 0.9f});
    auto& clock = widgets::Rect("Icon", plate, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {18, 0}});
    widgets::AddImage(clock, "icon_warning").SetType(engine::Image::Type::Simple);
    auto& icon = holder.AddComponent<OutpostIcon>();
    // The label stretches over the plate, 38 narrower and moved 15 to the right. Of the plate's
    // 128 it covers 34 to 124, clear of the picture, which covers 5 to 31.
    icon.countdown = &MapLabel(plate, {{0, 0}, {1, 1}, {-38, -6}, {15, 0}}, 20);
    holder.SetActive(false);
    return icon;
}

void BuildHappeningIcon(GameObject& canvas, HappeningRegionController& happening, engine::Camera* camera)
{
    GameObject* content = nullptr;
    // The holder is not needed afterwards: unlike an outpost's icon it gets no component of its
    // own and stays active. The region's controller is given the picture and the countdown text
    // directly.
    AnchoredHolder("HappeningIcon", canvas, happening.GetTransform(), camera, {0, 0}, content);
    auto& picture = widgets::Rect("Icon", *content, Place::Center({56, 56}, {0, 18}));
    auto& image = widgets::AddImage(picture, "happening_warmup");
    image.SetType(engine::Image::Type::Simple);
    happening.icon = &image;
    auto& plate = widgets::Rect("Countdown", *content, Place::Center({120, 30}, {0, -24}));
    widgets::AddImage(plate, "panel_dark", {1, 1, 1, 0.9f});
    happening.countdown = &MapLabel(plate, Place::Stretch(4), 18);
    // Kept in the order warmup, active, cooldown; the first is also the picture that the image
    // starts with.
    happening.icons = {engine::SpriteLibrary::Get("happening_warmup"), engine::SpriteLibrary::Get("happening_active"),
                       engine::SpriteLibrary::Get("happening_cooldown")};
}

RegionDetails& BuildRegionMarker(GameObject& canvas)
{
    // Anchors and pivot are all at the lower left, so a position given to the marker is the
    // distance from the canvas's lower left corner to its own.
    auto& object = widgets::Rect("RegionMarker", canvas, {{0, 0}, {0, 0}, {250, 44}, {0, 0}, {0, 0}});
    widgets::AddImage(object, "panel_dark", {1, 1, 1, 0.92f});
    auto& pin = widgets::Rect("Pin", object, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {20, 0}});
    widgets::AddImage(pin, "icon_map").SetType(engine::Image::Type::Simple);
    // A label over the map: taps go through it to the map.
    object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& marker = object.AddComponent<RegionDetails>();
    marker._txtInfo = &MapLabel(object, {{0, 0}, {1, 1}, {-50, -8}, {20, 0}}, 22);
    object.SetActive(false);
    return marker;
}

SectorDetails& BuildLootPanel(GameObject& canvas)
{
    // Right of the screen's middle, clear of the HUD's corners.
    auto& object = widgets::Rect("SectorDetails", canvas, {{1, 0.5f}, {1, 0.5f}, {250, 236}, {-24, 40}, {1, 0.5f}});
    widgets::AddImage(object, "panel_dark", {1, 1, 1, 0.92f});
    auto& panel = object.AddComponent<SectorDetails>();
    auto& title = widgets::Rect("Title", object, {{0, 1}, {1, 1}, {-20, 40}, {0, -26}});
    panel.titleText = &widgets::AddText(title, "", 22);
    auto& rows = widgets::Rect("Loot", object, {{0, 0}, {1, 1}, {-24, -60}, {0, -22}});
    panel.lootContainer = &rows;
    // Rows stack from the top of the container, two to a line.
    auto& grid = rows.AddComponent<engine::GridLayoutGroup>();
    // The container is 250 - 24 = 226 wide. Two cells and a gap take 104 + 10 + 104 = 218, while a
    // third would need 332. In its height of 236 - 60 = 176, three lines take 148; a fourth would
    // need 200.
    grid.SetCellSize({104, 44});
    grid.SetSpacing({10, 8});
    // The prefab holds a function that builds a row on a given root. It captures nothing from
    // here, so it can run long after this function has returned. The root's size repeats the
    // grid's cell size; change both together.
    panel.lootTemplate = engine::Prefab("SectorDetailLoot", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({104, 44});
        auto& row = root.AddComponent<SectorDetailLoot>();
        auto& icon = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {20, 0}});
        row.iconImage = &widgets::AddImage(icon, "empty");
        row.iconImage->SetType(engine::Image::Type::Simple);
        auto& amount = widgets::Rect("Amount", root, {{0, 0}, {1, 1}, {-46, 0}, {23, 0}});
        row.amountText = &widgets::AddText(amount, "", 22, engine::TextAnchor::MiddleLeft);
    });
    object.SetActive(false);
    return panel;
}

} // namespace

MapController& BuildMapView(GameObject& parent)
{
    auto& object = GameObject::Create("Map", &parent);
    // Switched off before anything is hung under it, so the tree is not active in the scene while
    // it is half wired.
    object.SetActive(false);
    MapController& map = object.AddComponent<MapController>();
    auto& camera = scene::BuildCameraRig<MapCameraController>(object, "MapCamera");
    camera.GetTransform().SetPosition({0, RIG_HEIGHT, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    camera.camera->SetBackgroundColor({0.16f, 0.38f, 0.62f, 1});
    // The ground lies 13 below the rig. The far plane leaves room for a slanted view: 60 degrees
    // off the vertical, the ground would be 13 / cos 60 = 26 away.
    camera.camera->SetFarClipPlane(40);
    camera.map = &map;
    map.camera = &camera;

    // Taps, drags and wheel turns on the map and on everything lying on it reach the camera's rig.
    auto& surface = GameObject::Create("TouchSurface", &object);
    // Just under the ground, so that a ray meets what lies on it first.
    surface.AddComponent<engine::PlaneCollider>(Vector2{40, 40}, Vector3{0, -0.01f, 0});
    surface.AddComponent<town::PointerRelay>().target = &camera.GetGameObject();
    camera.surface = &surface;

    // One white material shared by all regions and sectors. A colour set on the material itself
    // would change every piece at once, so tinting a single one has to go through its own
    // renderer.
    auto ground = Flat("MapGround", engine::Color::WHITE);
    auto& canvas = GameObject::Create("MapUI", &object);
    canvas.AddComponent<engine::RectTransform>();
    // Under the HUD and the windows, over the map.
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(-50);
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1280, 720});

    // The special cells are skipped here and built one by one below, since each needs its own
    // controller type.
    for (const MapLayout::Cell& cell : MapLayout::Cells()) {
        if (cell.kind != MapLayout::Kind::Numbered)
            continue;
        RegionParts parts = BuildRegion(surface, "Region" + std::to_string(cell.number), cell, "region", "sector", SECTORS_PER_REGION, ground);
        auto& region = parts.object->AddComponent<RegionController>();
        // Has to come before BuildOutpostIcon, which reads the number.
        region.regionID = cell.number;
        region.region = parts.region;
        region.sectors = std::move(parts.sectors);
        region.SetDisplayMode(RegionDisplayMode::DEFAULT);
        region.outpostIcon = &BuildOutpostIcon(canvas, region, camera.camera.Get());
        map.regions.emplace_back(&region);
    }

    RegionParts war = BuildRegion(surface, "GroupWarRegion", MapLayout::Of(MapLayout::Kind::GroupWar), "groupWarRegion", "groupWarSector",
                                  SECTORS_PER_REGION, ground);
    auto& groupWar = war.object->AddComponent<GroupWarRegionController>();
    groupWar.region = war.region;
    groupWar.sectors = std::move(war.sectors);
    // The position is relative to the region's object, so x = 0 and z = 0 put the emblem right
    // over the seed.
    Emblem(*war.object, "Emblem", "icon_group", {0, ICON_Y, 0}, 0.42f);
    map.groupWarRegion = &groupWar;

    // With a sector count of 0 the sector tag is never used, hence the empty string here and for
    // the two regions below.
    RegionParts fair = BuildRegion(surface, "HappeningRegion", MapLayout::Of(MapLayout::Kind::Happening), "happeningRegion", "", 0, ground);
    auto& happening = fair.object->AddComponent<HappeningRegionController>();
    happening.region = fair.region;
    BuildHappeningIcon(canvas, happening, camera.camera.Get());
    map.happeningRegion = &happening;

    RegionParts ladder = BuildRegion(surface, "ChallengeRegion", MapLayout::Of(MapLayout::Kind::Challenge), "challengeRegion", "", 0, ground);
    auto& challenge = ladder.object->AddComponent<ChallengeRegionController>();
    challenge.region = ladder.region;
    Emblem(*ladder.object, "Emblem", "icon_trophy", {0, ICON_Y, 0}, 0.42f);
    // While this region is off its cell is bare: nothing is drawn there, and a tap falls through
    // to the touch plane.
    ladder.object->SetActive(false);
    map.challengeRegion = &challenge;

    RegionParts home = BuildRegion(surface, "UserRegion", MapLayout::Of(MapLayout::Kind::User), "userRegion", "", 0, ground);
    auto& user = home.object->AddComponent<UserRegionController>();
    user.region = home.region;
    Emblem(*home.object, "Emblem", "icon_town", {0, ICON_Y, 0}, 0.5f);
    map.userRegion = &user;

    // One path and one road to every region that can be an outpost, named by its number.
    auto road = Flat("Road", {0.93f, 0.86f, 0.62f, 1});
    auto& paths = GameObject::Create("TransportPaths", &surface);
    auto& roads = GameObject::Create("TransportRoads", &surface);
    auto& icons = GameObject::Create("TransportIcons", &surface);
    // Numbers start at 1 but the lists at 0: the path and the road of region `number` are both at
    // index number - 1, as each pass adds one entry to either list.
    for (int number = 1; number <= models::Map::ITERATIONS_PER_MAP; ++number) {
        auto& path = GameObject::Create(std::to_string(number), &paths);
        auto& tween = path.AddComponent<core::vTween>();
        tween.controlPoints = MapLayout::PathPoints(number, ICON_Y);
        map.transportPaths.emplace_back(&tween);

        std::vector<Vector3> samples;
        // The upper bound is included: 49 samples make 48 stretches, from 0 / 48 = 0 at the path's
        // start over 24 / 48 = 0.5 to 48 / 48 = 1 at its end. Without the cast the division would
        // be whole-numbered and give 0 until the last sample.
        for (int k = 0; k <= 48; ++k)
            samples.push_back(tween.PointAt(static_cast<float>(k) / 48));
        auto& strip = GameObject::Create(std::to_string(number), &roads);
        // The samples come from the region's own path, so the road follows its curve, but is laid
        // at ROAD_Y instead of the samples' height.
        auto mesh = MapLayout::Strip(samples, 0.08f, ROAD_Y);
        strip.AddComponent<engine::MeshFilter>(mesh);
        strip.AddComponent<engine::MeshRenderer>(road);
        strip.SetActive(false);
        map.transportPathDisplay.emplace_back(&strip);
    }
    for (const char* ware : WARES) {
        auto& icon = GameObject::Create(ware, &icons);
        icon.SetTag(TransportIcon::TAG);
        icon.GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
        auto& renderer = icon.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get(std::string("transport_") + ware));
        renderer.SetBillboard(engine::BillboardMode::FaceCamera);
        // The radius is in the icon's own units. At the scale of 0.55 set above, the area that
        // takes taps reaches 0.5 * 0.55 = 0.275 on the map.
        icon.AddComponent<engine::SphereCollider>(0.5f);
        auto& transport = icon.AddComponent<TransportIcon>();
        transport.type = ware;
        transport.icon = &renderer;
        // The same sprite that the renderer starts with; the other two states add a suffix to its
        // name.
        transport.transporting = engine::SpriteLibrary::Get(std::string("transport_") + ware);
        transport.returning = engine::SpriteLibrary::Get(std::string("transport_") + ware + "_return");
        transport.blocked = engine::SpriteLibrary::Get(std::string("transport_") + ware + "_blocked");
        icon.SetActive(false);
        map.transportIcons.emplace_back(&transport);
    }

    map.regionMarker = &BuildRegionMarker(canvas);
    map.sectorDetails = &BuildLootPanel(canvas);
    return map;
}

} // namespace vorlApp::map
