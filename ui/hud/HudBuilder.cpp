/*
 * Builds the HUD's object tree in code and wires the references its controllers work with.
 * HudBuilder::Build creates the root, then the main HUD with its corners, then the places of the
 * other HUDs. A corner builder creates a stretched rectangle with a controller, hangs counters or
 * buttons on it and hands the controller to MainHUD. Parts offered by feature folders are looked
 * up by name while building, so they have to be registered before. Order matters: the payment
 * offer needs the finished top left corner, and the flying wares find their counters by path at
 * the end.
 */
#include "ui/hud/HudBuilder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/DisableDuringIntro.h"
#include "ui/hud/InfoOverlay.h"
#include "ui/hud/InfoOverlayBuilder.h"
#include "ui/hud/IntroOverlay.h"
#include "ui/hud/badges/BadgeBuilder.h"
#include "ui/hud/badges/DefenseBubble.h"
#include "ui/hud/badges/GroupBubble.h"
#include "ui/hud/badges/MenuBubble.h"
#include "ui/hud/badges/QuestBubble.h"
#include "ui/hud/badges/TrainingBubble.h"
#include "ui/hud/MapToggle.h"
#include "ui/hud/NextlistToggler.h"
#include "ui/hud/badges/UnitBubble.h"
#include "ui/hud/MainHUD.h"
#include "ui/hud/ReviewPopup.h"
#include "ui/hud/MainHudBottomLeftController.h"
#include "ui/hud/MainHudBottomRightController.h"
#include "ui/hud/MainHudMiddleLeftController.h"
#include "ui/hud/MainHudTopLeftController.h"
#include "ui/hud/MainHudTopRightController.h"
#include "ui/hud/ResourceCounter.h"
#include "ui/hud/ResourceFlyer.h"
#include "ui/hud/TransferWaresAni.h"
#include "ui/hud/TownOwner.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using widgets::Place;

constexpr engine::Vector2 BUTTON_SIZE{80, 80};
// The distance between the same edges of two neighbouring counters: one counter's width plus a gap
// of 6.
constexpr float COUNTER_STEP = ResourceCounter::SIZE.x + 6;

// The object is returned so that callers can add to it: a badge, or DisableDuringIntro. The click
// handler lives on in the button, so what it captures by reference has to live as long as the
// button does; here that is a controller on the parent corner.
engine::GameObject& IconButton(std::string name, engine::GameObject& parent, const Place& place, std::string_view icon,
                               std::function<void()> onClick)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(object, icon).SetType(engine::Image::Type::Simple);
    object.AddComponent<engine::Button>().OnClick().AddListener(std::move(onClick));
    return object;
}

// For objects that already have their look, such as the counters, which only need to become
// clickable.
void OnTap(engine::GameObject& object, std::function<void()> onClick)
{
    object.AddComponent<engine::Button>().OnClick().AddListener(std::move(onClick));
}

// Counters along the top edge, from the corner inwards.
void BuildTopLeft(MainHUD& hud, engine::GameObject& parent)
{
    auto& corner = widgets::Rect("TopLeft", parent, Place::Stretch());
    // The click handlers below refer to the component itself, not to this local name, so they stay
    // usable after the function has returned.
    auto& controller = corner.AddComponent<MainHudTopLeftController>();
    ResourceCounter money = ResourceCounter::Build(corner, "Money", "icon_money", {0, 1}, {16, -16});
    // Energy is built without a flyer, so only the money and the coins hand one to the controller
    // below.
    ResourceCounter energy = ResourceCounter::Build(corner, "Energy", "icon_energy", {0, 1}, {16 + COUNTER_STEP, -16},
                                                    ResourceCounter::Flyer::Without);
    ResourceCounter coins = ResourceCounter::Build(corner, "Coins", "icon_coin", {0, 1}, {16 + 2 * COUNTER_STEP, -16});
    controller.money = &money.text;
    controller.energy = &energy.text;
    controller.coins = &coins.text;
    controller.moneyFlyer = money.flyer;
    controller.coinsFlyer = coins.flyer;
    OnTap(coins.container, [&controller] { controller.OnShowCoinShopClick(); });
    OnTap(money.container, [&controller] { controller.OnShowWindowClick("money"); });
    // BuildMain hangs the payment offer into this corner through hud.topLeft, so it has to be set
    // before that.
    hud.topLeft = &controller;
}

