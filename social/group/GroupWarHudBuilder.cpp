/*
 * Builds the two group-war items of the HUD. In both, the component goes on the given place and a
 * dark panel below it holds the visible parts; the builder then hands the component pointers to
 * the texts and logos it updates. A button on the panel passes taps to the component's OnClick.
 * Both panels use the same anchor and offset, so they cover the same spot under the top edge and
 * differ in size only.
 */
#include "social/group/GroupWarHudBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarCountdown.h"
#include "social/group/GroupWarStandings.h"
#include "ui/widgets/GroupLogo.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

namespace {

// Below the counters along the top edge, in the middle.
constexpr Place PANEL{{0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -104}};

engine::GameObject& Panel(engine::GameObject& place, const char* name, engine::Vector2 size)
{
    // Works on a copy of the shared place and replaces just the size, so moving PANEL moves both
    // items together.
    Place at = PANEL;
    at.size = size;
    auto& panel = widgets::Rect(name, place, at);
    widgets::AddImage(panel, "panel_dark");
    return panel;
}

} // namespace

GroupWarCountdown& GroupWarHudBuilder::BuildCountdown(engine::GameObject& place)
{
    auto& element = place.AddComponent<GroupWarCountdown>();
    auto& panel = Panel(place, "Countdown", {300, 76});
    // The listener keeps a reference to the component, so the component has to live as long as the
    // button does.
    panel.AddComponent<engine::Button>().OnClick().AddListener([&element] { element.OnClick(); });
    element.logo = &GroupParts::GroupLogoAt("Logo", panel, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {40, 0}});
    // Stretched across the panel, 90 narrower and shifted by 35: on a width of 300 the text runs
    // from 80 to 290, clear of the logo, which ends at 70.
    GroupParts::Caption("Title", panel, {{0, 1}, {1, 1}, {-90, 26}, {35, -18}}, "groupWar.countdown.title", 17,
        engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    element.countdown = &GroupParts::Line("Time", panel, {{0, 0}, {1, 1}, {-90, -30}, {35, -12}}, 28, engine::TextAnchor::MiddleCenter,
        engine::Color::WHITE);
    return element;
}

GroupWarStandings& GroupWarHudBuilder::BuildStandings(engine::GameObject& place)
{
    auto& element = place.AddComponent<GroupWarStandings>();
    auto& panel = Panel(place, "Standings", {440, 84});
    panel.AddComponent<engine::Button>().OnClick().AddListener([&element] { element.OnClick(); });
    // The left and right halves mirror each other: same sizes, anchors 0 and 1, offsets with
    // opposite signs. On the width of 440 the own name takes 75 to 165, the countdown 165 to 275
    // and the opponent's name 275 to 365. The columns touch, so widening one of them needs a wider
    // panel too.
    element.myLogo = &GroupParts::LogoAt("MyLogo", panel, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {40, 0}});
    element.myName = &GroupParts::Line("MyName", panel, {{0, 1}, {0, 1}, {90, 30}, {120, -22}}, 22, engine::TextAnchor::MiddleCenter,
        GroupParts::LIGHT);
    // The same blue as GroupWarOverview::myColor, and the red further down equals its
    // opponentColor. Both are written out here, so a change of the side colours has to be made in
    // both places.
    element.myPoints = &GroupParts::Line("MyPoints", panel, {{0, 0}, {0, 0}, {90, 34}, {120, 24}}, 26, engine::TextAnchor::MiddleCenter,
        engine::Color{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1});
    element.warCountdown = &GroupParts::Line("Countdown", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {110, 34}, {0, 0}}, 22,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    element.opponentName = &GroupParts::Line("OpponentName", panel, {{1, 1}, {1, 1}, {90, 30}, {-120, -22}}, 22,
        engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    element.opponentPoints = &GroupParts::Line("OpponentPoints", panel, {{1, 0}, {1, 0}, {90, 34}, {-120, 24}}, 26,
        engine::TextAnchor::MiddleCenter, engine::Color{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1});
    element.opponentLogo = &GroupParts::LogoAt("OpponentLogo", panel, {{1, 0.5f}, {1, 0.5f}, {60, 60}, {-40, 0}});
    return element;
}

} // namespace vorlApp::social
