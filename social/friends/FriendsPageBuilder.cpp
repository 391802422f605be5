/*
 * Builds the friends window in code: a hidden page object with two hidden tab pages below it, one
 * for the friend grid and one for the player search. Each tab gets an infinite scroll whose rows
 * come from a prefab function that creates the widgets, connects the buttons and fills the row
 * component's fields. The components reach their widgets through these fields alone, so a field
 * left unset here shows up later as a widget that is not updated.
 */
#include "social/friends/FriendsPageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "social/friends/FriendlistItem.h"
#include "social/friends/FriendlistPage.h"
#include "social/friends/FriendlistRowEntity.h"
#include "social/friends/FriendlistScroller.h"
#include "social/friends/FriendsPages.h"
#include "social/friends/PlayerSearchPage.h"
#include "social/friends/PlayerSearchResultEntry.h"
#include "social/friends/PlayerSearchScroller.h"
#include "social/parts/SocialParts.h"
#include "ui/Translator.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Five cells across take 5 x 106 plus four gaps of 10 and the side paddings of 6, 582 in all,
// within the page's 740.
constexpr engine::Vector2 CELL{106, 122};
// A cell's 122 plus the row's padding of 4 above and below.
constexpr float GRID_ROW_HEIGHT = 130;
constexpr int GRID_ROWS = 5;
constexpr float RESULT_ROW_HEIGHT = 96;
constexpr int RESULT_ROWS = 6;
constexpr int SEARCH_LIMIT = 32;
constexpr int MAIL_LIMIT = 1000;
const engine::Color GREY{0.72f, 0.72f, 0.72f, 1};

// The size is given twice: as the rect's own and as the preferred size, which the row's layout
// group goes by when it places the cells.
engine::GameObject& Cell(const char* name, engine::GameObject& row, const char* sprite)
{
    auto& cell = widgets::Rect(name, row, Place::Center(CELL));
    auto& size = cell.AddComponent<engine::LayoutElement>();
    size.SetPreferredWidth(CELL.x);
    size.SetPreferredHeight(CELL.y);
    widgets::AddImage(cell, sprite);
    return cell;
}

void BuildFriendCell(engine::GameObject& cell, FriendlistItem& item)
{
    // A place lists lower anchor, upper anchor, size and position; here 64 by 64, set 42 below the
    // middle of the cell's top edge.
    auto& logo = widgets::Rect("Logo", cell, {{0.5f, 1}, {0.5f, 1}, {64, 64}, {0, -42}});
    scene::ui::Logo::Build(logo, {64, 64});
    item._logo = logo.GetComponent<scene::ui::Logo>();
    item._textName = &SocialParts::TextAt("Name", cell, {{0, 0}, {1, 0}, {-10, 30}, {0, 22}}, 18, engine::TextAnchor::MiddleCenter);
    auto& dot = widgets::Rect("Online", cell, {{0, 1}, {0, 1}, {16, 16}, {14, -14}});
    // The colour comes later from SetData, which tints this circle by the friend's online state.
    item._imgOnline = &widgets::AddImage(dot, "circle");
    item._imgOnline->SetType(engine::Image::Type::Simple);
    auto& rank = widgets::Rect("Rank", cell, {{1, 1}, {1, 1}, {26, 26}, {-16, -16}});
    item._imgRank = &widgets::AddImage(rank, "empty");
    item._imgRank->SetType(engine::Image::Type::Simple);
    // Made last so that it lies over the rest of the cell; at three quarters opacity the friend
    // still shows through. SetData turns it on while the status is not active.
    auto& pending = widgets::Rect("Pending", cell, Place::Stretch());
    widgets::AddImage(pending, "panel_dark", {1, 1, 1, 0.75f});
    SocialParts::TextAt("Text", pending, Place::Stretch(6), 18, engine::TextAnchor::MiddleCenter)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("friends.pending");
    pending.SetActive(false);
    item._pendingLayer = &pending;
}

