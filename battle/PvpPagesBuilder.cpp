/*
 * Builds the object trees of the duel page, the revenge page and the revenge list's tab, and wires
 * their fields and button clicks. Both detail pages get their upper part from one shared routine,
 * whose references each then copies into its own fields. All three start inactive. A place reads
 * as lower anchor, upper anchor, size, offset and an optional pivot; where the anchors differ, the
 * size is added to the parent's, so a width of -40 in a 760 wide page gives 720.
 */
#include "battle/PvpPagesBuilder.h"

#include <string>

#include "battle/BattleWidgets.h"
#include "battle/PvPDetailsPage.h"
#include "battle/RevengeDetailsPage.h"
#include "battle/RevengeEntry.h"
#include "battle/RevengeScroller.h"
#include "battle/RevengesPage.h"
#include "ui/widgets/UnitImage.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace battle {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;
using vorlApp::town::PageParts;

// Opponent takes up the top 296 of the 440, and the buttons use the lowest 88.
constexpr engine::Vector2 PAGE_SIZE{760, 440};

engine::Prefab UnitTemplate()
{
    return engine::Prefab("UnitImage", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({56, 56});
        auto& image = widgets::AddImage(root, "icon_defense");
        image.SetType(engine::Image::Type::Simple);
        image.SetPreserveAspect(true);
        root.AddComponent<scene::ui::UnitImage>();
    });
}

// What both detail pages show of the opponent: picture, name, group, the defending units and
// their total, and the five loot cells.
struct OpponentParts {
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> name;
    engine::WeakRef<engine::Text> group;
    engine::WeakRef<engine::GameObject> units;
    engine::WeakRef<engine::Text> total;
    // Filled in the order money, whisky, bubbly, schnaps, beer, which Fill relies on.
    engine::WeakRef<scene::ui::ResourceEntity> loot[5];
};

