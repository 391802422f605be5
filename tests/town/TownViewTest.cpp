/*
 * Runs the town view headless over the fixture's models and checks what a player would see and
 * what a tap causes. Most tests go through Build, which puts the view into the scene, and then
 * ApplyWorld, which gives it the models. A visit or the intro then takes the view away from the
 * own town until it is ended, while the models may go on changing underneath. Effects are read
 * from the scene objects after a model change or a frame, and from two recorded event streams, UI
 * requests and opened building menus.
 */
#include "support/WorldFixture.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Random.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfileable.h"
#include "town/BuildingController.h"
#include "town/BuildingMenu.h"
#include "town/DecorationController.h"
#include "town/DecorationWaresIcon.h"
#include "town/GroupPatch.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownUi.h"
#include "town/TownViewBuilder.h"
#include "town/ScreenAnchor.h"
#include "town/WaresIcon.h"
#include "engine/ui/RectTransform.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/ResourceHolder.h"
#include "ui/UiController.h"
#include "ui/UiRootBuilder.h"
#include "ui/ResourceHolderBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace worldtest {
namespace {

using engine::GameObject;
using vorlApp::town::BuildingController;
using vorlApp::town::TownCameraController;
using vorlApp::town::TownController;

// Scales byte channels to the engine's 0 to 1 range with full opacity, so 135 becomes about 0.529.
engine::Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

// The tolerance of 0.001 is smaller than one byte step (1/255, about 0.004), so a colour that is
// off by a single step fails. Alpha is not compared.
void ExpectColor(engine::Color actual, engine::Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

// The town view as the scene root builds it, initialised and enabled over the fixture world.
class TownViewTest : public WorldTest {
protected:
    // Subscribing in the constructor means the recording runs before a test builds the town. Tests
    // that care only about later events clear the lists first.
    TownViewTest()
    {
        _requests = vorlApp::town::TownUi::Requested.Subscribe([this](const std::string& request) { ui.push_back(request); });
        _menus = vorlApp::town::BuildingMenu::Opened.Subscribe([this](const std::string& type) { menus.push_back(type); });
    }

    // The resource holder has to exist before the view: the group patch stays hidden until the
    // sprite registry has loaded. Init follows the building of the whole view, and one frame
    // passes before a test looks at it. The models are not applied here, so a test can pass its
    // own edits to ApplyWorld.
    TownController& Build()
    {
        scene::ui::BuildResourceHolder();
        auto& root = GameObject::Create("Root");
        TownController& view = vorlApp::town::BuildTownView(root);
        view.Init();
        Frames(1);
        return view;
    }

    // The town and the HUD over the fixture world, and the main building's level label.
    struct WithHud {
        // All references into the live scene, which a test unpacks with a structured binding. The
        // label is the parent object of the level text, the one switched off when a HUD button
        // covers it, while Label() looks at the text's own object.
        TownController& town;
        GameObject& hud;
        BuildingController& main;
        GameObject& label;
    };
    // The models come before the HUD, and two frames pass with both in place so that labels and
    // buttons have positions to compare.
    WithHud BuildWithHud()
    {
        TownController& town = Build();
        ApplyWorld();
        GameObject& hud = scene::ui::BuildUiRoot().hud.GetGameObject();
        Frames(2);
        BuildingController& main = BuildingOf(town, "main");
        return {town, hud, main, main.infoText->GetTransform().Parent()->GetGameObject()};
    }

    // Throws instead of returning null, so a missing type ends the test with its name rather than
    // with a null access in a later check.
    BuildingController& BuildingOf(TownController& town, const std::string& type)
    {
        BuildingController* building = town.Building(type);
        if (!building)
            throw std::runtime_error("no building " + type);
        return *building;
    }

    // "(hidden)" keeps a switched-off text apart from one that is shown but empty. The lawyer at
    // level 0 is the second case and gives "".
    static std::string Label(BuildingController& building)
    {
        return building.infoText->GetGameObject().ActiveSelf() ? std::string(building.infoText->GetText()) : "(hidden)";
    }

    // The object a tap on the building's built form hits.
    static GameObject& BuiltModel(BuildingController& building) { return building.built->GetChild(0); }

    // Declared ahead of the subscriptions because members are destroyed in reverse order: the
    // callbacks that write to these lists go first.
    std::vector<std::string> ui;
    std::vector<std::string> menus;

private:
    engine::Subscription _requests;
    engine::Subscription _menus;
};

// Looks each catalogue type up in the town, then compares the sizes, so that a building on the
// list beyond the catalogue is noticed as well.
TEST_F(TownViewTest, TheTownHasABuildingForEveryCatalogueTypeShownFromTheModels)
{
    TownController& town = Build();
    ApplyWorld();
    auto con = Models::con();
    for (const auto& [type, entry] : con->buildings)
        EXPECT_NE(town.Building(type), nullptr) << type;
    EXPECT_EQ(town.buildingList.size(), con->buildings.size());

    struct Case {
        const char* type;
        bool built;
        std::string label;
    };
    // Levels 3, 1 and 0, and the running upgrade of the pizza (started long ago, ends years on).
    const Case cases[] = {{"main", true, "3"}, {"defense", true, "1"}, {"lawyer", false, ""}};
    // Built form and ruin exclude each other: level 0 shows the ruin with an empty label, levels 1
    // and 3 show the building with the number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BuildingController& building = BuildingOf(town, c.type);
        EXPECT_EQ(building.built->ActiveSelf(), c.built);
        EXPECT_EQ(building.ruin->ActiveSelf(), !c.built);
        EXPECT_EQ(Label(building), c.label);
    }
    // A running upgrade does not turn the building back into a ruin; the built form stays and the
    // upgrade icon is added to it.
    BuildingController& pizza = BuildingOf(town, "pizza");
    EXPECT_TRUE(pizza.built->ActiveSelf());
    EXPECT_TRUE(pizza.upgradingIcon->ActiveSelf());
    EXPECT_TRUE(pizza.RunningUpgrade().has_value());
}

// Makes the profile of a visited player. An empty image leaves out the group altogether, which is
// a different case from a group whose image cannot be read. Types missing from the list stand as
// ruins in the visited town, and a test that wants decorations sets them afterwards.
std::shared_ptr<vorlApp::models::profiles::UserProfileable> Visited(const std::string& groupImage, std::vector<std::string> built)
{
    auto profile = std::make_shared<vorlApp::models::profiles::UserProfileable>();
    profile->SetName("Neighbour");
    if (!groupImage.empty()) {
        auto group = std::make_shared<vorlApp::models::profiles::GroupProfile>();
        group->SetImage(groupImage);
        profile->SetGroup(group);
    }
    profile->SetBuiltBuildings(std::move(built));
    profile->SetTownDecorations({});
    return profile;
}

// The taps share their screen positions and differ in the object passed along, so it is the object
// that decides between building, event window and empty ground.
TEST_F(TownViewTest, TapsRouteByTheTagOfTheTappedObject)
{
    TownController& town = Build();
    ApplyWorld();
    BuildingController& main = BuildingOf(town, "main");
    BuildingController& gym = BuildingOf(town, "gym");

    // Two buildings in a row: both menus are reported in tap order, but the selection moves, so
    // only the second stays selected and tinted.
    town.ProcessTouch({100, 100}, &BuiltModel(gym));
    town.ProcessTouch({100, 100}, &BuiltModel(main));
    EXPECT_EQ(menus, (std::vector<std::string>{"gym", "main"}));
    EXPECT_TRUE(main.IsSelected());
    EXPECT_FALSE(gym.IsSelected());
    ExpectColor(main.CurrentTint(), Rgb(135, 135, 135));

    // The tag itself becomes the window name in the request. Opening such a window leaves the
    // building selection alone.
    auto& special = GameObject::Create("Event");
    special.SetTag("halloweenEvent");
    town.ProcessTouch({1, 1}, &special);
    EXPECT_EQ(ui.back(), "show window halloweenEvent");
    EXPECT_TRUE(main.IsSelected());

    ui.clear();
    // Tapping the ground surface drops the selection and asks for two things in this order: the
    // building menu first, then the window.
    town.ProcessTouch({1, 1}, town.cameraController->surface);
    EXPECT_FALSE(main.IsSelected());
    EXPECT_EQ(ui, (std::vector<std::string>{"hide building menu", "hide window"}));
    ui.clear();
    // A tap that hits nothing counts as a tap on the ground. Both requests go out again although
    // no building is selected any more.
    town.ProcessTouch({1, 1}, nullptr);
    EXPECT_EQ(ui.size(), 2u);

    // A visit, like the intro, takes no taps.
    town.VisitTown(Visited("", {}));
    // Emptied after the visit has begun, so that just the two following taps are judged.
    menus.clear();
    ui.clear();
    town.ProcessTouch({1, 1}, &BuiltModel(main));
    town.ProcessTouch({1, 1}, nullptr);
    EXPECT_TRUE(menus.empty());
    EXPECT_TRUE(ui.empty());
    EXPECT_FALSE(main.IsSelected());
}

// Walks through own town, visit and return. The chosen buildings differ between the two towns in
// both directions: the lawyer is a ruin at home and built at the neighbour's, the gym is the
// reverse, so a building left over from either town shows up.
TEST_F(TownViewTest, AVisitShowsTheVisitedTownAndItsEndRestoresTheOwnOneFromTheModels)
{
    TownController& town = Build();
    ApplyWorld();
    ExpectColor(town.GroupColor(), Rgb(43, 123, 73));
    ASSERT_TRUE(town.groupPatch->GetGameObject().ActiveSelf());

    // In "2.5.1" the second number picks the middle picture, hence "logoGroupMiddle/5" below.
    town.VisitTown(Visited("2.5.1", {"main", "lawyer"}));
    EXPECT_TRUE(town.InVisitMode());
    ExpectColor(town.GroupColor(), Rgb(210, 74, 74));
    EXPECT_TRUE(town.groupPatch->GetGameObject().ActiveSelf());
    EXPECT_EQ(town.groupPatch->middle->GetSprite()->name, "logoGroupMiddle/5");
    EXPECT_TRUE(BuildingOf(town, "lawyer").built->ActiveSelf());
    EXPECT_FALSE(BuildingOf(town, "gym").built->ActiveSelf());
    EXPECT_FALSE(BuildingOf(town, "pizza").upgradingIcon->ActiveSelf());
    // The index has to be non-negative before it can serve as a position in the culling mask. The
    // layer leaves the camera's mask for the visit and returns with the own town.
    const auto layer = engine::LayerMask::NameToLayer("ignoreDuringVisit");
    ASSERT_GE(layer, 0);
    EXPECT_FALSE(engine::LayerMask::Contains(town.cameraController->camera->CullingMask(), layer));

    // The own town's models change meanwhile: not shown until the visit ends.
    Replace<vorlApp::models::Town>("town", [](engine::Json& json) { json["buildings"]["gym"]["level"] = 4; });
    EXPECT_FALSE(BuildingOf(town, "gym").built->ActiveSelf());

    town.ResetTownVisit();
    EXPECT_FALSE(town.InVisitMode());
    // The level set during the visit appears without another model change, so ending the visit
    // reads the current models and does not bring back a picture saved at its start.
    EXPECT_EQ(Label(BuildingOf(town, "gym")), "4");
    EXPECT_FALSE(BuildingOf(town, "lawyer").built->ActiveSelf());
    EXPECT_TRUE(BuildingOf(town, "pizza").upgradingIcon->ActiveSelf());
    ExpectColor(town.GroupColor(), Rgb(43, 123, 73));
    EXPECT_TRUE(engine::LayerMask::Contains(town.cameraController->camera->CullingMask(), layer));
    // The owner plate and the profile page read the visited owner after the visit too.
    EXPECT_EQ(town.Owner()->name(), "Neighbour");
}

// The own town's wares, transport and decoration icons the camera would draw, and those that are
// active at all, by their building or decoration.
struct OwnIcons {
    std::vector<std::string> drawn;
    std::vector<std::string> active;
};

// Collects the icons in two ways, because an icon can be switched on and still not be seen. The
// camera mask is read at each call, so call this again after every step that may change it. The
// names are sorted, which lets tests compare whole lists regardless of the order in the town.
OwnIcons IconsOf(TownController& town)
{
    OwnIcons icons;
    const auto mask = town.cameraController->camera->CullingMask();
    auto look = [&](const GameObject& icon, const std::string& owner) {
        if (icon.ActiveSelf())
            icons.active.push_back(owner);
        // Drawn needs both an active chain of parents and a layer the camera includes. Being
        // switched on itself is not enough.
        if (icon.ActiveInHierarchy() && engine::LayerMask::Contains(mask, icon.Layer()))
            icons.drawn.push_back(owner);
    };
    for (BuildingController* building : town.buildingList)
        if (building->waresIcon)
            look(building->waresIcon->GetGameObject(), building->GetGameObject().Tag());
    for (vorlApp::town::DecorationController* decoration : town.townDecorations)
        if (decoration->waresIcon)
            look(decoration->waresIcon->GetGameObject(), "decoration " + std::to_string(decoration->decorationID));
    std::sort(icons.drawn.begin(), icons.drawn.end());
    std::sort(icons.active.begin(), icons.active.end());
    return icons;
}

// Checks the icons before, during and after a visit. During the visit it is not enough that the
// camera leaves them out: they must be switched off themselves, so the active list has to be empty
// too.
TEST_F(TownViewTest, TheOwnTownsIconsNeverShowOverAVisitedTownAndComeBackWithIt)
{
    TownController& town = Build();
    // Money waits at the pizzeria, the butcher and the fountain (decoration 1), beer in its depot;
    // the schnaps transport unloads.
    ApplyWorld({}, {}, {}, [](engine::Json& map) { map["transports"]["schnaps"]["status"] = "unloading"; });
    // In sorted order, as IconsOf returns them. An ASSERT, since an empty list during the visit
    // proves nothing unless these icons were there before.
    const std::vector<std::string> own{"beerDepot", "butcher", "decoration 1", "pizza", "schnaps"};
    ASSERT_EQ(IconsOf(town).drawn, own);

    // The visited player owns the fountain too: it stands in the visited town, without the own
    // town's money over it.
    auto neighbour = Visited("", {"main", "pizza", "butcher", "schnaps"});
    neighbour->SetTownDecorations({1});
    town.VisitTown(neighbour);
    // The fountain itself has to stand; otherwise its icon would be missing merely because its
    // parent is off.
    ASSERT_TRUE(town.townDecorations.front()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(IconsOf(town).drawn.empty());
    EXPECT_TRUE(IconsOf(town).active.empty());

    // What the own town's models bring meanwhile waits for the visit's end: the beer transport
    // unloads too.
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) {
        // Both transports are written out, so the new map does not rely on the edit made when the
        // world was applied.
        map["transports"]["schnaps"]["status"] = "unloading";
        map["transports"]["beer"]["status"] = "unloading";
    });
    Replace<vorlApp::models::Wares>("wares", [](engine::Json& wares) { wares["buildings"]["pizza"]["wares"] = 200; });
    EXPECT_TRUE(IconsOf(town).active.empty());