void BuildGridRow(engine::GameObject& root, FriendlistPage& page)
{
    auto& layout = root.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({6, 6, 4, 4});
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Without forced expansion the cells keep their preferred size, so a short last row stays
    // packed to the left.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& row = root.AddComponent<FriendlistRowEntity>();

    // Comes before the friend cells, so the layout puts it leftmost. In the first row it takes the
    // room of one friend, which leaves the fifth friend cell hidden.
    auto& add = Cell("AddFriend", root, "panel");
    auto& plus = widgets::Rect("Icon", add, {{0.5f, 1}, {0.5f, 1}, {52, 52}, {0, -42}});
    widgets::AddImage(plus, "plus").SetType(engine::Image::Type::Simple);
    SocialParts::TextAt("Text", add, {{0, 0}, {1, 0}, {-10, 30}, {0, 22}}, 18, engine::TextAnchor::MiddleCenter, SocialParts::INK)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("friends.add");
    // The page is captured by reference and must outlive the rows, which holds because they are
    // built beneath its object.
    add.AddComponent<engine::Button>().OnClick().AddListener([&page] { page.OnAddFriendButtonClick(); });
    row.addFriendButton = &add;

    // The order matters: cell k shows the k-th friend of the row's range, counted from 0.
    for (int k = 0; k < FriendlistRowEntity::CELLS; ++k) {
        auto& cell = Cell("Friend", root, "panel_dark");
        cell.SetName("Friend" + std::to_string(k));
        auto& item = cell.AddComponent<FriendlistItem>();
        BuildFriendCell(cell, item);
        row.friendlistItems[static_cast<std::size_t>(k)] = &item;
    }
}

FriendlistPage& BuildFriendlist(engine::GameObject& parent)
{
    auto& object = widgets::Rect("Friendlist", parent, Place::Stretch());
    object.SetTag(FriendlistPage::TAG);
    // Switched off before the page component is added, so the page does not come alive while its
    // fields are still unset.
    object.SetActive(false);
    auto& page = object.AddComponent<FriendlistPage>();
    page.tabIconEnabled = engine::SpriteLibrary::Get("icon_friends");
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab("icon_friends", "friends");
    auto& list = widgets::Rect("Grid", object, Place::Stretch(10));
    scene::ui::InfiniteScroll::Build(list, engine::Prefab("FriendlistRowEntity", [&page](engine::GameObject& root) { BuildGridRow(root, page); }),
                                     GRID_ROWS, GRID_ROW_HEIGHT);
    auto& rect = *list.GetComponent<engine::RectTransform>();
    // Set again after Build, so that the list fills the page with a margin of 10 whatever size
    // Build left it with.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-20, -20});
    list.GetComponent<engine::ScrollRect>()->SetScrollSensitivity(GRID_ROW_HEIGHT);
    // The scroller must sit on the list's first child, which exists only after Build: its Refresh
    // looks for the InfiniteScroll on its own object.
    page.friendlistScroller = &list.GetChild(0).AddComponent<FriendlistScroller>();
    return page;
}

