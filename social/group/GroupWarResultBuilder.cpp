/*
 * Assembles the object tree of the war result window and wires its widgets into the components
 * that fill them later. The window component is created first, because the buttons built
 * afterwards in both pages call back into it. Each page builder creates its object, adds the page
 * component, stores its widgets in that component's fields and leaves the object inactive. Nothing
 * here knows a war: texts and pictures without a fixed caption or sprite wait for the pages to be
 * given one.
 */
#include "social/group/GroupWarResultBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarDetails.h"
#include "social/group/GroupWarInfoMemberStatsEntry.h"
#include "social/group/GroupWarOverview.h"
#include "social/group/GroupWarResult.h"
#include "social/group/GroupWarTopPlayer.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

using Click = void (GroupWarResult::*)();

// The listener keeps a reference to the window and a copy of the member pointer. The reference
// holds because the buttons passed here all lie beneath the window's own object, so they belong to
// the same tree.
void On(engine::Button& button, GroupWarResult& window, Click click)
{
    button.OnClick().AddListener([&window, click] { (window.*click)(); });
}

// Both pages use the same button in the top right corner and differ only in the handler: the
// overview leaves the window or moves on, the details may lead back to the overview.
void CloseButton(engine::GameObject& parent, GroupWarResult& window, Click click)
{
    auto& close = widgets::Rect("Close", parent, {{1, 1}, {1, 1}, {56, 56}, {-44, -40}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    On(close.AddComponent<engine::Button>(), window, click);
}

// The x is the cell's left edge as a share of the parent's width, and the cell takes 0.31 of it.
// The three calls pass 0.02, 0.345 and 0.67, so the cells end at 0.33, 0.655 and 0.98 and leave
// gaps of 0.015. A wider cell needs new starting points in BuildOverview.
GroupWarTopPlayer& BuildTopPlayer(engine::GameObject& parent, const char* name, const char* key, float x)
{
    auto& cell = widgets::Rect(name, parent, {{x, 0}, {x + 0.31f, 0}, {0, 170}, {0, 145}});
    widgets::AddImage(cell, "panel_dark", GroupParts::DEEP);
    auto& player = cell.AddComponent<GroupWarTopPlayer>();
    GroupParts::Caption("Title", cell, {{0, 1}, {1, 1}, {-20, 30}, {0, -20}}, key, 20, engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    player.playerImage = &GroupParts::LogoAt("Player", cell, {{0, 0.5f}, {0, 0.5f}, {80, 80}, {56, -12}});
    // The small group logo overlaps the lower right corner of the player's logo: across, the
    // player's spans 16 to 96 and the group's 75 to 109.
    player.groupImage = &GroupParts::LogoAt("Group", cell, {{0, 0.5f}, {0, 0.5f}, {34, 34}, {92, -50}});
    player.playerName = &GroupParts::Line("Name", cell, {{0, 0.5f}, {1, 0.5f}, {-120, 32}, {50, 12}}, 22, engine::TextAnchor::MiddleLeft);
    player.rankIcon = &GroupParts::Picture("RankIcon", cell, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {124, -22}}, "empty");
    player.rankName = &GroupParts::Line("Rank", cell, {{0, 0.5f}, {1, 0.5f}, {-230, 28}, {25, -22}}, 17, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    player.score = &GroupParts::Line("Score", cell, {{1, 0.5f}, {1, 0.5f}, {80, 40}, {-50, -22}}, 26, engine::TextAnchor::MiddleRight,
        engine::Color::WHITE);
    return player;
}

// Carries one side's widgets from BuildSide to BuildOverview. The overview component has separate
// fields for the own group and the opponent, so the shared builder cannot store them itself. The
// pointers own nothing and are used up within BuildOverview.
struct Side {
    scene::ui::Logo* logo;
    engine::Text* name;
    engine::Text* score;
    engine::Text* hof;
    engine::Image* result;
};

// The x is the side's centre as a share of the parent's width, and the profile handler is what
// makes the two sides act differently.
Side BuildSide(engine::GameObject& parent, const char* name, float x, GroupWarResult& window, Click profile)
{
    auto& side = widgets::Rect(name, parent, {{x, 1}, {x, 1}, {400, 300}, {0, -270}});
    Side parts{};
    parts.logo = &GroupParts::LogoAt("Logo", side, {{0.5f, 1}, {0.5f, 1}, {120, 120}, {0, -70}});
    // The result picture goes on the outer side of the logo: at x 0.27 it moves 110 to the left,
    // at 0.73 it moves 110 to the right.
    parts.result = &GroupParts::Picture("Result", side, {{0.5f, 1}, {0.5f, 1}, {60, 60}, {x < 0.5f ? -110.0f : 110.0f, -50}}, "empty");
    // The sides' colours read on a dark plate.
    auto& plate = widgets::Rect("NamePlate", side, {{0, 1}, {1, 1}, {-40, 44}, {0, -156}});
    // The plate shares the name's offset of -156 and is 4 higher and 20 wider, so it frames the
    // text. Move the two together.
    widgets::AddImage(plate, "panel_dark", GroupParts::DEEP);
    parts.name = &GroupParts::Line("Name", side, {{0, 1}, {1, 1}, {-60, 40}, {0, -156}}, 28);
    parts.score = &GroupParts::Line("Score", side, {{0, 1}, {1, 1}, {0, 56}, {0, -206}}, 48);
    parts.hof = &GroupParts::Line("Hof", side, {{0, 1}, {1, 1}, {0, 30}, {0, -250}}, 20);
    auto& button = GroupParts::CaptionButton("Profile", side, {{0.5f, 0}, {0.5f, 0}, {200, 40}, {0, 0}}, "group.profile", "button_blue");
    On(button, window, profile);
    return parts;
}

GroupWarOverview& BuildOverview(engine::GameObject& root, GroupWarResult& window)
{
    auto& object = widgets::Rect("Overview", root, Place::Stretch());
    auto& overview = object.AddComponent<GroupWarOverview>();
    overview.victoryImage = engine::SpriteLibrary::Get("icon_trophy");
    overview.defeatImage = engine::SpriteLibrary::Get("icon_skull");
    GroupParts::Caption("Title", object, {{0.5f, 1}, {0.5f, 1}, {700, 44}, {0, -36}}, "groupWar.result.title", 32,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    overview.time = &GroupParts::Line("Time", object, {{0.5f, 1}, {0.5f, 1}, {700, 28}, {0, -92}}, 22);
    overview.duration = &GroupParts::Line("Duration", object, {{0.5f, 1}, {0.5f, 1}, {700, 24}, {0, -116}}, 18);
    Side mine = BuildSide(object, "Mine", 0.27f, window, &GroupWarResult::OnMyGroupClick);
    Side theirs = BuildSide(object, "Opponent", 0.73f, window, &GroupWarResult::OnOpponentClick);
    overview.myLogo = mine.logo;
    overview.myName = mine.name;
    overview.myScore = mine.score;
    overview.myHof = mine.hof;
    overview.myResult = mine.result;
    overview.opponentLogo = theirs.logo;
    overview.opponentName = theirs.name;
    overview.opponentScore = theirs.score;
    overview.opponentHof = theirs.hof;
    overview.opponentResult = theirs.result;
    // Level with both scores: a side is 300 high and centred at -270, so its top is at -120, and
    // the score 206 below that lands at -326. Changing either offset in BuildSide means changing
    // this one.
    GroupParts::Line("Colon", object, {{0.5f, 1}, {0.5f, 1}, {60, 56}, {0, -326}}, 48).SetText(":");
    overview.mostPoints = &BuildTopPlayer(object, "MostPoints", "groupWar.result.mostPoints", 0.02f);
    overview.mostKilled = &BuildTopPlayer(object, "MostKilled", "groupWar.result.mostKilled", 0.345f);
    overview.mostOps = &BuildTopPlayer(object, "MostOps", "groupWar.result.mostOps", 0.67f);
    auto& details = GroupParts::CaptionButton("Details", object, {{0.5f, 0}, {0.5f, 0}, {260, 46}, {0, 30}}, "groupWar.result.details", "button_blue");
    On(details, window, &GroupWarResult::OnShowDetailsClick);
    CloseButton(object, window, &GroupWarResult::OnHideOverviewClick);
    object.SetActive(false);
    return overview;
}

// The row's recipe rather than a row: the function builds the widgets on whatever root it is
// handed. It captures nothing, so it can run long after this builder has returned.
engine::Prefab MemberRow()
{
    return engine::Prefab("GroupWarInfoMemberStatsEntry", [](engine::GameObject& root) {
        scene::ui::WidgetParts::Rect(root).SetSizeDelta({540, 52});
        widgets::AddImage(root, "panel_dark");
        auto& row = root.AddComponent<GroupWarInfoMemberStatsEntry>();
        row.logo = &GroupParts::LogoAt("Logo", root, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {28, 0}});
        row.memberName = &GroupParts::Line("Name", root, {{0, 0}, {0.5f, 1}, {-60, 0}, {30, 0}}, 20, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        row.rankIcon = &GroupParts::Picture("RankIcon", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, {10, 0}}, "empty");
        row.rankName = &GroupParts::Line("Rank", root, {{0.5f, 0}, {0.85f, 1}, {-40, 0}, {20, 0}}, 17, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        row.score = &GroupParts::Line("Score", root, {{0.85f, 0}, {1, 1}, {-12, 0}, {-6, 0}}, 22, engine::TextAnchor::MiddleRight,
            engine::Color::WHITE);
        // Added after the other widgets so that its 45 percent black lies over the whole row. The
        // row keeps the object, not the image, and can therefore switch the shade on and off as a
        // whole.
        auto& shadow = widgets::Rect("Shadow", root, Place::Stretch());
        widgets::AddImage(shadow, "white", {0, 0, 0, 0.45f});
        row.shadow = &shadow;
    });
}

GroupWarDetails& BuildDetails(engine::GameObject& root, GroupWarResult& window)
{
    auto& object = widgets::Rect("Details", root, Place::Stretch());
    auto& details = object.AddComponent<GroupWarDetails>();
    GroupParts::Caption("Title", object, {{0.5f, 1}, {0.5f, 1}, {700, 44}, {0, -36}}, "groupWar.details.title", 32,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    details.time = &GroupParts::Line("Time", object, {{0.5f, 1}, {0.5f, 1}, {700, 28}, {0, -92}}, 22);
    // Pairs each side's position with the members of GroupWarDetails it fills, so one loop builds
    // both columns. A new widget per side needs a member pointer here and a line in the loop.
    struct {
        const char* name;
        float x;
        engine::WeakRef<scene::ui::Logo> GroupWarDetails::*logo;
        engine::WeakRef<engine::Text> GroupWarDetails::*title;
        engine::WeakRef<engine::Text> GroupWarDetails::*points;
        engine::WeakRef<engine::GameObject> GroupWarDetails::*container;
    } sides[] = {
        {"Mine", 0.025f, &GroupWarDetails::myLogo, &GroupWarDetails::myName, &GroupWarDetails::myPoints, &GroupWarDetails::myMemberStatsContainer},
        {"Opponent", 0.515f, &GroupWarDetails::opponentLogo, &GroupWarDetails::opponentName, &GroupWarDetails::opponentPoints,
            &GroupWarDetails::opponentMemberStatsContainer},
    };
    for (const auto& side : sides) {
        // The columns span 0.025 to 0.485 and 0.515 to 0.975 of the width, which leaves equal
        // margins and 0.03 between them. The height is 140 less than the page's and the centre 60
        // lower, so a column starts 130 below the top, clear of title and time, and ends 10 above
        // the bottom.
        auto& column = widgets::Rect(side.name, object, {{side.x, 0}, {side.x + 0.46f, 1}, {0, -140}, {0, -60}});
        details.*side.logo = &GroupParts::LogoAt("Logo", column, {{0, 1}, {0, 1}, {64, 64}, {40, -40}});
        details.*side.title = &GroupParts::Line("Name", column, {{0, 1}, {1, 1}, {-90, 34}, {45, -24}}, 26, engine::TextAnchor::MiddleLeft);
        details.*side.points = &GroupParts::Line("Points", column, {{0, 1}, {1, 1}, {-90, 30}, {45, -58}}, 22, engine::TextAnchor::MiddleLeft);
        // The list is 90 shorter than its column and shifted down by 45, so it ends flush with the
        // column's bottom and leaves the top 90 to logo, name and points.
        details.*side.container = &GroupParts::ScrollColumn("Members", column, {{0, 0}, {1, 1}, {0, -90}, {0, -45}}, 4);
    }
    // One template serves the member lists of both sides.
    details.memberStatsTemplate = MemberRow();
    CloseButton(object, window, &GroupWarResult::OnHideDetailsClick);
    object.SetActive(false);
    return details;
}

} // namespace

GroupWarResult& BuildGroupWarResult(engine::GameObject& layer)
{
    auto& root = widgets::Rect("GroupWarResult", layer, Place::Stretch());
    root.SetTag(GroupWarResult::TAG);
    // Inactive before the component is added: GroupWarResult::OnEnable raises an exception without
    // a war, and none is set while building.
    root.SetActive(false);
    widgets::AddImage(root, "window_frame");
    auto& window = root.AddComponent<GroupWarResult>();
    auto& bar = widgets::Rect("TitleBar", root, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    window.overview = &BuildOverview(root, window);
    window.details = &BuildDetails(root, window);
    return window;
}

} // namespace vorlApp::social
