/*
 * Builds the player's own group page as one tree of widgets and stores the parts the page needs in
 * the fields of its MyGroupPage component. The hidden root and the component come first, then
 * three columns for info, members and record, then the bottom buttons, and last the logo editor,
 * the war history and the member editor. Control flows back through click listeners, which call
 * methods of the page or, for the search button, of the window. The builder fills in no group
 * data; it only leaves labels, containers and templates for the page to use.
 */
#include "social/group/MyGroupPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "social/group/CreatePageBuilder.h"
#include "social/group/GroupMemberBuilder.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarsPage.h"
#include "social/group/GroupWarsPageBuilder.h"
#include "social/group/LogoBuilderPage.h"
#include "social/group/MemberPage.h"
#include "social/group/MemberPageBuilder.h"
#include "social/group/MyGroupPage.h"
#include "ui/widgets/Logo.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

using Click = void (MyGroupPage::*)();

// Turns a pointer to a page method into a click listener and returns the same button, so a call
// can wrap the creation and still store the result. The listener keeps a plain reference to the
// page, so the button must not outlive it; the callers here build their buttons within the page's
// own tree.
engine::Button& On(engine::Button& button, MyGroupPage& page, Click click)
{
    button.OnClick().AddListener([&page, click] { (page.*click)(); });
    return button;
}

engine::Button& SmallEdit(const char* name, engine::GameObject& parent, const Place& place, MyGroupPage& page, Click click)
{
    return On(GroupParts::IconButton(name, parent, place, "icon_settings"), page, click);
}

// Save and cancel at the bottom of an editor.
void EditorButtons(engine::GameObject& editor, MyGroupPage& page, Click save, Click cancel)
{
    // The buttons take half the width each, less 6, and are pushed 3 outwards, so both reach the
    // editor's outer edge and a gap of 12 stays in the middle. With a height of 48 around y 28
    // they fill 4 to 52 above the bottom, which the inputs of the editors have to leave free.
    On(GroupParts::CaptionButton("Save", editor, {{0, 0}, {0.5f, 0}, {-6, 48}, {-3, 28}}, "save"), page, save);
    On(GroupParts::CaptionButton("Cancel", editor, {{0.5f, 0}, {1, 0}, {-6, 48}, {3, 28}}, "cancel", "button_grey"), page, cancel);
}