    town.ResetTownVisit();
    // One list shows both halves: the five earlier icons are back, and the beer transport that
    // began unloading during the visit has joined them.
    EXPECT_EQ(IconsOf(town).drawn, (std::vector<std::string>{"beer", "beerDepot", "butcher", "decoration 1", "pizza", "schnaps"}));
}

// Builds the view by hand instead of with Build, because here the resource holder must come after
// the town and after the request for a group.
TEST_F(TownViewTest, TheGroupPatchTakesItsPicturesOnceTheSpriteRegistryHasLoaded)
{
    auto& root = GameObject::Create("Root");
    TownController& town = vorlApp::town::BuildTownView(root);
    town.Init();
    Frames(1);
    vorlApp::models::profiles::GroupProfile group;
    group.SetImage("2.5.1");
    town.ShowAsGroupTown(group);
    EXPECT_FALSE(town.groupPatch->GetGameObject().ActiveSelf()) << "no pictures yet";
    // Building the holder is enough: the patch appears with no second ShowAsGroupTown and no frame
    // in between, so the group asked for earlier was remembered. The third number of "2.5.1" picks
    // the foreground, here 1.
    auto& registry = scene::ui::BuildResourceHolder();
    EXPECT_TRUE(town.groupPatch->GetGameObject().ActiveSelf());
    EXPECT_EQ(town.groupPatch->foreground->GetSprite()->name, "logoGroupForeground/1");

    // A group left before the registry loads leaves no patch behind.
    registry.GetGameObject().SetActive(false);
    // The neutral town must also forget the group still waiting for pictures, or switching the
    // registry on again would bring the patch back.
    town.ShowAsGroupTown(group);
    town.ShowAsNeutralTown();
    registry.GetGameObject().SetActive(true);
    EXPECT_FALSE(town.groupPatch->GetGameObject().ActiveSelf());
}