// Stacks three panels from the top of the page: the head from 20 to 130, the units from 140 to 216
// and the loot from 236 to 296. It sets no page fields itself, because the two pages name theirs
// differently.
OpponentParts Opponent(engine::GameObject& object)
{
    OpponentParts parts;
    auto& back = widgets::Rect("Head", object, {{0, 1}, {1, 1}, {-40, 110}, {0, -20}, {0.5f, 1}});
    widgets::AddImage(back, "panel_dark", {1, 1, 1, 0.9f});
    auto& logo = widgets::Rect("Logo", back, {{0, 0.5f}, {0, 0.5f}, {90, 90}, {60, 0}});
    scene::ui::Logo::Build(logo, {90, 90});
    parts.logo = logo.GetComponent<scene::ui::Logo>();
    // In the 720 wide head the text runs from 130 to 710, clear of the logo at 15 to 105.
    parts.name = &BattleWidgets::Line("Name", back, {{0, 0.5f}, {1, 0.5f}, {-140, 40}, {60, 20}}, 28);
    parts.group = &BattleWidgets::Line("GroupName", back, {{0, 0.5f}, {1, 0.5f}, {-140, 32}, {60, -24}}, 20);

    auto& strip = widgets::Rect("Units", object, {{0, 1}, {1, 1}, {-40, 76}, {0, -140}, {0.5f, 1}});
    widgets::AddImage(strip, "panel_dark", {1, 1, 1, 0.9f});
    // Takes 10 to 570 of the strip's 720, leaving 580 to 710 for the total.
    auto& icons = widgets::Rect("UnitContainer", strip, {{0, 0}, {1, 1}, {-160, -10}, {-70, 0}});
    auto& row = icons.AddComponent<engine::HorizontalLayoutGroup>();
    // With 56 wide icons 8 apart, eight take 504 of the 560 and nine would need 568.
    row.SetSpacing(8);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only places the icons: with control and expansion off, each keeps the size from
    // its template.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    parts.units = &icons;
    auto& count = widgets::Rect("UnitNum", strip, {{1, 0.5f}, {1, 0.5f}, {130, 56}, {-75, 0}});
    auto& icon = widgets::Rect("Icon", count, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    widgets::AddImage(icon, "icon_units").SetType(engine::Image::Type::Simple);
    parts.total = &PageParts::Line("Text", count, {{0, 0}, {1, 1}, {-44, 0}, {22, 0}}, 28, engine::TextAnchor::MiddleLeft);

    auto& loot = widgets::Rect("Loot", object, {{0.5f, 1}, {0.5f, 1}, {680, 60}, {0, -236}, {0.5f, 1}});
    widgets::AddImage(loot, "panel_dark", {1, 1, 1, 0.9f});
    // The centres fit the widths: the money cell, 150 wide at 85, spans 10 to 160; the next, 120
    // wide at 225, spans 165 to 285; the last ends at 675 of 680.
    const std::pair<const char*, float> cells[] = {{"icon_money", 85}, {"icon_whisky", 225}, {"icon_bubbly", 355}, {"icon_schnaps", 485}, {"icon_beer", 615}};
    int i = 0;
    for (const auto& [sprite, x] : cells) {
        const engine::Vector2 size{i == 0 ? 150.0f : 120.0f, 40};
        auto& cell = widgets::Rect(sprite, loot, {{0, 0.5f}, {0, 0.5f}, size, {x, 0}});
        scene::ui::ResourceEntity::Build(cell, sprite);
        cell.GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        parts.loot[i++] = cell.GetComponent<scene::ui::ResourceEntity>();
    }
    return parts;
}

// Works for both pages because their loot fields share names; another kind of loot needs the cell
// list, the array, this copy and both pages changed.
template<class P>
void Fill(P& page, const OpponentParts& parts)
{
    page.money = parts.loot[0];
    page.whisky = parts.loot[1];
    page.bubbly = parts.loot[2];
    page.schnaps = parts.loot[3];
    page.beer = parts.loot[4];
}

engine::Prefab RevengeRow()
{
    return engine::Prefab("RevengeEntry", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({0, 84});
        auto& back = widgets::Rect("Back", root, Place::Stretch(3));
        widgets::AddImage(back, "panel_dark", {1, 1, 1, 0.9f});
        auto& row = root.AddComponent<RevengeEntry>();
        auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {48, 0}});
        scene::ui::Logo::Build(logo, {64, 64});
        row.opponentLogo = logo.GetComponent<scene::ui::Logo>();
        auto& rank = widgets::Rect("RankIcon", root, {{0, 0.5f}, {0, 0.5f}, {28, 28}, {104, -16}});
        row.opponentRankIcon = &widgets::AddImage(rank, "ranks/1");
        // The name spans 90 to 410 on the upper line, while the rank name (125 to 255) and the
        // group name (260 to 430) share the lower one with the rank icon.
        row.opponentName = &BattleWidgets::Line("Name", root, {{0, 0.5f}, {0, 0.5f}, {320, 30}, {250, 16}}, 22);
        row.opponentRankName = &BattleWidgets::Line("RankName", root, {{0, 0.5f}, {0, 0.5f}, {130, 26}, {190, -16}}, 16);
        row.opponentGroupName = &BattleWidgets::Line("GroupName", root, {{0, 0.5f}, {0, 0.5f}, {170, 26}, {345, -16}}, 16);
        // Anchored to the right edge, as the button is, so both keep their distance from it at any
        // row width.
        row.timeText = &BattleWidgets::Line("Time", root, {{1, 0.5f}, {1, 0.5f}, {150, 30}, {-250, 0}}, 22, engine::TextAnchor::MiddleRight);
        auto& button = BattleWidgets::KeyButton("RevengeButton", root, {{1, 0.5f}, {1, 0.5f}, {150, 56}, {-88, 0}}, "pvp.revenge", "button_red");
        RevengeEntry* self = &row;
        // The row component sits on the root above the button, so the pointer lasts as long as the
        // button's tree does.
        button.OnClick().AddListener([self] { self->OnButtonClick(); });
        row.button = &button;
    });
}

} // namespace

