/*
 * Builds the visitors page as an inactive object holding a recycling list and two hint labels, and
 * hands back its page component. BuildRow is the recipe given to the list as a prefab: it creates
 * the widgets of a row and stores pointers to them in the row's VisitorEntry, so that binding an
 * entry later writes into widgets that already exist. BuildVisitorsPage then puts the scroller and
 * the hints into the page's own fields.
 */
#include "town/units/VisitorsPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"
#include "town/units/VisitorEntry.h"
#include "town/units/VisitorsPage.h"
#include "town/units/VisitorsScroller.h"
#include "ui/Translator.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr float ROW_HEIGHT = 84;
// Seven rows of 84 make 588 units, more than the 380 the list has in the 400-high page, so rows
// are left over to be reused while scrolling.
constexpr int ROW_COUNT = 7;

engine::Text& TextAt(const char* name, engine::GameObject& parent, const Place& place, int size, engine::TextAnchor anchor)
{
    auto& object = widgets::Rect(name, parent, place);
    return widgets::AddText(object, "", size, anchor);
}

void BuildRow(engine::GameObject& root)
{
    widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<VisitorEntry>();
    root.AddComponent<engine::Button>().OnClick().AddListener([&row] { row.OnButtonClick(); });
    auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {68, 68}, {46, 0}});
    scene::ui::Logo::Build(logo, {68, 68});
    row.visitorLogo = logo.GetComponent<scene::ui::Logo>();
    // With a centred pivot, the name, 300 wide at x 240, and the rank icon, 26 wide at 103, both
    // start at 90, ten past the logo's right edge at 46 + 34 = 80.
    row.visitorName = &TextAt("Name", root, {{0, 0.5f}, {0, 0.5f}, {300, 30}, {240, 16}}, 24, engine::TextAnchor::MiddleLeft);
    auto& rank = widgets::Rect("RankIcon", root, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {103, -16}});
    row.visitorRankIcon = &widgets::AddImage(rank, "empty");
    row.visitorRankIcon->SetType(engine::Image::Type::Simple);
    row.visitorRankName = &TextAt("RankName", root, {{0, 0.5f}, {0, 0.5f}, {150, 26}, {196, -16}}, 18, engine::TextAnchor::MiddleLeft);
    row.visitorGroupName = &TextAt("GroupName", root, {{0, 0.5f}, {0, 0.5f}, {200, 26}, {380, -16}}, 18, engine::TextAnchor::MiddleLeft);
    // Anchored to the right edge, so it keeps its distance from there whatever the row's width.
    row.timeText = &TextAt("Time", root, {{1, 0.5f}, {1, 0.5f}, {140, 30}, {-84, 0}}, 20, engine::TextAnchor::MiddleRight);
}

} // namespace

VisitorsPage& BuildVisitorsPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("VisitorsPage", content, Place::Center({740, 400}));
    object.SetTag(VisitorsPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<VisitorsPage>();

    auto& view = widgets::Rect("List", object, Place::Stretch(10));
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("VisitorEntry", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    // Set after the list is built, so these are the values that stay: full stretch less 20 each
    // way, which gives 720 by 380 in the 740 by 400 page.
    auto& rect = *view.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-20, -20});
    // VisitorsScroller::Refresh looks for an InfiniteScroll on its own object and does nothing
    // without one, so this has to be the child that carries it.
    page.scroller = &view.GetChild(0).AddComponent<VisitorsScroller>();

    auto& loading = widgets::Rect("LoadingHint", object, Place::Center({400, 60}));
    widgets::Label(loading, "", 26, engine::TextAnchor::MiddleCenter, PageParts::INK).GetGameObject().AddComponent<scene::ui::Translator>("loading");
    page.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", object, Place::Center({500, 60}));
    widgets::Label(none, "", 26, engine::TextAnchor::MiddleCenter, PageParts::INK).GetGameObject().AddComponent<scene::ui::Translator>("visitors.none");
    // The loading hint is left on and this one off, so a page shown before any answer reads as
    // loading.
    none.SetActive(false);
    page.noDataHint = &none;
    return page;
}

} // namespace vorlApp::town