// Moves one building's label across the edge of a HUD button and checks at each place whether it
// is left out.
TEST_F(TownViewTest, ALevelLabelThatAHudButtonWouldCoverIsLeftOutWhileTheHudShows)
{
    auto [town, hud, main, label] = BuildWithHud();
    ASSERT_TRUE(label.ActiveSelf());
    ASSERT_EQ(Label(main), "3");

    // The building's label group moved so that its label lands on the units button.
    const engine::Rect button = hud.GetTransform().Find("MainHUD/MiddleLeft/Button_units")->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    // The depth of the label group is kept for the way back from screen to world, so the move is
    // sideways only and the point projects to where it was aimed.
    engine::Camera& camera = *town.cameraController->camera.Get();
    const float depth = camera.WorldToScreenPoint(main.ui->Position()).z;
    // Places the group so that its label, not its anchor point, lands on the given spot: for y 300
    // the point goes to 334. The frame afterwards is needed for the visibility to be worked out
    // again.
    const auto labelAt = [&](engine::Vector2 screen) {
        main.ui->SetPosition(camera.ScreenToWorldPoint({screen.x, screen.y + 34, depth}));
        Frames(1);
        return label.ActiveSelf();
    };
    EXPECT_FALSE(labelAt(button.Center()));
    // Ten pixels past the right edge the label's centre is free but its side still overlaps, and
    // at forty it is clear. The test therefore compares the label's extent with the button, not
    // just its centre.
    EXPECT_FALSE(labelAt({button.XMax() + 10, button.Center().y})) << "half under the button";
    EXPECT_TRUE(labelAt({button.XMax() + 40, button.Center().y})) << "clear of it";
    scene::ui::UiController::ShowAll(false);
    EXPECT_TRUE(labelAt(button.Center())) << "nothing covers it with the HUD hidden";
}