// Lays out one search result and wires its buttons to the row's own entry. Unlike the grid row it
// needs no page, as the entry gets its scroller through Init.
void BuildResultRow(engine::GameObject& root)
{
    widgets::AddImage(root, "panel_dark");
    auto& entry = root.AddComponent<PlayerSearchResultEntry>();
    auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {42, 0}});
    scene::ui::Logo::Build(logo, {64, 64});
    entry.logo = logo.GetComponent<scene::ui::Logo>();
    auto& rank = widgets::Rect("RankIcon", root, {{0, 1}, {0, 1}, {26, 26}, {100, -26}});
    entry.rankIcon = &widgets::AddImage(rank, "empty");
    entry.rankIcon->SetType(engine::Image::Type::Simple);
    entry.userName = &SocialParts::TextAt("UserName", root, {{0, 1}, {0, 1}, {300, 30}, {270, -26}}, 22);
    entry.groupInfo = &SocialParts::TextAt("GroupInfo", root, {{0, 0}, {0, 0}, {300, 26}, {236, 24}}, 18, engine::TextAnchor::MiddleLeft, GREY);
    entry.groupRank = &SocialParts::TextAt("GroupRank", root, {{0, 0}, {0, 0}, {150, 26}, {470, 24}}, 18, engine::TextAnchor::MiddleLeft, GREY);

    SocialParts::IconButton("MailButton", root, {{1, 0.5f}, {1, 0.5f}, {44, 44}, {-36, 0}}, "icon_mail")
        .OnClick()
        .AddListener([&entry] { entry.OnSendMessageClick(); });
    entry.addFriend = &SocialParts::IconButton("AddFriend", root, {{1, 0.5f}, {1, 0.5f}, {44, 44}, {-92, 0}}, "plus");
    entry.addFriend->OnClick().AddListener([&entry] { entry.OnAddFriendClick(); });
    entry.removeFriend = &SocialParts::IconButton("RemoveFriend", root, {{1, 0.5f}, {1, 0.5f}, {44, 44}, {-148, 0}}, "minus");
    entry.removeFriend->OnClick().AddListener([&entry] { entry.OnRemoveFriendClick(); });
    // Shares the add button's place at -92; SetFriendAction never shows the two together.
    auto& disabled = widgets::Rect("FriendDisabled", root, {{1, 0.5f}, {1, 0.5f}, {36, 36}, {-92, 0}});
    widgets::AddImage(disabled, "lock").SetType(engine::Image::Type::Simple);
    disabled.SetActive(false);
    entry.friendDisabled = &disabled;

    // The mail form stretches over the whole row and is made last to lie on top of it. It stays
    // hidden until the mail button is tapped, and closing it uncovers the row again.
    auto& mail = widgets::Rect("SendMessageContainer", root, Place::Stretch());
    widgets::AddImage(mail, "panel");
    entry.message = &SocialParts::Input("Message", mail, {{0, 0.5f}, {0, 0.5f}, {500, 48}, {262, 0}}, "friends.mail.placeholder", MAIL_LIMIT);
    SocialParts::Button("SubmitMessage", mail, {{1, 0.5f}, {1, 0.5f}, {130, 48}, {-124, 0}}, "friends.mail.send")
        .OnClick()
        .AddListener([&entry] { entry.OnSubmitMessageClick(); });
    SocialParts::IconButton("CancelMessage", mail, {{1, 0.5f}, {1, 0.5f}, {40, 40}, {-30, 0}}, "close")
        .OnClick()
        .AddListener([&entry] { entry.OnCancelMessageClick(); });
    mail.SetActive(false);
    entry.sendMessageContainer = &mail;
}

PlayerSearchPage& BuildPlayerSearch(engine::GameObject& parent)
{
    auto& object = widgets::Rect("PlayerSearch", parent, Place::Stretch());
    object.SetTag(PlayerSearchPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<PlayerSearchPage>();
    page.tabIconEnabled = engine::SpriteLibrary::Get("icon_profile");
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab("icon_profile", "playerSearch");
    page.searchTerm = &SocialParts::Input("SearchTerm", object, {{0, 1}, {0, 1}, {520, 48}, {270, -30}}, "friends.search.placeholder", SEARCH_LIMIT);
    SocialParts::Button("SearchButton", object, {{1, 1}, {1, 1}, {180, 48}, {-100, -30}}, "friends.search")
        .OnClick()
        .AddListener([&page] { page.OnStartSearchClick(); });

    // Leaves a strip at the top for the input and the search button: with a centred pivot, 70 less
    // height moved down by 30 keeps 65 free above and 5 below.
    auto& list = widgets::Rect("Results", object, {{0, 0}, {1, 1}, {-20, -70}, {0, -30}});
    scene::ui::InfiniteScroll::Build(list, engine::Prefab("PlayerSearchResultEntry", &BuildResultRow), RESULT_ROWS, RESULT_ROW_HEIGHT);
    auto& rect = *list.GetComponent<engine::RectTransform>();
    // Repeats the values after Build, here with the offset too, because this list does not sit in
    // the middle of its page.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-20, -70});
    rect.SetAnchoredPosition({0, -30});
    list.GetComponent<engine::ScrollRect>()->SetScrollSensitivity(RESULT_ROW_HEIGHT);
    page.playerSearchScroller = &list.GetChild(0).AddComponent<PlayerSearchScroller>();
    list.SetActive(false);
    page.loadingHint = &SocialParts::Hint("LoadingHint", object, "loading");
    page.loadingHint->SetActive(false);
    page.noData = &SocialParts::Hint("NoData", object, "friends.search.none");
    return page;
}

} // namespace

// The page and both its tabs are handed back switched off, so whoever opens the window has to
// activate them.
FriendsPages& BuildFriendsPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("FriendsPage", content, Place::Center({740, 400}));
    object.SetTag(FriendsPages::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<FriendsPages>();
    page.tabContainerTemplate = scene::ui::PageTabsBuilder::Strip();
    BuildFriendlist(object);
    BuildPlayerSearch(object);
    return page;
}

} // namespace vorlApp::social