scene::ui::Page& PvpPagesBuilder::DuelPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("PvPDetailsPage", content, Place::Center(PAGE_SIZE));
    object.SetTag(PvPDetailsPage::TAG);
    // Switched off before the page component is added, so that OnEnable, with its hint offer and
    // its subscription, waits until the page is shown.
    object.SetActive(false);
    auto& page = object.AddComponent<PvPDetailsPage>();
    const auto parts = Opponent(object);
    Fill(page, parts);
    page._opponentLogo = parts.logo;
    page._txtOpponentName = parts.name;
    page._txtOpponentGroupName = parts.group;
    page._unitContainer = parts.units;
    page._txtUnitNum = parts.total;
    page.unitImageTemplate = UnitTemplate();

    page.PvPProtectionHint = &PageParts::Line("ProtectionHint", object, {{0.5f, 0}, {0.5f, 0}, {680, 40}, {0, 130}}, 20,
                                              engine::TextAnchor::MiddleCenter, PageParts::INK);
    // ProtectionHintText colours and bolds its lead with markup, which needs rich text on.
    page.PvPProtectionHint->SetSupportRichText(true);
    // UpdateView switches it on while the user has the pvpProtection item.
    page.PvPProtectionHint->GetGameObject().SetActive(false);

    // The white sprite lets SetColor give the button its whole colour, which UpdateView changes
    // between coin and free.
    auto& change = BattleWidgets::KeyButton("BtnChangeOpponent", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {-140, 56}}, "map.change.button", "white");
    change.OnClick().AddListener([&page] { page.OnChangeOpponentClick(); });
    page.imageChangeOpponent = change.GetGameObject().GetComponent<engine::Image>();
    // Dark ink reads on both of the button's colours; it is coloured once a duel is shown.
    page.imageChangeOpponent->SetColor(PvPDetailsPage::BTN_COIN_COLOR);
    // The page is inactive here, so the search has to include inactive objects.
    if (auto* caption = change.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->SetColor(PageParts::INK);
    auto& attack = BattleWidgets::KeyButton("BtnAttack", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {140, 56}}, "pvp.attack", "button_red");
    attack.OnClick().AddListener([&page] { page.OnStartBattleClick(); });
    return page;
}

scene::ui::Page& PvpPagesBuilder::RevengePage(engine::GameObject& content)
{
    auto& object = widgets::Rect("RevengeDetailsPage", content, Place::Center(PAGE_SIZE));
    object.SetTag(RevengeDetailsPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<RevengeDetailsPage>();
    const auto parts = Opponent(object);
    Fill(page, parts);
    page.opponentLogo = parts.logo;
    page.txtOpponentName = parts.name;
    page.txtOpponentGroupName = parts.group;
    page.unitContainer = parts.units;
    page.txtUnitNum = parts.total;
    page.unitImageTemplate = UnitTemplate();

    auto& back = BattleWidgets::KeyButton("BtnBack", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {-140, 56}}, "pvp.back", "button_blue");
    back.OnClick().AddListener([&page] { page.OnBackButtonClick(); });
    auto& attack = BattleWidgets::KeyButton("BtnAttack", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {140, 56}}, "pvp.revenge", "button_red");
    attack.OnClick().AddListener([&page] { page.OnStartBattleClick(); });
    return page;
}

void PvpPagesBuilder::RevengesTab(engine::GameObject& collection)
{
    auto& tab = widgets::Rect("RevengesPage", collection, Place::Stretch());
    tab.SetTag(RevengesPage::TAG);
    tab.SetActive(false);
    auto& page = tab.AddComponent<RevengesPage>();
    page.tabIconEnabled = engine::SpriteLibrary::Get("icon_duel");
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab("icon_duel", "battleReports.revenge");
    auto& list = widgets::Rect("RevengeScroller", tab, Place::Stretch(10));
    scene::ui::InfiniteScroll::Build(list, RevengeRow(), 8, 88);
    // Sets the list's margin of 10 on each side again after Build: stretched anchors with a size
    // of -20 make it 20 smaller than the tab.
    if (auto* rect = list.GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({-20, -20});
        rect->SetAnchoredPosition({0, 0});
    }
    // Relies on Build having made a child named Content; the RevengeScroller goes on that child,
    // not on the list.
    engine::Transform* listContent = list.GetTransform().Find("Content");
    page.revengeScroller = &listContent->GetGameObject().AddComponent<RevengeScroller>();
    auto& loading = widgets::Rect("LoadingHint", tab, Place::Center({400, 60}));
    BattleWidgets::Caption(loading, "battleReports.loading", 26).SetColor(PageParts::INK);
    // Left active here, while the no-data hint starts hidden.
    page.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", tab, Place::Center({600, 60}));
    BattleWidgets::Caption(none, "battleReports.noRevenges", 26).SetColor(PageParts::INK);
    none.SetActive(false);
    page.noDataHint = &none;
}

} // namespace battle
