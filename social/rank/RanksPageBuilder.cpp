/*
 * Lays out the rank ladder page and wires its references. The progress strip sits on top and two
 * columns below it, which start empty: BuildRow goes into the row template, and the page makes its
 * rows from that once it has a user and the catalogue.
 */
#include "social/rank/RanksPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "social/group/GroupParts.h"
#include "social/rank/RankItem.h"
#include "social/rank/RanksPage.h"
#include "town/PageParts.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr float ROW_HEIGHT = 30;

void BuildRow(engine::GameObject& root)
{
    // The width of 320 gives way inside a column, whose layout controls it and leaves 330 - 12 =
    // 318. The height is not controlled and stays ROW_HEIGHT.
    scene::ui::WidgetParts::Rect(root).SetSizeDelta({320, ROW_HEIGHT});
    auto& item = root.AddComponent<RankItem>();
    item.bgImage = &widgets::AddImage(root, "white");
    item.rankNumber = &GroupParts::Line("Number", root, {{0, 0}, {0, 1}, {44, 0}, {24, 0}}, 18, engine::TextAnchor::MiddleRight);
    item.rankIcon = &GroupParts::Picture("Icon", root, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {66, 0}}, "empty");
    // In a row 318 wide the number covers 2 to 46 and the icon 53 to 79. The name is 318 - 96 =
    // 222 wide and shifted by 44, so it covers 92 to 314.
    item.rankName = &GroupParts::Line("Name", root, {{0, 0}, {1, 1}, {-96, 0}, {44, 0}}, 18, engine::TextAnchor::MiddleLeft);
}

engine::GameObject& Column(const char* name, engine::GameObject& parent, float x)
{
    // Ten rows need 10 x 30 + 9 x 1 + 12 = 321 of the 330 in height; an eleventh would not fit.
    auto& column = widgets::Rect(name, parent, {{0.5f, 1}, {0.5f, 1}, {330, 330}, {x, -272}});
    widgets::AddImage(column, "panel_dark");
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({6, 6, 6, 6});
    layout.SetSpacing(1);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    return column;
}

} // namespace

RanksPage& BuildRanksPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("RanksPage", content, {{0.5f, 1}, {0.5f, 1}, {720, 440}, {0, -220}});
    object.SetTag(RanksPage::TAG);
    // Switched off before the component is added, so the page stays hidden while its references
    // are still being set.
    object.SetActive(false);
    auto& page = object.AddComponent<RanksPage>();
    page.rowTemplate = engine::Prefab("RankItem", &BuildRow);

    auto& progress = widgets::Rect("Progress", object, {{0, 1}, {1, 1}, {-40, 80}, {0, -50}});
    page.currentRankIcon = &GroupParts::Picture("CurrentRank", progress, {{0, 0.5f}, {0, 0.5f}, {56, 56}, {34, 0}}, "empty");
    page.nextRankIcon = &GroupParts::Picture("NextRank", progress, {{1, 0.5f}, {1, 0.5f}, {56, 56}, {-34, 0}}, "empty");
    // The strip is 720 - 40 = 680 wide, so the slider takes 520 of it, from 80 to 600, between
    // icons that end at 62 and begin at 618.
    engine::Slider& bar = town::PageParts::Bar("Slider", progress, {{0, 0.5f}, {1, 0.5f}, {-160, 28}, {0, -8}},
        engine::Color{0, 170 / 255.0f, 61 / 255.0f, 1});
    bar.SetMinValue(0);
    bar.SetMaxValue(100);
    page.progress = &bar;
    page.rankPoints = &GroupParts::Line("RankPoints", progress, {{0, 1}, {1, 1}, {-160, 28}, {0, -14}}, 20);

    page.leftCol = &Column("LeftCol", object, -175);
    page.rightCol = &Column("RightCol", object, 175);
    return page;
}

} // namespace vorlApp::social
