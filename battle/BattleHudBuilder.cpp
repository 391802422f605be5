/*
 * Builds the battle's two HUD parts, setup and playback, as widget trees under the place handed
 * in. Both builds run in the same order: a stretched root is made inactive, gets its hud
 * component, the widgets are created and stored in that component's fields, the clicks are bound,
 * and only then is the root switched on. What a click does is decided in the hud component; here
 * it is only wired.
 */
#include "battle/BattleHudBuilder.h"

#include "battle/BattlePartyOverlayController.h"
#include "battle/BattlePlayHud.h"
#include "battle/BattleStartHud.h"
#include "battle/BattleWidgets.h"
#include "battle/BoosterController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Widgets.h"

namespace battle {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Vector2 PANEL{330, 150};

// Hangs from the middle of the parent's top edge, 12 below it. No click is bound here, so each
// caller adds its own listener.
engine::Button& CloseButton(engine::GameObject& parent)
{
    auto& object = widgets::Rect("CloseButton", parent, {{0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -12}, {0.5f, 1}});
    widgets::AddImage(object, "close").SetType(engine::Image::Type::Simple);
    return object.AddComponent<engine::Button>();
}

// An overlay the scripted intro shows over the part; hidden otherwise.
engine::GameObject& IntroOverlay(const char* name, engine::GameObject& parent, const Place& place)
{
    auto& overlay = widgets::Rect(name, parent, place);
    widgets::AddImage(overlay, "white", {0, 0, 0, 0.25f});
    overlay.SetActive(false);
    return overlay;
}

} // namespace

BattleStartHud& BattleHudBuilder::BuildStart(engine::GameObject& place, scene::ui::HeadUpDisplayController&)
{
    auto& root = widgets::Rect("BattleStart", place, Place::Stretch());
    root.SetActive(false);
    auto& hud = root.AddComponent<BattleStartHud>();
    hud.ownNamePlate = &BattleWidgets::PartyPanel("OwnNamePlate", root, {{0, 1}, {0, 1}, PANEL, {12, -12}, {0, 1}});
    hud.opponentNamePlate = &BattleWidgets::PartyPanel("OpponentNamePlate", root, {{1, 1}, {1, 1}, PANEL, {-12, -12}, {1, 1}});
    // The width is 84 for each of the four names passed, 336 in all, so the factor has to follow
    // the length of the list.
    hud.booster = &BattleWidgets::BoosterBar(root, {{1, 0}, {1, 0}, {4 * 84, 80}, {-16, 16}, {1, 0}},
                                             {"powerOffensive", "healthOffensive", "medEvac", "lootBonus"});
    // Set before the button is built, because the button's place reads it.
    hud.templateStartButtonY = 24;
    auto& start = BattleWidgets::KeyButton("StartButton", root, {{0.5f, 0}, {0.5f, 0}, {240, 76}, {0, hud.templateStartButtonY}, {0.5f, 0}},
                                           "battle.start");
    // Hidden by its own flag, so switching the root on at the end does not show it.
    start.GetGameObject().SetActive(false);
    hud.startButton = &start;
    hud.closeButton = &CloseButton(root);
    hud.introUserOverlay = &IntroOverlay("IntroUserOverlay", root, Place::Stretch());
    // Frames the start button: 260 wide against 240 leaves 10 on either side, and both stand 24
    // above the bottom edge. The 24 is written out here, so it has to change together with
    // templateStartButtonY.
    hud.introFightOverlay = &IntroOverlay("IntroFightOverlay", root, {{0.5f, 0}, {0.5f, 0}, {260, 96}, {0, 24}, {0.5f, 0}});
    BattleStartHud* self = &hud;
    start.OnClick().AddListener([self] { self->OnStartClick(); });
    hud.closeButton->OnClick().AddListener([self] { self->OnCloseClick(); });
    root.SetActive(true);
    return hud;
}

BattlePlayHud& BattleHudBuilder::BuildPlay(engine::GameObject& place, scene::ui::HeadUpDisplayController&)
{
    auto& root = widgets::Rect("BattlePlay", place, Place::Stretch());
    root.SetActive(false);
    auto& hud = root.AddComponent<BattlePlayHud>();
    hud.ownNamePlate = &BattleWidgets::PartyPanel("OwnNamePlate", root, {{0, 1}, {0, 1}, PANEL, {12, -12}, {0, 1}});
    hud.opponentNamePlate = &BattleWidgets::PartyPanel("OpponentNamePlate", root, {{1, 1}, {1, 1}, PANEL, {-12, -12}, {1, 1}});
    hud.closeButton = &CloseButton(root);
    hud.introUserOverlay = &IntroOverlay("IntroUserOverlay", root, Place::Stretch());
    BattlePlayHud* self = &hud;
    hud.closeButton->OnClick().AddListener([self] { self->OnCloseClick(); });
    root.SetActive(true);
    return hud;
}

} // namespace battle
