/*
 * Builds the search page: a row with the input and buttons on top, a scrolling list of groups
 * under it, and a view of one group that covers both. Each part is stored in a field of
 * SearchPage, SearchResultGroup or GroupListEntry, and those classes later fill and switch what is
 * laid out here. Clicks go to the page, the result view or the row they belong to, while changes
 * to another page of the group window go to the window's controller. The page and the result view
 * both start hidden.
 */
#include "social/group/SearchPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/group/GroupListEntry.h"
#include "social/group/GroupListScroller.h"
#include "social/group/GroupMemberBuilder.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupParts.h"
#include "social/group/SearchPage.h"
#include "social/group/SearchResultGroup.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// The height has to fit the row's content: the panel takes 4 off each edge, which leaves 76, and
// the logo needs 68 of that.
constexpr float ROW_HEIGHT = 84;
constexpr int ROW_COUNT = 9;

// Serves as the build function of the row prefab, so it has to set up a complete row from the bare
// root it is given. The listener refers to the entry on the same object as the button, so the two
// live equally long.
void BuildRow(engine::GameObject& root)
{
    auto& back = widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<GroupListEntry>();
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    button.OnClick().AddListener([&row] { row.ShowGroup(); });
    auto& panel = widgets::Rect("Panel", root, Place::Stretch(4));
    // Measured from the panel's left edge, the logo covers 10 to 78, the tag 90 to 180 and the
    // name 180 to 600. The boss line below runs from 90 to 600, exactly under tag and name
    // together, so a change of one width affects the others.
    row.logo = &GroupParts::LogoAt("Logo", panel, {{0, 0.5f}, {0, 0.5f}, {68, 68}, {44, 0}});
    row.groupTag = &GroupParts::Line("Tag", panel, {{0, 0.5f}, {0, 0.5f}, {90, 34}, {135, 14}}, 24, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    row.groupTag->SetFontStyle(engine::FontStyle::Bold);
    row.groupName = &GroupParts::Line("Name", panel, {{0, 0.5f}, {0, 0.5f}, {420, 34}, {390, 14}}, 24, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    row.groupBoss = &GroupParts::Line("Boss", panel, {{0, 0.5f}, {0, 0.5f}, {510, 28}, {345, -18}}, 18, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    // The members, the icon and the score are anchored to the right edge, so a wider row adds its
    // space between them and the name instead of stretching the texts.
    row.groupMembers = &GroupParts::Line("Members", panel, {{1, 0.5f}, {1, 0.5f}, {200, 30}, {-280, 0}}, 20,
        engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    GroupParts::Picture("ScoreIcon", panel, {{1, 0.5f}, {1, 0.5f}, {30, 30}, {-140, 0}}, "icon_trophy");
    row.groupScore = &GroupParts::Line("Score", panel, {{1, 0.5f}, {1, 0.5f}, {100, 30}, {-60, 0}}, 22, engine::TextAnchor::MiddleRight,
        GroupParts::LIGHT);
}

// Lays out the view of a single group on an opaque place of its own over the page and wires its
// buttons. It holds no group yet: the view stays hidden until SearchResultGroup::DisplayGroup
// fills it and switches it on.
SearchResultGroup& BuildResult(engine::GameObject& page, SearchPage& search, GroupPagesController& window)
{
    auto& root = widgets::Rect("Result", page, Place::Stretch());
    widgets::AddImage(root, "panel");
    auto& view = root.AddComponent<SearchResultGroup>();
    GroupParts::CaptionButton("Back", root, {{0, 1}, {0, 1}, {160, 52}, {96, -36}}, "back", "button_grey")
        .OnClick()
        .AddListener([&search] { search.OnHideResultClick(); });
    // This button and the next one share one place. DisplayGroup shows at most one of them,
    // depending on whether the user has a group and may create one.
    view.myGroup = &GroupParts::CaptionButton("MyGroup", root, {{1, 1}, {1, 1}, {220, 52}, {-126, -36}}, "group.myGroup", "button_blue");
    view.myGroup->OnClick().AddListener([&window] { window.OnShowMyGroupClick(false); });
    view.createGroup = &GroupParts::CaptionButton("CreateGroup", root, {{1, 1}, {1, 1}, {220, 52}, {-126, -36}}, "group.createGroup");
    view.createGroup->OnClick().AddListener([&window] { window.OnShowCreateClick(); });

    // The group at the left.
    auto& info = widgets::Rect("Info", root, {{0, 0}, {0.33f, 1}, {-30, -90}, {5, -35}});
    view.groupIcon = &GroupParts::LogoAt("Logo", info, {{0.5f, 1}, {0.5f, 1}, {120, 120}, {0, -70}});
    view.groupName = &GroupParts::Line("Name", info, {{0, 1}, {1, 1}, {0, 40}, {0, -152}}, 28);
    view.points = &GroupParts::Line("Points", info, {{0, 1}, {1, 1}, {0, 30}, {0, -190}}, 22);
    auto& count = widgets::Rect("MemberCount", info, {{0, 1}, {1, 1}, {0, 30}, {0, -224}});
    GroupParts::Caption("Caption", count, {{0, 0}, {0.6f, 1}, {0, 0}, {0, 0}}, "group.members", 22, engine::TextAnchor::MiddleRight);
    view.memberCount = &GroupParts::Line("Count", count, {{0.6f, 0}, {0.75f, 1}, {0, 0}, {0, 0}}, 22, engine::TextAnchor::MiddleRight);
    GroupParts::Line("Slash", count, {{0.75f, 0}, {0.8f, 1}, {0, 0}, {0, 0}}, 22).SetText("/");
    view.maxMembers = &GroupParts::Line("Max", count, {{0.8f, 0}, {1, 1}, {0, 0}, {0, 0}}, 22, engine::TextAnchor::MiddleLeft);
    // The profile takes the height that is left: it starts 255 below the column's top, just under
    // the member count that ends at 239, and stops 15 above the bottom. It is the one block here
    // that grows with the window.
    auto& profile = widgets::Rect("Profile", info, {{0, 0}, {1, 1}, {-10, -270}, {0, -120}});
    widgets::AddImage(profile, "panel_dark");
    view.profileText = &GroupParts::Line("ProfileText", profile, Place::Stretch(10), 20, engine::TextAnchor::MiddleLeft, GroupParts::LIGHT);
    view.profileText->SetResizeTextForBestFit(false);

    // The members in the middle.
    GroupParts::Caption("MembersTitle", root, {{0.345f, 1}, {0.67f, 1}, {0, 30}, {0, -40}}, "group.members", 24);
    view.membersContainer = &GroupParts::ScrollColumn("Members", root, {{0.345f, 0}, {0.67f, 1}, {0, -90}, {0, -45}}, 6);
    view.memberTemplate = GroupMemberBuilder::MemberRowTemplate();

    // The record, the achievements and the application at the right.
    auto& right = widgets::Rect("Right", root, {{0.685f, 0}, {1, 1}, {-20, -90}, {-10, -35}});
    view.warRecord = GroupWarRecord::Build(right, {{0, 1}, {1, 1}, {0, 180}, {0, -90}});
    GroupParts::Caption("AchievementsTitle", right, {{0, 1}, {1, 1}, {0, 30}, {0, -200}}, "group.achievements", 22);
    view.acvContainer = &GroupMemberBuilder::AchievementGrid(right, {{0, 1}, {1, 1}, {0, 130}, {0, -285}});
    view.acvTemplate = GroupMemberBuilder::AchievementTemplate();

    // Start, Cancel and the pair of Submit and Stop all use the same row, 6 to 62 above the
    // bottom, with the message input over it from 80 to 170. They are alternatives, so
    // SearchResultGroup has to hide one set before it shows another.
    auto& apply = widgets::Rect("Application", right, {{0, 0}, {1, 0}, {0, 170}, {0, 85}});
    view.applicationStart = &GroupParts::CaptionButton("Start", apply, {{0, 0}, {1, 0}, {-20, 56}, {0, 34}}, "group.application.start");
    view.applicationStart->OnClick().AddListener([&view] { view.OnApplicationStartClick(); });
    view.applicationCancel =
        &GroupParts::CaptionButton("Cancel", apply, {{0, 0}, {1, 0}, {-20, 56}, {0, 34}}, "group.application.cancel", "button_red");
    view.applicationCancel->OnClick().AddListener([&view] { view.OnApplicationCancelClick(); });
    view.applicationText = &GroupParts::Input("Message", apply, {{0, 1}, {1, 1}, {0, 90}, {0, -45}}, 200, 20);
    view.applicationSubmit = &GroupParts::CaptionButton("Submit", apply, {{0, 0}, {0.5f, 0}, {-8, 56}, {-4, 34}}, "group.application.submit");
    view.applicationSubmit->OnClick().AddListener([&view] { view.OnApplicationSubmitClick(); });
    view.applicationStop = &GroupParts::CaptionButton("Stop", apply, {{0.5f, 0}, {1, 0}, {-8, 56}, {4, 34}}, "cancel", "button_grey");
    view.applicationStop->OnClick().AddListener([&view] { view.OnApplicationStopClick(); });
    view.noApplication = &GroupParts::Caption("NoApplication", apply, Place::Stretch(6), "group.application.notSearching", 20);
    // All the application controls start hidden, so none shows before ShowApplicationControls has
    // chosen. The loop uses the pointers without a null check, which works because each field was
    // set just above; a control added to the array must be created before this line.
    const engine::Component* parts[] = {view.applicationStart.Get(), view.applicationCancel.Get(), view.applicationText.Get(),
        view.applicationSubmit.Get(), view.applicationStop.Get(), view.noApplication.Get()};
    for (const engine::Component* part : parts)
        GroupParts::SetActive(&part->GetGameObject(), false);
    root.SetActive(false);
    return view;
}

} // namespace

SearchPage& BuildSearchPage(engine::GameObject& pages, GroupPagesController& window)
{
    auto& object = widgets::Rect("SearchPage", pages, Place::Stretch());
    object.SetActive(false);
    auto& page = object.AddComponent<SearchPage>();

    page._searchTerm = &GroupParts::Input("SearchTerm", object, {{0, 1}, {0, 1}, {400, 56}, {200, -30}}, 32);
    // The hint is a child of the input and is handed to it as the placeholder, so it is the input
    // that decides when the hint shows.
    page._captionSearch = &GroupParts::Caption("Caption", page._searchTerm->GetGameObject(), Place::Stretch(10), "group.search.hint",
        20, engine::TextAnchor::MiddleLeft, engine::Color{0.45f, 0.45f, 0.45f, 1});
    page._searchTerm->SetPlaceholder(page._captionSearch.Get());
    // The end of typing starts a search without the click sound that OnSearchClick plays. The text
    // passed in is ignored because Search reads the input itself.
    page._searchTerm->OnEndEdit().AddListener([&page](const std::string&) { page.Search(); });
    GroupParts::CaptionButton("Search", object, {{0, 1}, {0, 1}, {140, 56}, {480, -30}}, "group.search")
        .OnClick()
        .AddListener([&page] { page.OnSearchClick(); });
    GroupParts::CaptionButton("Reset", object, {{0, 1}, {0, 1}, {140, 56}, {630, -30}}, "group.search.reset", "button_grey")
        .OnClick()
        .AddListener([&page] { page.OnResetSearchClick(); });
    // Both buttons have the same place; SearchPage::OnEnable shows exactly one of them, by whether
    // the user has a group.
    page.myGroup = &GroupParts::CaptionButton("MyGroup", object, {{1, 1}, {1, 1}, {200, 56}, {-100, -30}}, "group.myGroup", "button_blue");
    page.myGroup->OnClick().AddListener([&window] { window.OnShowMyGroupClick(false); });
    page.createGroup = &GroupParts::CaptionButton("CreateGroup", object, {{1, 1}, {1, 1}, {200, 56}, {-100, -30}}, "group.createGroup");
    page.createGroup->OnClick().AddListener([&window] { window.OnShowCreateClick(); });

    auto& view = widgets::Rect("List", object, {{0, 0}, {1, 1}, {0, -76}, {0, -38}});
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("GroupListEntry", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    auto& rect = *view.GetComponent<engine::RectTransform>();
    // The anchors and the size are set again after Build, so the list spans the page less 76 in
    // height whatever size Build gave it. That keeps it clear of the search row, which reaches 58
    // down from the top.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, -76});
    // The first child exists only once Build has run. The scroller must sit directly under the
    // view, because SearchPage::ListView takes its parent as the object to show and hide.
    page.groupListScroller = &view.GetChild(0).AddComponent<GroupListScroller>();
    view.SetActive(false);

    // The loading hint is the only one of list, loading and no results that is left active, which
    // matches the state Search sets while it waits for its first answer.
    auto& loading = widgets::Rect("LoadingHint", object, Place::Center({400, 60}));
    GroupParts::Caption("Text", loading, Place::Stretch(), "loading", 26);
    page.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", object, Place::Center({600, 60}));
    GroupParts::Caption("Text", none, Place::Stretch(), "group.search.none", 26);
    none.SetActive(false);
    page.noDataHint = &none;

    // The result view is built last, as a later child than the input and the list it has to cover.
    page.result = &BuildResult(object, page, window);
    return page;
}

} // namespace vorlApp::social
