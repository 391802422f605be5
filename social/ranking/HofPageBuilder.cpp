/*
 * Builds one hall-of-fame tab as a tree of widgets and hands the parts to the HofPage component on
 * it. BuildHofTab lays out the month list, the three leader cards, the own row and the button that
 * opens the full board; CurrentRanking then adds that board as a panel covering the tab. Buttons
 * call back into the page, which holds the references set here. The order matters at the end: Init
 * runs last, because it works on the leaders and the month list.
 */
#include "social/ranking/HofPageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/HofLeader.h"
#include "social/ranking/HofPage.h"
#include "social/ranking/RankingPageBuilder.h"
#include "social/ranking/RankingScroller.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

// Kept equal to the row height in RankingPageBuilder.cpp, which sizes the list rows; the own rows
// here take their height from this one.
constexpr float ROW_HEIGHT = 76;
constexpr engine::Vector2 CARD_SIZE{290, 270};
constexpr engine::Color LIGHT{0.95f, 0.93f, 0.88f, 1};

// Makes the button with an empty caption and leaves the wording to a Translator on its text, so
// the caption comes from `key`. A button without a Text child simply gets no caption.
engine::Button& KeyButton(const char* name, engine::GameObject& parent, const Place& place, const char* key)
{
    engine::Button& button = widgets::TextButton(name, parent, place, "", "button_blue");
    if (auto* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>(key);
    return button;
}

// Makes a centred, translated line of text in its own object and writes that object into `field`,
// so the page can switch the whole hint on and off. The hint is left active; a caller that wants
// it hidden must do so itself.
void Hint(const char* name, engine::GameObject& parent, const Place& place, const char* key, engine::WeakRef<engine::GameObject>& field)
{
    auto& hint = widgets::Rect(name, parent, place);
    PageParts::Line("Text", hint, Place::Stretch(), 26, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>(key);
    field = &hint;
}

// A leader card: the medal of its place on top, the picture, name, middle and bottom lines, the
// score and the coins the place wins.
HofLeader& Card(engine::GameObject& parent, int place, float x)
{
    // The place number, 1 to 3, picks both the object name and the medal sprite: place 2 gives
    // "Leader2" and "ranking/place2". `x` shifts the card from the middle of the parent's top
    // edge.
    auto& card = widgets::Rect("Leader" + std::to_string(place), parent, {{0.5f, 1}, {0.5f, 1}, CARD_SIZE, {x, -70}, {0.5f, 1}});
    widgets::AddImage(card, "panel_dark", {1, 1, 1, 0.9f});
    auto& leader = card.AddComponent<HofLeader>();
    auto& medal = widgets::Rect("Medal", card, {{0, 1}, {0, 1}, {56, 56}, {38, -38}});
    widgets::AddImage(medal, "ranking/place" + std::to_string(place)).SetType(engine::Image::Type::Simple);
    PageParts::Line("Place", medal, Place::Stretch(6), 22, engine::TextAnchor::MiddleCenter, PageParts::INK).SetText(std::to_string(place));
    auto& logo = widgets::Rect("Logo", card, {{0.5f, 1}, {0.5f, 1}, {72, 72}, {0, -48}});
    // Build must come before the lookup below, since it is what equips the object with its Logo.
    scene::ui::Logo::Build(logo, {72, 72});
    leader.logo = logo.GetComponent<scene::ui::Logo>();
    leader.textTop = &PageParts::Line("Top", card, {{0, 1}, {1, 1}, {-20, 30}, {0, -104}}, 22, engine::TextAnchor::MiddleCenter, LIGHT);
    leader.textMiddle = &PageParts::Line("Middle", card, {{0, 1}, {1, 1}, {-20, 24}, {0, -132}}, 16, engine::TextAnchor::MiddleCenter, LIGHT);
    leader.textBottom = &PageParts::Line("Bottom", card, {{0, 1}, {1, 1}, {-20, 24}, {0, -156}}, 16, engine::TextAnchor::MiddleCenter, LIGHT);
    leader.textScore = &PageParts::Line("Score", card, {{0, 1}, {1, 1}, {-20, 30}, {0, -186}}, 22, engine::TextAnchor::MiddleCenter, LIGHT);
    auto& reward = widgets::Rect("Reward", card, {{0.5f, 0}, {0.5f, 0}, {200, 44}, {0, 30}});
    widgets::AddImage(reward, "panel", {1, 1, 1, 0.95f});
    auto& coin = widgets::Rect("Coin", reward, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {26, 0}});
    widgets::AddImage(coin, "icon_coin").SetType(engine::Image::Type::Simple);
    // Leaves room for the coin on the left. The reward panel is 200 wide, so the text is 200 - 56
    // = 144 wide and shifted 22 to the right, running from 50 to 194, while the coin ends at 26 +
    // 16 = 42.
    leader.textReward = &PageParts::Line("Amount", reward, {{0, 0}, {1, 1}, {-56, 0}, {22, 0}}, 24, engine::TextAnchor::MiddleCenter, PageParts::INK);
    return leader;
}

// The full board over the page: the own row with the range button, the list and the way back.
void CurrentRanking(engine::GameObject& tab, HofPage& page)
{
    auto& list = widgets::Rect("CurrentRanking", tab, Place::Stretch());
    widgets::AddImage(list, "panel");
    // The row's right edge stops 220 / 2 + 90 = 200 short of the panel's, and its left edge starts
    // 20 in. The button beside it spans 15 to 185 from the right, so a change to either width or
    // offset has to keep the two apart.
    auto& own = widgets::Rect("MyRank", list, {{0, 1}, {1, 1}, {-220, ROW_HEIGHT}, {-90, -14}, {0.5f, 1}});
    page.myRankToggle = &BuildRankingRow(own, true);
    engine::Button& range = KeyButton("BtnMyRange", list, {{1, 1}, {1, 1}, {170, 56}, {-100, -22}, {0.5f, 1}}, "ranking.myRange");
    // The listener keeps a plain reference to the page. The button hangs under the tab that
    // carries the page component, so the two belong to the same tree.
    range.OnClick().AddListener([&page] { page.OnToggleMyRangeClick(); });
    auto& mark = widgets::Rect("Highlighter", range.GetGameObject(), {{0.5f, 0}, {0.5f, 0}, {130, 6}, {0, -6}});
    widgets::AddImage(mark, "white", {0.0f, 0.67f, 0.24f, 1});
    page.highlighter = &mark;
    // With ROW_HEIGHT 76 the area is 76 + 110 = 186 shorter than the panel and its centre sits 10
    // lower, since -(76 + 24) / 2 + 40 = -10. That leaves 103 at the top for the own row, which
    // ends at 14 + 76 = 90, and 83 at the bottom for the back button.
    auto& area = widgets::Rect("ScrollArea", list, {{0, 0}, {1, 1}, {-20, -(ROW_HEIGHT + 110)}, {0, -(ROW_HEIGHT + 24) / 2 + 40}});
    page.scrollArea = &area;
    page.rankingScroller = &BuildRankingList(area);
    engine::Button& hide = KeyButton("BtnHideList", list, {{0.5f, 0}, {0.5f, 0}, {200, 56}, {0, 40}}, "pvp.back");
    hide.OnClick().AddListener([&page] { page.OnHideCurrentClick(); });
    Hint("LoadingHint", list, Place::Center({400, 60}), "ranking.loading", page.loadingHint);
    Hint("NoDataHint", list, Place::Center({600, 60}), "ranking.noData", page.noDataHint);
    // The board starts with the loading hint on and the no-data hint off, so the two texts, both
    // centred on the panel, don't overlap before the page has an answer.
    page.noDataHint->SetActive(false);
    list.SetActive(false);
    page.currentRanking = &list;
}

} // namespace