void BuildTopRight(MainHUD& hud, engine::GameObject& parent)
{
    auto& corner = widgets::Rect("TopRight", parent, Place::Stretch());
    auto& controller = corner.AddComponent<MainHudTopRightController>();
    // Pointers to members let one loop fill the text, flyer and container fields of each ware. A
    // further ware needs its fields in the controller and a row in the table.
    struct Fields {
        const char* type;
        engine::WeakRef<engine::Text> MainHudTopRightController::*text;
        engine::WeakRef<ResourceFlyer> MainHudTopRightController::*flyer;
        engine::WeakRef<engine::GameObject> MainHudTopRightController::*container;
    };
    // Right to left, so that whisky reads first.
    const Fields wares[] = {
        {"beer", &MainHudTopRightController::beer, &MainHudTopRightController::beerFlyer, &MainHudTopRightController::beerContainer},
        {"schnaps", &MainHudTopRightController::schnaps, &MainHudTopRightController::schnapsFlyer, &MainHudTopRightController::schnapsContainer},
        {"bubbly", &MainHudTopRightController::bubbly, &MainHudTopRightController::bubblyFlyer, &MainHudTopRightController::bubblyContainer},
        {"whisky", &MainHudTopRightController::whisky, &MainHudTopRightController::whiskyFlyer, &MainHudTopRightController::whiskyContainer},
    };
    // Counters are anchored to the right edge and step leftwards: beer sits at -16, schnaps one
    // COUNTER_STEP further left, and whisky, the last, at -16 - 3 * COUNTER_STEP.
    float x = -16;
    for (const Fields& ware : wares) {
        // The type also names the counter's object, its icon and the outpost page. The handler
        // below captures it by value because this string ends with the loop pass.
        const std::string type = ware.type;
        ResourceCounter counter = ResourceCounter::Build(corner, type, "icon_" + type, {1, 1}, {x, -16});
        controller.*ware.text = &counter.text;
        controller.*ware.flyer = counter.flyer;
        controller.*ware.container = &counter.container;
        OnTap(counter.container, [&controller, type] { controller.OnOpenOutpostPageClick(type); });
        x -= COUNTER_STEP;
    }
    hud.topRight = &controller;
}

void BuildMiddleLeft(MainHUD& hud, engine::GameObject& parent, HeadUpDisplayController& root)
{
    auto& corner = widgets::Rect("MiddleLeft", parent, Place::Stretch());
    auto& controller = corner.AddComponent<MainHudMiddleLeftController>();
    // The order of the rows is used twice: it stacks the buttons from top to bottom, and the
    // badges below pick their button by index. A row moved or inserted here means changing those
    // indices too.
    const std::pair<const char*, void (MainHudMiddleLeftController::*)()> buttons[] = {
        {"units", &MainHudMiddleLeftController::OnUnitsClick},
        {"defense", &MainHudMiddleLeftController::OnDefenseClick},
        {"group", &MainHudMiddleLeftController::OnGroupClick},
        {"quests", &MainHudMiddleLeftController::OnQuestsClick},
        {"training", &MainHudMiddleLeftController::OnTrainingClick},
    };
    // Five buttons centred on the middle of the left edge: with a step of 80 + 8 = 88 their
    // heights are 176, 88, 0, -88 and -176.
    float y = 2 * (BUTTON_SIZE.y + 8);
    std::vector<engine::GameObject*> objects;
    for (auto [name, click] : buttons) {
        objects.push_back(&IconButton(std::string("Button_") + name, corner, {{0, 0.5f}, {0, 0.5f}, BUTTON_SIZE, {56, y}},
                                      std::string("icon_") + name, [&controller, click] { (controller.*click)(); }));
        y -= BUTTON_SIZE.y + 8;
    }
    BadgeBuilder::Build<UnitBubble>(*objects[0]);
    BadgeBuilder::Build<DefenseBubble>(*objects[1]);
    // The group badge gets a fixed "!" as its caption, written once here.
    if (engine::Text* mark = BadgeBuilder::Build<GroupBubble>(*objects[2]).caption.Get())
        mark->SetText("!");
    BadgeBuilder::Build<QuestBubble>(*objects[3]);
    // Index 3 is the "quests" row; the root keeps this button for its own use.
    root.questButton = objects[3];
    BadgeBuilder::Build<TrainingBubble>(*objects[4]);
    hud.middleLeft = &controller;
}

