/*
 * Builds the object trees of the two happening pages in code and wires their parts into the page
 * components. Each builder makes an inactive, tagged root of PAGE_SIZE, adds the page component,
 * and then stores pointers to the texts, rows and panels in the component's fields. The texts made
 * here are placeholders: the pages write descriptions and coin amounts themselves once enabled,
 * while fixed captions get a Translator with a key. Button listeners capture the page by
 * reference, as the buttons live below the page's own object.
 */
#include "social/happening/HappeningPagesBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/happening/HappeningRankingPage.h"
#include "social/happening/HappeningWarmupPage.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/RankingPageBuilder.h"
#include "social/ranking/RankingScroller.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

constexpr engine::Vector2 PAGE_SIZE{900, 500};
constexpr float ROW_HEIGHT = 72;

engine::Text& Description(engine::GameObject& page, const Place& place)
{
    // Rich text is needed because HappeningTexts::Description puts bold and colour markup around
    // the time line; without it the tags would show as plain characters.
    engine::Text& text = PageParts::Line("Description", page, place, 22, engine::TextAnchor::MiddleCenter, PageParts::INK);
    text.SetSupportRichText(true);
    return text;
}

engine::Button& KeyButton(const char* name, engine::GameObject& parent, const Place& place, const char* key, const char* sprite = "button_blue")
{
    engine::Button& button = widgets::TextButton(name, parent, place, "", sprite);
    // The caption's text comes from the Translator added with the key, not from the button call. A
    // button without a Text below it is returned untranslated.
    if (auto* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>(key);
    return button;
}

// A medal of a place with the coins it wins beside it.
engine::Text& Reward(engine::GameObject& parent, int place, const Place& at)
{
    auto& cell = widgets::Rect("Reward" + std::to_string(place), parent, at);
    widgets::AddImage(cell, "panel_dark", {1, 1, 1, 0.9f});
    auto& medal = widgets::Rect("Medal", cell, {{0, 0.5f}, {0, 0.5f}, {48, 48}, {34, 0}});
    // The place number picks the sprite, so place 2 loads "ranking/place2" and also prints 2 on
    // the medal.
    widgets::AddImage(medal, "ranking/place" + std::to_string(place)).SetType(engine::Image::Type::Simple);
    PageParts::Line("Place", medal, Place::Stretch(4), 20, engine::TextAnchor::MiddleCenter, PageParts::INK).SetText(std::to_string(place));
    auto& coin = widgets::Rect("Coin", cell, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {84, 0}});
    widgets::AddImage(coin, "icon_coin").SetType(engine::Image::Type::Simple);
    // Only this text is returned, because the page fills in the amount later. The text is 116
    // narrower than the cell and shifted right by half of that, 58, which keeps the left part free
    // for the medal and the coin: in a cell 260 wide, 144 remain for the number.
    return PageParts::Line("Amount", cell, {{0, 0.5f}, {1, 0.5f}, {-116, 36}, {58, 0}}, 24, engine::TextAnchor::MiddleLeft, {0.95f, 0.93f, 0.88f, 1});
}

} // namespace

scene::ui::Page& BuildHappeningWarmupPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("HappeningWarmupPage", content, Place::Center(PAGE_SIZE));
    object.SetTag(HappeningWarmupPage::TAG);
    // The object is deactivated before the component is added, so that the fields below are wired
    // before OnEnable uses them.
    object.SetActive(false);
    auto& page = object.AddComponent<HappeningWarmupPage>();
    page.description = &Description(object, {{0.5f, 1}, {0.5f, 1}, {840, 150}, {0, -100}});
    page.firstAmount = &Reward(object, 1, {{0.5f, 0}, {0.5f, 0}, {260, 64}, {-280, 120}});
    page.secondAmount = &Reward(object, 2, {{0.5f, 0}, {0.5f, 0}, {260, 64}, {0, 120}});
    page.thirdAmount = &Reward(object, 3, {{0.5f, 0}, {0.5f, 0}, {260, 64}, {280, 120}});
    return page;
}

