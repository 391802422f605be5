/*
 * Assembles the rankings window: a page collection with four leader board tabs built here and two
 * hall-of-fame tabs from HofPageBuilder. A tab's own row and its list rows come from the same
 * BuildRow template, whose Row type decides between the plain rank picture and the challenge rank.
 * The hall-of-fame builder in turn uses the row, list and tab functions exported below, so a
 * change to them shows in both kinds of tab. Lists receive a row prefab rather than finished rows.
 */
#include "social/ranking/RankingPageBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/ranking/HofPageBuilder.h"
#include "social/ranking/RankingEntry.h"
#include "social/ranking/RankingPveEntry.h"
#include "social/ranking/RankingScroller.h"
#include "social/ranking/RankingsPage.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageCollection.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

// Shared by the own row, the list rows and the sums that place the scroll area, so changing it
// moves them together.
constexpr float ROW_HEIGHT = 76;
constexpr engine::Color LIGHT{0.95f, 0.93f, 0.88f, 1};

// The row of a board: the place, the picture, name, middle and bottom lines, the rank picture and
// the score. `pve` rows show the challenge rank with its number.
template<class Row>
Row& BuildRow(engine::GameObject& root, bool own)
{
    // The backing is the first child made, ahead of the widgets that lie on it. An own row gets a
    // green-tinted light panel with dark ink, a list row the dark panel with light ink.
    auto& back = widgets::Rect("Back", root, Place::Stretch(2));
    widgets::AddImage(back, own ? "panel" : "panel_dark", own ? engine::Color{0.75f, 0.9f, 0.75f, 1} : engine::Color{1, 1, 1, 0.9f});
    const engine::Color ink = own ? PageParts::INK : LIGHT;
    auto& row = root.AddComponent<Row>();
    auto& place = widgets::Rect("Position", root, {{0, 0.5f}, {0, 0.5f}, {56, 56}, {40, 0}});
    // Starts on the fourth place's picture until a position is set.
    row._imgPosition = &widgets::AddImage(place, "ranking/place4");
    row._imgPosition->SetType(engine::Image::Type::Simple);
    row._textPosition = &PageParts::Line("Text", place, Place::Stretch(6), 22, engine::TextAnchor::MiddleCenter, PageParts::INK);
    // Index i holds the picture of place i + 1, so index 0 is "ranking/place1" and index 3 is
    // "ranking/place4".
    for (int i = 0; i < 4; ++i)
        row._positionSprites[static_cast<std::size_t>(i)] = engine::SpriteLibrary::Get("ranking/place" + std::to_string(i + 1));
    auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {112, 0}});
    scene::ui::Logo::Build(logo, {60, 60});
    row._logo = logo.GetComponent<scene::ui::Logo>();
    row._textTop = &PageParts::Line("Top", root, {{0, 0.5f}, {0, 0.5f}, {360, 30}, {334, 16}}, 22, engine::TextAnchor::MiddleLeft, ink);
    // The lower line is packed into columns measured from the left edge: the rank picture covers
    // 152 to 180, this text 184 to 364 and the bottom text 370 to 590. Widening one means shifting
    // the next.
    row._textMiddle = &PageParts::Line("Middle", root, {{0, 0.5f}, {0, 0.5f}, {180, 24}, {274, -16}}, 16, engine::TextAnchor::MiddleLeft, ink);
    row._textBottom = &PageParts::Line("Bottom", root, {{0, 0.5f}, {0, 0.5f}, {220, 24}, {480, -16}}, 16, engine::TextAnchor::MiddleLeft, ink);
    row._textScore = &PageParts::Line("Score", root, {{1, 0.5f}, {1, 0.5f}, {200, 34}, {-116, 0}}, 24, engine::TextAnchor::MiddleRight, ink);
    auto& rank = widgets::Rect("Rank", root, {{0, 0.5f}, {0, 0.5f}, {28, 28}, {166, -16}});
    auto& rankImage = widgets::AddImage(rank, "ranks/1");
    rankImage.SetType(engine::Image::Type::Simple);
    // The two row types have different fields for this image, so the choice must be made at
    // compile time; with an ordinary if, the branch for the other type wouldn't compile.
    if constexpr (std::is_same_v<Row, RankingPveEntry>) {
        row._imgChallengeRank = &rankImage;
        // Sits left of the score: it spans 230 to 290 from the right edge, and the score 16 to
        // 216.
        row._textChallengeRank = &PageParts::Line("ChallengeRank", root, {{1, 0.5f}, {1, 0.5f}, {60, 30}, {-260, 0}}, 20,
                                                  engine::TextAnchor::MiddleCenter, ink);
    } else {
        row._imgRank = &rankImage;
    }
    return row;
}

// Wraps BuildRow in a prefab for list rows. The root gets its RectTransform here, before BuildRow
// anchors children to it; own rows come with one from widgets::Rect instead. List rows are never
// drawn as the player's own.
template<class Row>
engine::Prefab RowTemplate()
{
    return engine::Prefab("RankingEntry", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({0, ROW_HEIGHT});
        BuildRow<Row>(root, false);
    });
}