// A label kept where it was while nothing moved follows the camera, the screen and the HUD's
// buttons on the next frame.
TEST_F(TownViewTest, AKeptLevelLabelFollowsTheCameraTheScreenAndTheHudOnTheNextFrame)
{
    // Changes one thing at a time, the button, the camera position, the field of view and the
    // screen size, and lets a frame pass after each. A label that was recomputed only when its
    // building moved would keep a stale place or visibility here.
    auto [town, hud, main, label] = BuildWithHud();
    const engine::Transform& holder = *label.GetTransform().Parent();
    const auto& anchor = *holder.GetGameObject().GetComponent<vorlApp::town::ScreenAnchor>();
    engine::Camera& camera = *town.cameraController->camera.Get();
    // Works out the expected place afresh from the current camera: the projected point of the
    // building plus the anchor's offset. It measures the holder, which keeps its place even while
    // the label inside is switched off.
    const auto placedRight = [&] {
        const engine::Vector3 screen = camera.WorldToScreenPoint(main.ui->Position());
        const engine::Vector3 at = holder.Position();
        EXPECT_NEAR(at.x, screen.x + anchor.offset.x, 1e-3f);
        EXPECT_NEAR(at.y, screen.y + anchor.offset.y, 1e-3f);
    };
    ASSERT_TRUE(label.ActiveSelf());
    placedRight();

    // A HUD button moved over the label hides it, and moved away shows it again.
    auto& button = *hud.GetTransform().Find("MainHUD/MiddleLeft/Button_units")->GetGameObject().GetComponent<engine::RectTransform>();
    // A copy taken before the move, so the button can be put back exactly.
    const engine::Vector3 home = button.Position();
    // The HUD's own layout settles in the frames after it is built: then the button's move is the
    // only change.
    Frames(1);
    // Only x and y go to the label; the button keeps its own z.
    button.SetPosition({holder.Position().x, holder.Position().y, home.z});
    Frames(1);
    EXPECT_FALSE(label.ActiveSelf()) << "under the moved button";
    button.SetPosition(home);
    Frames(1);
    EXPECT_TRUE(label.ActiveSelf()) << "the button moved back";

    camera.GetTransform().SetLocalPosition(camera.GetTransform().LocalPosition() + engine::Vector3{0.5f, 0, 0});
    Frames(1);
    placedRight();
    camera.SetFieldOfView(camera.FieldOfView() + 4);
    Frames(1);
    placedRight();
    engine::Screen::SetSize(1000, 700);
    Frames(1);
    placedRight();
    // Returning to the default is a second resize to follow, and it leaves the static screen size
    // at its default when the test ends.
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    Frames(1);
    placedRight();
}

