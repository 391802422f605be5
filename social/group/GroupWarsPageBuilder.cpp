/*
 * Builds the war history page and wires it: a back button, the group's name and war record, a
 * scrolling list and two hints that take the list's place. The list makes its rows from a prefab
 * whose build function is BuildRow. A Place reads as lower anchor, upper anchor, size and
 * position, where a size on stretched anchors is the difference from the parent's size.
 */
#include "social/group/GroupWarsPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarListEntry.h"
#include "social/group/GroupWarListScroller.h"
#include "social/group/GroupWarsPage.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr float ROW_HEIGHT = 84;
constexpr int ROW_COUNT = 8;

// Builds one row of the list. The click handlers keep a reference to the row's component, which
// lives on the same object as the row's button, above the result button in the tree.
void BuildRow(engine::GameObject& root)
{
    auto& back = widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<GroupWarListEntry>();
    auto& tap = root.AddComponent<engine::Button>();
    tap.SetTargetGraphic(&back);
    tap.OnClick().AddListener([&row] { row.OnClick(); });
    auto& panel = widgets::Rect("Panel", root, Place::Stretch(4));
    // Positions are those of the centres: the logo spans 10 to 78 from the left edge, and the
    // name, 300 wide around 240, spans 90 to 390.
    row.opponentLogo = &GroupParts::LogoAt("Logo", panel, {{0, 0.5f}, {0, 0.5f}, {68, 68}, {44, 0}});
    row.opponentName = &GroupParts::Line("Name", panel, {{0, 0.5f}, {0, 0.5f}, {300, 34}, {240, 14}}, 24, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    row.time = &GroupParts::Line("Time", panel, {{0, 0.5f}, {0, 0.5f}, {300, 28}, {240, -18}}, 18, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    row.duration = &GroupParts::Line("Duration", panel, {{0, 0.5f}, {0, 0.5f}, {130, 28}, {470, -18}}, 18, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    row.score = &GroupParts::Line("Score", panel, {{1, 0.5f}, {1, 0.5f}, {140, 34}, {-230, 0}}, 26, engine::TextAnchor::MiddleCenter,
        GroupParts::LIGHT);
    auto& result = widgets::Rect("Result", panel, {{1, 0.5f}, {1, 0.5f}, {130, 48}, {-75, 0}});
    widgets::AddImage(result, "button_tint");
    row.result = &result.AddComponent<engine::Button>();
    // The result button lies over the row and has its own click, so it is led to the same handler.
    row.result->OnClick().AddListener([&row] { row.OnClick(); });
    row.resultText = &GroupParts::Line("Text", result, Place::Stretch(4), 20, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
}

} // namespace

GroupWarsPage& BuildGroupWarsPage(engine::GameObject& page, std::function<void()> back)
{
    auto& root = widgets::Rect("GroupWarsPage", page, Place::Stretch());
    widgets::AddImage(root, "panel");
    auto& wars = root.AddComponent<GroupWarsPage>();
    GroupParts::CaptionButton("Back", root, {{0, 1}, {0, 1}, {160, 52}, {96, -36}}, "back", "button_grey")
        .OnClick()
        .AddListener(std::move(back));
    wars.groupName = &GroupParts::Line("GroupName", root, {{0.5f, 1}, {0.5f, 1}, {700, 44}, {0, -36}}, 30);
    wars.warRecord = GroupWarRecord::Build(root, {{0, 1}, {0, 1}, {330, 180}, {185, -160}});

    // Leaves room for the record on the left, which ends at 185 + 165 = 350. The list is 380
    // narrower than the page and shifted by 175, so it starts at 190 + 175 = 365 and ends 190 -
    // 175 = 15 before the right edge.
    auto& view = widgets::Rect("List", root, {{0, 0}, {1, 1}, {-380, -90}, {175, -35}});
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("GroupWarListEntry", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    // Anchors and size are set again after the scroll's Build has worked on the view, so these
    // values are the ones that stand.
    auto& rect = *view.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-380, -90});
    // Child 0 comes from the scroll's Build, so that call has to run first. GroupWarsPage finds
    // the view again as this child's parent.
    wars.listScroller = &view.GetChild(0).AddComponent<GroupWarListScroller>();
    // List off, loading hint on and "no data" hint off is the same state Refresh sets before each
    // load.
    view.SetActive(false);

    auto& loading = widgets::Rect("LoadingHint", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 60}, {175, 0}});
    GroupParts::Caption("Text", loading, Place::Stretch(), "loading", 26);
    wars.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 60}, {175, 0}});
    GroupParts::Caption("Text", none, Place::Stretch(), "groupWar.history.none", 26);
    none.SetActive(false);
    wars.noDataHint = &none;
    root.SetActive(false);
    return wars;
}

} // namespace vorlApp::social