RankingScroller& List(engine::GameObject& area, engine::Prefab rowTemplate)
{
    auto& list = widgets::Rect("RankingScroller", area, Place::Stretch());
    // The last argument is the row height plus a gap of 4, so 80 from one row to the next.
    scene::ui::InfiniteScroll::Build(list, std::move(rowTemplate), 8, ROW_HEIGHT + 4);
    // Stretches the list over the whole area once it is built, replacing whatever size and anchors
    // it had by then.
    if (auto* rect = list.GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    // The data side lives on the "Content" child rather than on the list object. The child has to
    // exist under exactly this name after Build, as the result is used directly.
    engine::Transform* content = list.GetTransform().Find("Content");
    return content->GetGameObject().AddComponent<RankingScroller>();
}

// `type` yields the object name, the tag and the caption key: "town" gives "RankingsPage_town" and
// "ranking.town" for the other two. Row is used for both the own row and the list, so they show
// the same details.
template<class Row>
void Tab(engine::GameObject& collection, const std::string& type, const char* icon)
{
    auto& tab = widgets::Rect("RankingsPage_" + type, collection, Place::Stretch());
    tab.SetTag("ranking." + type);
    tab.SetActive(false);
    auto& page = tab.AddComponent<RankingsPage>();
    // Runs before any widget field is set, unlike HofPage's Init, so it can't rely on the row, the
    // list or the hints.
    page.Init(type, false);
    page.tabIconEnabled = engine::SpriteLibrary::Get(icon);
    page.tabTemplate = RankingTab(icon, "ranking." + type);

    // The player's own row and the range button beside it.
    auto& own = widgets::Rect("MyRank", tab, {{0, 1}, {1, 1}, {-200, ROW_HEIGHT}, {-85, -12}, {0.5f, 1}});
    page._myRank = &BuildRow<Row>(own, true);
    auto& range = widgets::TextButton("BtnMyRange", tab, {{1, 1}, {1, 1}, {150, 56}, {-90, -22}, {0.5f, 1}}, "", "button_blue");
    if (auto* caption = range.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>("ranking.myRange");
    range.OnClick().AddListener([&page] { page.OnToggleRangeClick(); });
    auto& mark = widgets::Rect("Highlighter", range.GetGameObject(), {{0.5f, 0}, {0.5f, 0}, {120, 6}, {0, -6}});
    widgets::AddImage(mark, "white", {0.0f, 0.67f, 0.24f, 1});
    page.highlighter = &mark;

    // The area is 76 + 34 = 110 shorter than the tab and its centre is 48 lower, as -(76 + 24) / 2
    // + 2 = -48. So it starts 103 below the top, under the own row that ends at 88, and stops 7
    // above the bottom.
    auto& area = widgets::Rect("ScrollArea", tab, {{0, 0}, {1, 1}, {-20, -(ROW_HEIGHT + 34)}, {0, -(ROW_HEIGHT + 24) / 2 + 2}});
    page.scrollArea = &area;
    page.rankingScroller = &List(area, RowTemplate<Row>());

    auto& loading = widgets::Rect("LoadingHint", tab, Place::Center({400, 60}));
    PageParts::Line("Text", loading, Place::Stretch(), 26, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("ranking.loading");
    page.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", tab, Place::Center({600, 60}));
    PageParts::Line("Text", none, Place::Stretch(), 26, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("ranking.noData");
    // Only the loading hint is on at first; both hints share the middle of the tab.
    none.SetActive(false);
    page.noDataHint = &none;
}

} // namespace

// Makes the standard tab prefab once, captures it, and builds it into the root whenever the outer
// prefab is built. The caption is capped after that build because its Text doesn't exist earlier.
engine::Prefab RankingTab(const char* icon, const std::string& captionKey)
{
    return engine::Prefab("Tab", [tab = scene::ui::PageTabsBuilder::Tab(icon, captionKey)](engine::GameObject& root) {
        tab.Build(root);
        // Six tabs share the window's width: the longest single word of a caption must fit on
        // its line, or the caption breaks inside the word.
        if (auto* caption = root.GetComponentInChildren<engine::Text>(true))
            caption->SetResizeTextMaxSize(16);
    });
}

// Fixes the row type to RankingEntry and returns its base class, so other builders need neither
// the template nor the concrete type.
ARankingEntry& BuildRankingRow(engine::GameObject& root, bool own)
{
    return BuildRow<RankingEntry>(root, own);
}

engine::Prefab RankingRowTemplate()
{
    return RowTemplate<RankingEntry>();
}

// Gives the hall-of-fame board the same list as the player tabs, with plain rank rows.
RankingScroller& BuildRankingList(engine::GameObject& area)
{
    return List(area, RankingRowTemplate());
}

scene::ui::Page& BuildRankingPage(engine::GameObject& content)
{
    // Low enough that the window's tabs stay below the HUD's top bar.
    auto& object = widgets::Rect("RankingPages", content, Place::Center({980, 460}));
    object.SetTag(RankingsPage::COLLECTION_TAG);
    // Inactive while the tabs are added, so the window is complete before it is first shown.
    object.SetActive(false);
    auto& collection = object.AddComponent<scene::ui::PageCollection>();
    collection.tabContainerTemplate = scene::ui::PageTabsBuilder::Strip();
    // The tabs are created in this order. The challenge board is the one using RankingPveEntry;
    // the caption size in RankingTab counts on six tabs, so adding another means checking it
    // again.
    Tab<RankingEntry>(object, "battle", "icon_duel");
    Tab<RankingPveEntry>(object, "challenge", "icon_trophy");
    Tab<RankingEntry>(object, "town", "icon_town");
    Tab<RankingEntry>(object, "group", "icon_group");
    BuildHofTab(object, "hof", "icon_medal");
    BuildHofTab(object, "groupHof", "icon_achievement");
    return collection;
}

} // namespace vorlApp::social