// Images that give no logo must not stop a visit halfway: the town turns neutral grey, the patch
// stays off and the buildings still follow the profile. The list covers text without numbers, two
// parts, four parts, three numbers with no matching logo, and no group.
TEST_F(TownViewTest, AVisitToATownWithoutAColouredLogoOrAFullProfileStillCompletes)
{
    TownController& town = Build();
    ApplyWorld();
    for (const char* image : {"x", "2.5", "9.1.1", "2.5.1.4", ""}) {
        SCOPED_TRACE(image);
        town.VisitTown(Visited(image, {"main"}));
        ExpectColor(town.GroupColor(), Rgb(196, 196, 196));
        EXPECT_FALSE(town.groupPatch->GetGameObject().ActiveSelf());
        EXPECT_TRUE(BuildingOf(town, "main").built->ActiveSelf());
        EXPECT_FALSE(BuildingOf(town, "gym").built->ActiveSelf());
        town.ResetTownVisit();
    }
    // "9.1.1" has the right shape and still yields no logo, so its image is named in the log.
    EXPECT_TRUE(log.Contains("group image \"9.1.1\""));

    // A computer opponent cannot be visited in full: its town stands complete, neutral.
    town.VisitTown(std::make_shared<vorlApp::models::profiles::NpcProfile>());
    // The lawyer is a ruin in the own town, so seeing it built shows that the complete town is
    // being displayed and not the player's.
    EXPECT_TRUE(town.InVisitMode());
    EXPECT_TRUE(BuildingOf(town, "lawyer").built->ActiveSelf());
    ExpectColor(town.GroupColor(), Rgb(196, 196, 196));
    town.ResetTownVisit();

    // The visit before it was ended, so the last check shows that a null profile is refused
    // without switching visit mode on.
    EXPECT_THROW(town.VisitTown(nullptr), vorlApp::ArgumentNullException);
    EXPECT_FALSE(town.InVisitMode());
}