scene::ui::Page& BuildHappeningRankingPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("HappeningRankingPage", content, Place::Center(PAGE_SIZE));
    object.SetTag(HappeningRankingPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<HappeningRankingPage>();
    page.description = &Description(object, {{0.5f, 1}, {0.5f, 1}, {840, 70}, {0, -45}});

    // The three leaders, each with the coins of its place.
    for (int i = 0; i < 3; ++i) {
        // Rows step down by their height and a gap of 6, which is 78: the tops are at -100, -178
        // and -256.
        const float y = -100 - i * (ROW_HEIGHT + 6);
        auto& row = widgets::Rect("Leader" + std::to_string(i), object, {{0, 1}, {1, 1}, {-200, ROW_HEIGHT}, {-80, y}, {0.5f, 1}});
        HappeningRankingPage::Leader leader;
        leader.row = &BuildRankingRow(row, false);
        // The reward is 8 lower in height than the row and starts 4 further down, so it sits
        // centred beside it. Place numbers start at 1, the loop at 0.
        leader.coins = &Reward(object, i + 1, {{1, 1}, {1, 1}, {170, ROW_HEIGHT - 8}, {-100, y - 4}, {0.5f, 1}});
        // The order matters: HappeningRankingPage matches leaders[i] with the i-th leader of the
        // answer and the i-th coin amount.
        page.leaders.push_back(leader);
    }
    // Takes the space of the leader rows, starting at the same top. SetData shows it when the
    // answer has no leaders.
    auto& none = widgets::Rect("NoData", object, {{0, 1}, {1, 1}, {-200, 3 * ROW_HEIGHT}, {-80, -100}, {0.5f, 1}});
    PageParts::Line("Text", none, Place::Stretch(), 24, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("happening.noLeaders");
    none.SetActive(false);
    page.noData = &none;

    auto& own = widgets::Rect("MyRank", object, {{0, 0}, {1, 0}, {-200, ROW_HEIGHT}, {-80, 110}});
    page.myRank = &BuildRankingRow(own, true);
    engine::Button& showList = KeyButton("BtnShowList", object, {{1, 0}, {1, 0}, {170, 60}, {-100, 110}}, "happening.showList");
    showList.OnClick().AddListener([&page] { page.OnShowListClick(true); });

    // The full list over the page.
    auto& list = widgets::Rect("CurrentRanking", object, Place::Stretch());
    widgets::AddImage(list, "panel");
    // A second row for the player's own place, since the list covers the one on the page. SetData
    // fills both from the same entry.
    auto& ownInList = widgets::Rect("MyRank", list, {{0, 1}, {1, 1}, {-220, ROW_HEIGHT}, {-90, -14}, {0.5f, 1}});
    page.myRankToggle = &BuildRankingRow(ownInList, true);
    engine::Button& range = KeyButton("BtnMyRange", list, {{1, 1}, {1, 1}, {170, 56}, {-100, -22}, {0.5f, 1}}, "ranking.myRange");
    range.OnClick().AddListener([&page] { page.OnToggleRangeClick(); });
    // The bar is a child of the range button and marks that the list is shown around the player;
    // the page switches it with _myRange.
    auto& mark = widgets::Rect("Highlighter", range.GetGameObject(), {{0.5f, 0}, {0.5f, 0}, {130, 6}, {0, -6}});
    widgets::AddImage(mark, "white", {0.0f, 0.67f, 0.24f, 1});
    page.highlighter = &mark;
    // Leaves room for the own row above and the back button below: the height is 182 less than the
    // list's, and the offset is -96 / 2 + 40 = -8.
    auto& area = widgets::Rect("ScrollArea", list, {{0, 0}, {1, 1}, {-20, -(ROW_HEIGHT + 110)}, {0, -(ROW_HEIGHT + 24) / 2 + 40}});
    page._scrollArea = &area;
    page.rankingScroller = &BuildRankingList(area);
    engine::Button& hideList = KeyButton("BtnHideList", list, {{0.5f, 0}, {0.5f, 0}, {200, 56}, {0, 40}}, "pvp.back");
    hideList.OnClick().AddListener([&page] { page.OnShowListClick(false); });
    auto& loading = widgets::Rect("LoadingHint", list, Place::Center({400, 60}));
    PageParts::Line("Text", loading, Place::Stretch(), 26, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("ranking.loading");
    page.loadingHint = &loading;
    // Starts closed; OnShowListClick(true) opens it, and so does switching the range on.
    list.SetActive(false);
    page.currentRanking = &list;
    return page;
}

} // namespace vorlApp::social