void BuildInfo(engine::GameObject& root, MyGroupPage& page)
{
    // The column is 70 shorter than the page and moved up by 35, so its top is flush and the whole
    // 70 stays free at the bottom for the row of 52 high buttons. Everything below hangs from the
    // top edge with negative offsets, so a change of one height means moving the blocks under it.
    auto& info = widgets::Rect("Info", root, {{0, 0}, {0.33f, 1}, {0, -70}, {0, 35}});
    page.groupImage = &GroupParts::LogoAt("Logo", info, {{0, 1}, {0, 1}, {110, 110}, {60, -60}});
    page.editImage = &SmallEdit("EditImage", info, {{0, 1}, {0, 1}, {40, 40}, {110, -108}}, page, &MyGroupPage::OnEditImageClick);
    page.groupName = &GroupParts::Line("Name", info, {{0, 1}, {1, 1}, {-220, 40}, {60, -25}}, 26, engine::TextAnchor::MiddleLeft);
    page.editName = &SmallEdit("EditName", info, {{1, 1}, {1, 1}, {40, 40}, {-20, -25}}, page, &MyGroupPage::OnEditNameClick);
    page.points = &GroupParts::Line("Points", info, {{0, 1}, {1, 1}, {-130, 30}, {65, -62}}, 20, engine::TextAnchor::MiddleLeft);
    auto& count = widgets::Rect("MemberCount", info, {{0, 1}, {1, 1}, {-130, 30}, {65, -94}});
    GroupParts::Caption("Caption", count, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}}, "group.members", 20, engine::TextAnchor::MiddleLeft);
    // The count is aligned right and the maximum left, on both sides of the slash, so the numbers
    // stay next to it whether they have one digit or three.
    page.memberCount = &GroupParts::Line("Count", count, {{0.5f, 0}, {0.7f, 1}, {0, 0}, {0, 0}}, 20, engine::TextAnchor::MiddleRight);
    GroupParts::Line("Slash", count, {{0.7f, 0}, {0.78f, 1}, {0, 0}, {0, 0}}, 20).SetText("/");
    page.maxMembers = &GroupParts::Line("Max", count, {{0.78f, 0}, {1, 1}, {0, 0}, {0, 0}}, 20, engine::TextAnchor::MiddleLeft);

    auto& profile = widgets::Rect("Profile", info, {{0, 1}, {1, 1}, {0, 130}, {0, -195}});
    widgets::AddImage(profile, "panel_dark");
    page.profileText = &GroupParts::Line("Text", profile, Place::Stretch(10), 19, engine::TextAnchor::MiddleLeft, GroupParts::LIGHT);
    // Best fit is switched off so that a long text keeps its size of 19 instead of shrinking to
    // fit the panel. The message of the day below does the same.
    page.profileText->SetResizeTextForBestFit(false);
    page.editProfileText =
        &SmallEdit("EditProfileText", profile, {{1, 1}, {1, 1}, {36, 36}, {-20, -20}}, page, &MyGroupPage::OnEditProfileClick);

    auto& motd = widgets::Rect("Motd", info, {{0, 1}, {1, 1}, {0, 96}, {0, -322}});
    widgets::AddImage(motd, "panel_dark");
    GroupParts::Caption("Title", motd, {{0, 1}, {1, 1}, {-60, 26}, {-20, -15}}, "group.motd.title", 17, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    page.motd = &GroupParts::Line("Text", motd, {{0, 0}, {1, 1}, {-20, -34}, {0, -12}}, 19, engine::TextAnchor::MiddleLeft, GroupParts::LIGHT);
    page.motd->SetResizeTextForBestFit(false);
    page.editMotd = &SmallEdit("EditMotd", motd, {{1, 1}, {1, 1}, {36, 36}, {-20, -20}}, page, &MyGroupPage::OnEditMotdClick);
    // The editor has exactly the place of the message panel and comes after it, so it covers the
    // message while it is open. Both places must be changed together.
    auto& motdEditor = widgets::Rect("MotdEditor", info, {{0, 1}, {1, 1}, {0, 96}, {0, -322}});
    widgets::AddImage(motdEditor, "panel");
    page.motdEdit = &GroupParts::Input("Input", motdEditor, {{0, 1}, {1, 1}, {-12, 40}, {0, -24}}, 200, 20);
    EditorButtons(motdEditor, page, &MyGroupPage::OnSaveMotdClick, &MyGroupPage::OnCancelMotdClick);
    motdEditor.SetActive(false);
    page.motdEditContainer = &motdEditor;

    // The bottom of the column: the searching toggle, or the name or profile editor in its place.
    auto& searching = widgets::Rect("Searching", info, {{0, 1}, {1, 1}, {0, 56}, {0, -410}});
    GroupParts::Caption("Caption", searching, {{0, 0}, {0.7f, 1}, {0, 0}, {0, 0}}, "group.searching", 20, engine::TextAnchor::MiddleLeft);
    auto& toggle = widgets::Rect("Toggle", searching, {{1, 0.5f}, {1, 0.5f}, {90, 44}, {-50, 0}});
    auto& button = toggle.AddComponent<engine::Button>();
    // Both pictures fill the same 90 by 44 area and both are left active here; which of them shows
    // is up to the page. The button sits on their parent, so one listener serves both states.
    page.searchingYes = &GroupParts::Picture("Yes", toggle, Place::Stretch(), "toggle_on");
    page.searchingNo = &GroupParts::Picture("No", toggle, Place::Stretch(), "toggle_off");
    button.OnClick().AddListener([&page] { page.OnSearchingClick(); });
    page.searchingButton = &button;
    page.searching = &searching;

    // This editor and the profile editor share one place, 170 high around -463, which spans -378
    // to -548. That covers the searching toggle at -382 to -438 and starts 8 below the message
    // panel, which ends at -370. Since the three overlap, both editors start hidden and only one
    // of the three is meant to show at a time.
    auto& nameEditor = widgets::Rect("NameEditor", info, {{0, 1}, {1, 1}, {0, 170}, {0, -463}});
    widgets::AddImage(nameEditor, "panel");
    GroupParts::Caption("NameCaption", nameEditor, {{0, 1}, {0.3f, 1}, {0, 40}, {6, -30}}, "group.create.name", 18,
        engine::TextAnchor::MiddleLeft);
    page.nameEdit = &GroupParts::Input("Name", nameEditor, {{0.3f, 1}, {1, 1}, {-12, 44}, {-6, -30}}, 64, 20);
    GroupParts::Caption("TagCaption", nameEditor, {{0, 1}, {0.3f, 1}, {0, 40}, {6, -80}}, "group.create.tag", 18,
        engine::TextAnchor::MiddleLeft);
    page.tagEdit = &GroupParts::Input("Tag", nameEditor, {{0.3f, 1}, {1, 1}, {-12, 44}, {-6, -80}}, 16, 20);
    EditorButtons(nameEditor, page, &MyGroupPage::OnSaveNameClick, &MyGroupPage::OnCancelNameClick);
    nameEditor.SetActive(false);
    page.nameEditContainer = &nameEditor;

    auto& profileEditor = widgets::Rect("ProfileEditor", info, {{0, 1}, {1, 1}, {0, 170}, {0, -463}});
    widgets::AddImage(profileEditor, "panel");
    page.profileEdit = &GroupParts::Input("Input", profileEditor, {{0, 1}, {1, 1}, {-12, 96}, {0, -54}}, 500, 20);
    EditorButtons(profileEditor, page, &MyGroupPage::OnSaveProfileClick, &MyGroupPage::OnCancelProfileClick);
    profileEditor.SetActive(false);
    page.profileEditContainer = &profileEditor;
}