// The wall gets wares but has no icon to show them. That failure ends in the log, and the pizzeria
// in the same update still gets its icon.
TEST_F(TownViewTest, ABuildingThatFailsAModelChangeIsLoggedAndTheOthersStillFollow)
{
    TownController& town = Build();
    // The wares list a building without icon: the wall's.
    ApplyWorld({}, {}, [](engine::Json& json) {
        json["buildings"]["wall"] = {{"wares", 500}, {"maxWares", 1000}};
        json["buildings"]["pizza"] = {{"wares", 500}, {"maxWares", 1000}};
    });
    EXPECT_TRUE(log.Contains("buildingType = wall doesn't have a waresIcon"));
    EXPECT_TRUE(BuildingOf(town, "pizza").waresIcon->GetGameObject().ActiveSelf());
    // A later subscriber of the same notification still hears it.
    bool heard = false;
    // Nothing changes between subscribing and the check, so the listener is called during
    // AddListener itself.
    auto later = Models::AddListener(Models::Types::wares, [&heard] { heard = true; });
    EXPECT_TRUE(heard);
}

// Counts frames of 0.1 s for four rounds of flight and absence. The birds must return to the same
// starting point each time, so one round does not shift the next.
TEST_F(TownViewTest, TheBirdsCrossTheSkyAndComeBackAfterFifteenToFiftyNineSeconds)
{
    TownController& town = Build();
    ASSERT_TRUE(town.birds->ActiveSelf());
    EXPECT_NEAR(town.birds->GetTransform().Position().x, TownController::birdStart.x, 0.1f);
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the random absences repeatable while still trying several of them.
        engine::Random::InitState(seed);
        // 26 units at 0.8 a second: 32.5 s, then hidden for 15 to 59 whole seconds.
        int flying = 0;
        // The limit of 400 frames, like that of 700 below, ends the loop if the birds never change
        // state, so the checks fail instead of the test hanging.
        while (town.birds->ActiveSelf() && flying < 400) {
            Frames(1);
            ++flying;
        }
        // 32.5 s are 325 frames, and the tolerance admits 323 to 327. That leaves room for the
        // frame which Build has already used up of the first flight.
        EXPECT_NEAR(flying * 0.1, 32.5, 0.25);
        int away = 0;
        while (!town.birds->ActiveSelf() && away < 700) {
            Frames(1);
            ++away;
        }
        EXPECT_GE(away * 0.1, 15 - 0.15);
        EXPECT_LE(away * 0.1, 59 + 0.15);
        EXPECT_NEAR(town.birds->GetTransform().Position().x, TownController::birdStart.x, 0.1f);
    }
}