HofPage& BuildHofTab(engine::GameObject& collection, const std::string& rankingType, const char* icon)
{
    auto& tab = widgets::Rect("HofPage_" + rankingType, collection, Place::Stretch());
    tab.SetTag("ranking." + rankingType);
    // Switched off before the page component is added, so the page is wired while its tab is
    // inactive.
    tab.SetActive(false);
    auto& page = tab.AddComponent<HofPage>();
    page.tabIconEnabled = engine::SpriteLibrary::Get(icon);
    page.tabTemplate = RankingTab(icon, "ranking." + rankingType);

    // The month list, and the time left in the running month beside it.
    auto& months = widgets::Rect("Months", tab, {{0, 1}, {0, 1}, {280, 46}, {150, -32}});
    months.AddComponent<engine::CanvasGroup>();
    // The last argument is 276, six times the box's height of 46. The ListBox is fetched from the
    // same object afterwards, so Build has to come first.
    scene::ui::ListBox::Build(months, {280, 46}, 6 * 46);
    page.ddlMonth = months.GetComponent<scene::ui::ListBox>();
    engine::Text& remaining = PageParts::Line("Remaining", tab, {{0, 1}, {1, 1}, {-340, 46}, {150, -32}}, 22, engine::TextAnchor::MiddleRight, PageParts::INK);
    // Lets markup inside the remaining-time string act as formatting instead of showing as
    // characters.
    remaining.SetSupportRichText(true);
    page.remaining = &remaining;

    // Card width plus a gap of 24, so 290 + 24 = 314 from one card's centre to the next.
    const float step = CARD_SIZE.x + 24;
    // The array is in order of place, but the screen shows second, first, third from left to
    // right: x is 0 for place 1, -314 for place 2 and 314 for place 3. Together they take 3 * 290
    // + 2 * 24 = 918 of width.
    page.leaders = {&Card(tab, 1, 0), &Card(tab, 2, -step), &Card(tab, 3, step)};
    // Takes the same band as the cards, 70 below the top and as high as a card, so it stands in
    // their place when there are no leaders.
    auto& none = widgets::Rect("NoData", tab, {{0, 1}, {1, 1}, {-40, CARD_SIZE.y}, {0, -70}, {0.5f, 1}});
    PageParts::Line("Text", none, Place::Stretch(), 26, engine::TextAnchor::MiddleCenter, PageParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("hof.noLeaders");
    none.SetActive(false);
    page.noData = &none;

    auto& own = widgets::Rect("MyRank", tab, {{0, 0}, {1, 0}, {-220, ROW_HEIGHT}, {-90, 56}});
    page.myRank = &BuildRankingRow(own, true);
    engine::Button& show = KeyButton("BtnShowList", tab, {{1, 0}, {1, 0}, {170, 60}, {-100, 56}}, "happening.showList");
    show.OnClick().AddListener([&page] { page.OnShowCurrentClick(); });

    // Fills the remaining page fields, from the range toggle row to the two hints, and so must run
    // before Init.
    CurrentRanking(tab, page);
    // The list listens and the rewards stand once every field is wired.
    page.Init(rankingType, false);
    return page;
}

} // namespace vorlApp::social