void BuildMembers(engine::GameObject& root, MyGroupPage& page)
{
    GroupParts::Caption("MembersTitle", root, {{0.345f, 1}, {0.67f, 1}, {0, 30}, {0, -18}}, "group.members", 24);
    // The list is 110 shorter than the page and raised by 7, which leaves 48 at the top for the
    // title and 62 at the bottom, clear of the 52 high buttons. The container starts without rows;
    // the template is kept beside it for making them.
    page.membersContainer = &GroupParts::ScrollColumn("Members", root, {{0.345f, 0}, {0.67f, 1}, {0, -110}, {0, 7}}, 6);
    page.memberTemplate = GroupMemberBuilder::MemberRowTemplate();
    auto& hint = widgets::Rect("RecruitHint", root, {{0.345f, 0.5f}, {0.67f, 0.5f}, {0, 120}, {0, 0}});
    widgets::AddImage(hint, "panel");
    GroupParts::Caption("Text", hint, Place::Stretch(12), "group.recruitMembers", 20);
    hint.SetActive(false);
    page.recruitMembersHint = &hint;
}

// Stacks the right column from the top: the record takes 0 to -180, the wars button -186 to -238,
// the title -247 to -277 and the achievements -280 to -480. The column leaves the same 70 free at
// the bottom as the info column does.
void BuildRight(engine::GameObject& root, MyGroupPage& page)
{
    auto& right = widgets::Rect("Right", root, {{0.685f, 0}, {1, 1}, {0, -70}, {0, 35}});
    page.warRecord = GroupWarRecord::Build(right, {{0, 1}, {1, 1}, {0, 180}, {0, -90}});
    On(GroupParts::CaptionButton("Wars", right, {{0, 1}, {1, 1}, {-40, 52}, {0, -212}}, "group.wars", "button_blue"), page,
        &MyGroupPage::OnShowGroupWarsClick);
    GroupParts::Caption("AchievementsTitle", right, {{0, 1}, {1, 1}, {0, 30}, {0, -262}}, "group.achievements", 22);
    page.acvContainer = &GroupMemberBuilder::AchievementGrid(right, {{0, 1}, {1, 1}, {0, 200}, {0, -380}});
    page.acvTemplate = GroupMemberBuilder::AchievementTemplate();
}

} // namespace

MyGroupPage& BuildMyGroupPage(engine::GameObject& pages, GroupPagesController& window)
{
    auto& object = widgets::Rect("MyGroupPage", pages, Place::Stretch());
    // The object is made inactive before the component is added, so the page is never active while
    // its fields are still empty. It is returned inactive, and the caller has to show it.
    object.SetActive(false);
    auto& page = object.AddComponent<MyGroupPage>();
    BuildInfo(object, page);
    BuildMembers(object, page);
    BuildRight(object, page);

    // Along the bottom edge.
    GroupParts::CaptionButton("Search", object, {{0, 0}, {0, 0}, {220, 52}, {110, 26}}, "group.searchGroups", "button_blue")
        .OnClick()
        .AddListener([&window] { window.OnShowSearchClick(); });
    page.deleteGroup = &On(GroupParts::CaptionButton("Delete", object, {{1, 0}, {1, 0}, {220, 52}, {-110, 26}}, "group.delete", "button_red"),
        page, &MyGroupPage::OnDeleteClick);

    // The logo editor and the two pages after it are created last, which makes them later children
    // than the columns they have to cover. The logo builder gets its save and close buttons here
    // because their clicks belong to this page: each is 200 wide and centred 110 from the middle,
    // which leaves 20 between them.
    auto& editor = BuildLogoBuilder(object, Place::Center({520, 400}));
    On(GroupParts::CaptionButton("Save", editor.GetGameObject(), {{0.5f, 0}, {0.5f, 0}, {200, 52}, {-110, 36}}, "save"), page,
        &MyGroupPage::OnSaveImageClick);
    On(GroupParts::CaptionButton("Close", editor.GetGameObject(), {{0.5f, 0}, {0.5f, 0}, {200, 52}, {110, 36}}, "close", "button_grey"), page,
        &MyGroupPage::OnCloseImageEditorClick);
    editor.GetGameObject().SetActive(false);
    page.imageEditor = &editor;

    page.gwPage = &BuildGroupWarsPage(object, [&page] { page.OnHideGroupWarsClick(); });
    page.memberEditor = &BuildMemberPage(object, [&page] { page.OnCloseMemberEditorClick(); });
    return page;
}

} // namespace vorlApp::social
