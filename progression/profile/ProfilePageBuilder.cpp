/*
 * Lays out the hidden profile page and wires it to its controller. The portrait stands on the
 * left; name, rank, group, actions, achievements and medals are stacked in a column to its right,
 * and a mail box lies over both. Each button calls a method of the page controller, which also
 * receives references to the parts it has to change later. The helpers turn corner offsets into
 * places and build rows, inputs and action buttons.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "ui/widgets/WidgetParts.h"
#include "progression/profile/ProfileAchievement.h"
#include "progression/profile/ProfileImage.h"
#include "progression/profile/ProfileMedal.h"
#include "progression/profile/ProfilePageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"
#include "ui/widgets/Logo.h"

namespace vorlApp::progression {
namespace {

namespace widgets = scene::ui::widgets;
using Parts = ProgressionParts;
using widgets::Place;

// From the page's top-left corner.
Place At(float x, float y, float w, float h)
{
    // Negative y goes down: At(10, -10, 300, 470) starts 10 right of and 10 below the corner.
    return {{0, 1}, {0, 1}, {w, h}, {x, y}, {0, 1}};
}

engine::GameObject& Row(const char* name, engine::GameObject& parent, const Place& place, float spacing)
{
    auto& row = widgets::Rect(name, parent, place);
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Expansion and size control are off so that children keep the size they were built with; the
    // row just sets them side by side.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    return row;
}

engine::InputField& Input(const char* name, engine::GameObject& parent, const Place& place, int limit)
{
    auto& box = widgets::Rect(name, parent, place);
    widgets::AddImage(box, "input_field");
    auto& field = box.AddComponent<engine::InputField>();
    field.SetCharacterLimit(limit);
    // The field needs a text component to show what is typed, so an empty label is made inside the
    // box.
    field.SetTextComponent(&widgets::Label(box, "", 24, engine::TextAnchor::MiddleLeft, Parts::INK));
    return field;
}

// From the parent's top-right corner.
Place AtRight(float x, float y, float w, float h)
{
    // Negative x goes left: at x -160 a button 150 wide ends 10 before one of the same width at x
    // 0.
    return {{1, 1}, {1, 1}, {w, h}, {x, y}, {1, 1}};
}

// A button whose caption the page sets.
engine::GameObject& ActionButton(const char* name, engine::GameObject& parent, engine::WeakRef<engine::Text>* caption,
    const char* key, std::function<void()> onClick, const char* sprite = "button")
{
    // The position is 0, 0 because the row places its children; just the size of 180 by 54 counts.
    auto& button = Parts::Button(name, parent, At(0, 0, 180, 54), key, std::move(onClick), sprite);
    if (caption)
        *caption = button.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    return button.GetGameObject();
}

} // namespace

void BuildProfilePage(engine::GameObject& root, ProfilePagesController& window)
{
    auto& object = widgets::Rect("ProfilePage", root, {{0, 0}, {1, 1}, {-40, -100}, {0, -40}});
    // Off before the controller is added, so that the page is not active while its references are
    // still being filled in.
    object.SetActive(false);
    auto& page = object.AddComponent<ProfilePageController>();
    page._parent = &window;
    window.profile = &page;

    // The picture on the left, on a dark board.
    auto& board = widgets::Rect("Portrait", object, At(10, -10, 300, 470));
    widgets::AddImage(board, "panel_dark");
    auto& pictureObject = widgets::Rect("Image", board, {{0.5f, 1}, {0.5f, 1}, {400, 520}, {0, -14}, {0.5f, 1}});
    // The picture keeps its own 400 by 520 layout and is scaled to 280 by 364. That leaves 10 on
    // each side of the 300 wide board and, below the picture, 92 for the avatar button.
    pictureObject.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    page.image = &ProfileImage::Build<ProfileImage>(pictureObject);
    // The click handlers hold the controller by reference. It sits on the page object above the
    // buttons, so it has to live as long as they do.
    page.avatarBuilderButton = &Parts::Button("AvatarBuilder", board, {{0.5f, 0}, {0.5f, 0}, {220, 54}, {0, 40}}, "profile.avatar",
        [&page] { page.OnAvatarClick(); }).GetGameObject();

    // Everything else in the column right of it, as wide as the screen leaves.
    auto& details = widgets::Rect("Details", object, {{0, 0}, {1, 1}, {-340, 0}, {170, 0}});
    // The name box and the edit box further down share this place, so they are meant to be shown
    // in turn; the edit box starts hidden.
    auto& nameBox = widgets::Rect("UsernameBox", details, {{0, 1}, {1, 1}, {0, 60}, {0, -10}, {0.5f, 1}});
    page.usernameBox = &nameBox;
    // Narrowing by 200 and shifting by half of that keeps the left edge in place and frees 200 on
    // the right for the 180 wide edit button.
    page.usernameText = &Parts::Line("Username", nameBox, {{0, 0}, {1, 1}, {-200, 0}, {-100, 0}}, 40, engine::TextAnchor::MiddleLeft);
    page.editUsernameButton = &Parts::Button("EditUsername", nameBox, AtRight(0, -4, 180, 52), "profile.editName",
        [&page] { page.OnEditNameClick(); }, "button_blue").GetGameObject();
    auto& editBox = widgets::Rect("EditUsernameBox", details, {{0, 1}, {1, 1}, {0, 60}, {0, -10}, {0.5f, 1}});
    page.editUsernameBox = &editBox;
    // The same sum with 320 and 160 leaves room for the two buttons on the right, which take 310
    // with their gap.
    page.usernameInput = &Input("UsernameInput", editBox, {{0, 0}, {1, 1}, {-320, -8}, {-160, 0}}, 64);
    Parts::Button("SaveName", editBox, AtRight(-160, -4, 150, 52), "save", [&page] { page.OnSaveNameClick(); });
    Parts::Button("CancelName", editBox, AtRight(0, -4, 150, 52), "cancel", [&page] { page.OnCancelNameClick(); }, "button_grey");
    editBox.SetActive(false);

    auto& rank = widgets::Rect("Rank", details, At(0, -80, 260, 56));
    rank.AddComponent<engine::Button>().OnClick().AddListener([&page] { page.OnRanksClick(); });
    // The image is fully transparent: it gives the button an area to be clicked without showing
    // anything.
    widgets::AddImage(rank, "white", {0, 0, 0, 0});
    page.rankIcon = &Parts::Picture("RankIcon", rank, At(0, 0, 56, 56), "empty");
    page.rankname = &Parts::Line("RankName", rank, At(68, 0, 190, 56), 26, engine::TextAnchor::MiddleLeft);

    // The left edge lies 280 in, past the 260 wide rank, and the right edge follows the column's
    // width.
    auto& group = widgets::Rect("Group", details, {{0, 1}, {1, 1}, {-280, 56}, {140, -80}, {0.5f, 1}});
    widgets::AddImage(group, "white", {0, 0, 0, 0});
    group.AddComponent<engine::Button>().OnClick().AddListener([&page] { page.SwitchToGroup(); });
    auto& logo = widgets::Rect("GroupIcon", group, At(0, 0, 56, 56));
    scene::ui::Logo::Build(logo, {56, 56});
    // Logo::Build has to run first, as the component fetched here comes from it.
    page.groupIcon = logo.GetComponent<scene::ui::Logo>();
    page.groupName = &Parts::Line("GroupName", group, {{0, 1}, {1, 1}, {-68, 30}, {34, 0}, {0.5f, 1}}, 24, engine::TextAnchor::MiddleLeft);
    // The name takes the upper 30 and the status the 26 below it, together the group's height of
    // 56.
    page.groupStatus = &Parts::Line("GroupStatus", group, {{0, 1}, {1, 1}, {-68, 26}, {34, -30}, {0.5f, 1}}, 20, engine::TextAnchor::MiddleLeft);

    auto& actions = Row("Actions", details, {{0, 1}, {1, 1}, {0, 60}, {0, -150}, {0.5f, 1}}, 12);
    // The two friend buttons hand their captions to the page, so it can change the text; the mail
    // and visit buttons keep theirs.
    page.addFriend = &ActionButton("AddFriend", actions, &page.addFriendText, "profile.addFriend", [&page] { page.OnAddFriendClick(); });
    page.removeFriend = &ActionButton("RemoveFriend", actions, &page.removeFriendText, "profile.removeFriend",
        [&page] { page.OnRemoveFriendClick(); }, "button_red");
    // A plain text without a click handler, in the same row as the friend buttons.
    auto& disabled = widgets::Rect("FriendlistDisabled", actions, At(0, 0, 200, 54));
    Parts::Caption("Text", disabled, Place::Stretch(), "profile.friendlistDisabled", 22, engine::TextAnchor::MiddleLeft);
    page.friendlistDisabledIndicator = &disabled;
    page.actionSendMail = &ActionButton("SendMail", actions, nullptr, "profile.sendMail", [&page] { page.OnSendMailClick(); }, "button_blue");
    page.btnVisitTown = &ActionButton("VisitTown", actions, nullptr, "profile.visitTown", [&page] { page.OnVisitTownClick(); }, "button_blue");

    page.acvTitle = &Parts::Line("AchievementsTitle", details, At(0, -230, 360, 36), 26, engine::TextAnchor::MiddleLeft);
    // Three icons of 84 with two gaps of 16 take 284 of the 320; a fourth would need 384.
    page.acvContainer = &Row("Achievements", details, At(0, -270, 320, 90), 16);
    page.acvTemplate = engine::Prefab("ProfileAchievement", [](engine::GameObject& icon) {
        scene::ui::WidgetParts::Rect(icon).SetSizeDelta({84, 84});
        // The image must be on the icon object itself, because ProfileAchievement looks for it
        // there.
        widgets::AddImage(icon, "empty").SetPreserveAspect(true);
        icon.AddComponent<ProfileAchievement>();
    });
    Parts::Button("AllAchievements", details, AtRight(0, -286, 230, 54), "profile.achievements", [&page] { page.OnAchievementsClick(); });

    page.medalTitle = &Parts::Line("MedalsTitle", details, At(0, -370, 360, 36), 26, engine::TextAnchor::MiddleLeft);
    // Three medals of 112 with two gaps of 12 take 360 of the 380. The row starts 4 below its
    // title, which ends at -406.
    page.medalContainer = &Row("Medals", details, At(0, -410, 380, 90), 12);
    page.medalTemplate = engine::Prefab("ProfileMedal", [](engine::GameObject& medalObject) {
        scene::ui::WidgetParts::Rect(medalObject).SetSizeDelta({112, 84});
        auto& medal = medalObject.AddComponent<ProfileMedal>();
        // Unlike the achievement icon, a medal does not search for its image and has to be given
        // it here.
        medal.image = &widgets::AddImage(medalObject, "empty");
        medal.image->SetPreserveAspect(true);
    });
    Parts::Button("AllMedals", details, AtRight(0, -426, 230, 54), "profile.medals", [&page] { page.OnMedalsClick(); });

    // The box is a child of the page, not of the details column, so it is centred on the whole
    // page. Being added last, it is drawn over the rest.
    auto& mail = widgets::Rect("SendMailBox", object, Place::Center({760, 300}));
    widgets::AddImage(mail, "panel");
    Parts::Caption("Title", mail, {{0, 1}, {1, 1}, {-40, 44}, {0, -34}}, "profile.sendMail", 28);
    page.sendMailInput = &Input("SendMailInput", mail, Place::Center({680, 110}, {0, 10}), 1000);
    // The two buttons are 200 wide and centred 110 to either side of the middle, which leaves 20
    // between them.
    Parts::Button("Submit", mail, {{0.5f, 0}, {0.5f, 0}, {200, 56}, {-110, 44}}, "message.send", [&page] { page.OnSubmitMailClick(); });
    Parts::Button("Cancel", mail, {{0.5f, 0}, {0.5f, 0}, {200, 56}, {110, 44}}, "cancel", [&page] { page.OnCancelMailClick(); }, "button_grey");
    mail.SetActive(false);
    page.sendMailBox = &mail;
}

} // namespace vorlApp::progression