void BuildBottomLeft(MainHUD& hud, engine::GameObject& parent)
{
    auto& corner = widgets::Rect("BottomLeft", parent, Place::Stretch());
    auto& controller = corner.AddComponent<MainHudBottomLeftController>();
    // Buttons stand 96 apart, 80 wide with a gap of 16: 160, 256 and 352 for the next list. The
    // slot at 64 belongs to the map toggle, which BuildMain adds.
    IconButton("BuildButton", corner, {{0, 0}, {0, 0}, BUTTON_SIZE, {160, 64}}, "icon_build",
               [&controller] { controller.OnShowBuildMenuClick(); });
    IconButton("RankingButton", corner, {{0, 0}, {0, 0}, BUTTON_SIZE, {256, 64}}, "icon_ranking",
               [&controller] { controller.OnShowWindowClick("ranking"); })
        .AddComponent<DisableDuringIntro>();
    NextlistToggler::Build(corner, {352, 64});
    hud.bottomLeft = &controller;
}

void BuildBottomRight(MainHUD& hud, engine::GameObject& parent, HeadUpDisplayController& root)
{
    auto& corner = widgets::Rect("BottomRight", parent, Place::Stretch());
    auto& controller = corner.AddComponent<MainHudBottomRightController>();
    // Mirrors the bottom left: anchored to the right corner, the buttons step by 96 to the left,
    // from -64 over -160 to -256.
    auto& menu = IconButton("MenuButton", corner, {{1, 0}, {1, 0}, BUTTON_SIZE, {-64, 64}}, "icon_settings",
                            [&controller] { controller.OnShowMainMenuClick(); });
    BadgeBuilder::Build<MenuBubble>(menu);
    IconButton("ShopButton", corner, {{1, 0}, {1, 0}, BUTTON_SIZE, {-160, 64}}, "icon_shop",
               [&controller] { controller.OnOpenShopClick(); })
        .AddComponent<DisableDuringIntro>();
    auto& pvp = IconButton("PvPButton", corner, {{1, 0}, {1, 0}, BUTTON_SIZE, {-256, 64}}, "icon_duel",
                           [&controller] { controller.OnOpenPvpClick(); });
    pvp.AddComponent<DisableDuringIntro>();
    // The root gets the button component, not the object, unlike the quest button.
    root.pvpButton = pvp.GetComponent<engine::Button>();
    hud.bottomRight = &controller;
}

// A place of a part the feature folders offer, with that part built into it when one is offered.
engine::GameObject& Part(const char* name, engine::GameObject& parent, HeadUpDisplayController& root)
{
    auto& part = widgets::Rect(name, parent, Place::Stretch());
    // Switched off before the builder runs, so that a place without a part stays hidden while a
    // part can still switch its own place on. The object is created in both cases, so the
    // references to it have a target.
    part.SetActive(false);
    if (const HudPartBuilder* build = HudPartRegistry().Find(name))
        (*build)(part, root);
    return part;
}

// Collected wares fly to the counters of the main HUD.
void BuildTransferWares(engine::GameObject& hud)
{
    auto& flyer = TransferWaresAni::Build(hud);
    auto target = [&hud](const char* path) {
        // The paths repeat the object names given in BuildTopLeft and BuildTopRight, capital
        // letters included. Each has to lead to an existing object, so renaming a counter or
        // corner means changing its path here.
        return hud.GetTransform().Find(std::string("MainHUD/") + path)->GetGameObject().GetComponent<engine::RectTransform>();
    };
    flyer.moneyTarget = target("TopLeft/Money");
    flyer.whiskyTarget = target("TopRight/whisky");
    flyer.bubblyTarget = target("TopRight/bubbly");
    flyer.schnapsTarget = target("TopRight/schnaps");
    flyer.beerTarget = target("TopRight/beer");
}