// Start and end can each be reported from two sides, by PrepareForIntro and by the flight's own
// events. Calling both for each must still announce each moment once.
TEST_F(TownViewTest, TheIntroHidesTheTownsInputAndAnnouncesItsStartAndEndOnce)
{
    TownController& town = Build();
    ApplyWorld();
    std::vector<std::string> moments;
    auto started = TownCameraController::IntroStarted.Subscribe([&moments] { moments.push_back("start"); });
    auto ended = TownCameraController::IntroEnded.Subscribe([&moments] { moments.push_back("end"); });

    town.PrepareForIntro(true);
    // The intro shares visit mode with real visits, which is what blocks the taps. The tap surface
    // is switched off as well.
    EXPECT_TRUE(town.InVisitMode());
    EXPECT_FALSE(town.cameraController->surface->ActiveSelf());
    EXPECT_EQ(town.cameraController->CurrentState(), TownCameraController::STATE_INTRO_END);
    // The flight's own start event comes as well.
    town.cameraController->OnIntroStart();
    town.PrepareForIntro(false);
    town.cameraController->OnIntroEnd();
    EXPECT_EQ(moments, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(town.InVisitMode());
    EXPECT_TRUE(town.cameraController->surface->ActiveSelf());
    // The flight ended the intro: no second flight.
    town.PlayIntro();
    EXPECT_FALSE(town.cameraController->cameraAnimator->Enabled());
}

// Lets the flight run by itself rather than calling its events. After 30 frames (3 s) only the
// start has come, and by 65 frames (6.5 s) the end has too.
TEST_F(TownViewTest, TheIntroFlightEndsInTheIntrosEndPoseAndAnnouncesBothMoments)
{
    TownController& town = Build();
    ApplyWorld();
    std::vector<std::string> moments;
    auto started = TownCameraController::IntroStarted.Subscribe([&moments] { moments.push_back("start"); });
    auto ended = TownCameraController::IntroEnded.Subscribe([&moments] { moments.push_back("end"); });
    town.PrepareForIntro(true);
    town.PlayIntro();
    Frames(30);
    EXPECT_EQ(moments, (std::vector<std::string>{"start"}));
    Frames(35);
    EXPECT_EQ(moments, (std::vector<std::string>{"start", "end"}));
    const engine::Transform& view = town.cameraController->camera->GetTransform();
    // The distance between both positions is compared, so the camera must really arrive before the
    // animator is released.
    EXPECT_NEAR((view.LocalPosition() - TownCameraController::STATE_INTRO_END->position).Magnitude(), 0, 1e-3f);
    EXPECT_FALSE(town.cameraController->cameraAnimator->Enabled());
    // The flight has already announced the end, so leaving the intro adds no second one.
    town.PrepareForIntro(false);
    EXPECT_EQ(moments.size(), 2u);
}

} // namespace
} // namespace worldtest