// Fills both sides: MainHUD gets what it shows and hides, the root gets the buttons and parts it
// addresses directly.
MainHUD& BuildMain(engine::GameObject& parent, HeadUpDisplayController& root)
{
    auto& object = widgets::Rect("MainHUD", parent, Place::Stretch());
    auto& hud = object.AddComponent<MainHUD>();
    BuildTopLeft(hud, object);
    // The payment offer's button, under the coins of its corner.
    Part("PaymentOffer", hud.topLeft->GetGameObject(), root);
    BuildTopRight(hud, object);
    BuildMiddleLeft(hud, object, root);
    BuildBottomLeft(hud, object);
    BuildBottomRight(hud, object, root);
    hud.buildingMenu = &Part("BuildingMenu", object, root);
    // Both hold the same place, so switching it through one is seen through the other.
    root.buildingMenu = hud.buildingMenu;
    // The scene root shows the group-war items inside while a war is announced or running.
    auto& countdown = widgets::Rect("GwCountdown", object, Place::Stretch());
    // Two levels for each group-war item: MainHUD holds the outer rectangle, the root the part
    // inside it. An item is visible only when both are active.
    auto& standings = widgets::Rect("GwStandings", object, Place::Stretch());
    hud.gwCountdown = &countdown;
    hud.gwStandings = &standings;
    // The town/map toggle shows with the main HUD.
    MapToggle& toggle = MapToggle::Build(object);
    root.mapButton = toggle.toMap;
    root.districtButton = toggle.toTown;
    root.groupWarCountdown = &Part("GroupWarCountdown", countdown, root);
    root.groupWarStandings = &Part("GroupWarStandings", standings, root);
    // The highlights ring the build button, the map toggle, the buttons at the left and the units'.
    constexpr engine::Vector2 RING{BUTTON_SIZE.x + 20, BUTTON_SIZE.y + 20};
    // The rings repeat the positions of their buttons, so a button that moves takes its ring's
    // numbers with it. A single ring is 100 by 100, 10 wider than the button on each side. The
    // left one is 5 * 88 + 12 = 452 high: five buttons cover 4 * 88 + 80 = 432, which again leaves
    // 10 above and below.
    hud.introOverlayBuild = &IntroOverlay::Build("IntroOverlayBuild", object, {0, 0}, RING, {160, 64});
    hud.introOverlayMap = &IntroOverlay::Build("IntroOverlayMap", object, {0, 0}, RING, {64, 64});
    hud.introOverlayLeft = &IntroOverlay::Build("IntroOverlayLeft", object, {0, 0.5f}, {RING.x, 5 * (BUTTON_SIZE.y + 8) + 12}, {56, 0});
    hud.introOverlayRecruit = &IntroOverlay::Build("IntroOverlayRecruit", object, {0, 0.5f}, RING, {56, 2 * (BUTTON_SIZE.y + 8)});
    // Comes after the corners, parts and rings are assigned, so the default view is applied to the
    // complete main HUD.
    hud.Show(MainHUD::DEFAULT_VIEW);
    root.main = &hud;
    return hud;
}

} // namespace

HeadUpDisplayController& HudBuilder::Build(engine::GameObject& canvas)
{
    auto& object = widgets::Rect("HUD", canvas, Place::Stretch());
    auto& root = object.AddComponent<HeadUpDisplayController>();
    // The result can be dropped because BuildMain has already stored it in root.main.
    BuildMain(object, root);
    root.battlePlay = &Part("BattlePlayHUD", object, root);
    root.battleStart = &Part("BattleStartHUD", object, root);
    root.battleDefence = &Part("BattleDefenseHUD", object, root);
    root.map = &Part("MapHUD", object, root);
    root.exitTown = &Part("ExitTownHUD", object, root);
    // The town owner is built into this place directly, whether or not a part is registered for
    // it.
    TownOwner::Build(*root.exitTown.Get());
    root.introUi = &Part("IntroHUD", object, root);
    root.infoOverlay = &BuildInfoOverlay(object).GetGameObject();
    // The root gets the function that creates the popup, so none is created here.
    root.reviewPopupTemplate = &ReviewPopup::Create;
    // Has to follow BuildMain, whose counters it looks up by path.
    BuildTransferWares(object);
    return root;
}

} // namespace scene::ui
