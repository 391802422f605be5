/*
 * Checks the member side of the gang window: who may change ranks, dismiss, leave or handle
 * applications, and what the rows and the rank badge show. The tests rewrite the group's JSON
 * through ReplaceGroup, open the editor or press a row, and then compare the widgets, the dialog
 * and the requests that went out. The last two tests need no window content: they wire a row or a
 * badge by hand. Taking requests by their action name keeps unrelated traffic out of the
 * comparisons.
 */
#include "GroupFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "social/group/GroupMember.h"
#include "social/group/GroupMemberBadge.h"
#include "social/group/MemberPage.h"
#include "social/group/MyGroupPage.h"
#include "social/rank/RankToggle.h"

namespace grouptest {
namespace {

using vorlApp::social::MemberPage;

class MembersTest : public GroupTest {
protected:
    MembersTest() { OpenGroupWindow(); }

    vorlApp::social::MyGroupPage& OwnPage() { return *GroupWindow().myGroupPage.Get(); }
    MemberPage& Editor() { return *OwnPage().memberEditor.Get(); }
    // Opens the member editor on the fixture group's member of that id.
    MemberPage& Edit(int userID)
    {
        // The id must belong to a member in the group model, because the result of Find is
        // dereferenced at once.
        OwnPage().ShowMemberEditor(*Models::group()->members.Find(userID));
        return Editor();
    }
    // The rows are collected anew on each call, so a test that has replaced the group sees the
    // current ones.
    std::vector<vorlApp::social::GroupMember*> Rows()
    {
        std::vector<vorlApp::social::GroupMember*> rows;
        for (auto* row : OwnPage().membersContainer->GetComponentsInChildren<vorlApp::social::GroupMember>())
            rows.push_back(row);
        return rows;
    }
    // The ranks whose toggles the player may click, in order.
    std::vector<int> Clickable()
    {
        // An empty result means that no toggle can be clicked, which the tests read as a player
        // who may not change this member's rank.
        std::vector<int> ranks;
        for (const auto& toggle : Editor().rankToggles)
            if (toggle->interactable())
                ranks.push_back(toggle->rank);
        return ranks;
    }
};

TEST_F(MembersTest, WhoMayChangeRanksAndDismissFollowsTheRightAndTheRankNumbers)
{
    // A smaller number is a higher rank. A vice of rank 2 may give the ranks 2 to 4 but never 1,
    // finds everything locked on the member of rank 1, and can still edit another rank 2. The
    // rights are one number: 23 is 31 less 8, and with it neither a toggle nor the remove button
    // is left.
    const struct {
        const char* what;
        int myRank;
        int rights;
        int member;
        int memberRank;
        std::vector<int> clickable;
        bool remove;
    } cases[] = {
        {"a vice edits a rank 3", 2, 31, 1003, 3, {2, 3, 4}, true},
        {"a vice opens the boss", 2, 31, 1002, 1, {}, false},
        {"two vices", 2, 31, 1002, 2, {2, 3, 4}, true},
        {"a member without the right", 3, 23, 1003, 3, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceGroup([&](engine::Json& group) {
            group["userRights"] = c.rights;
            group["members"]["1001"]["groupRank"] = c.myRank;
            group["members"][std::to_string(c.member)]["groupRank"] = c.memberRank;
        });
        MemberPage& editor = Edit(c.member);
        EXPECT_EQ(Clickable(), c.clickable);
        // Two separate conditions: the save button is visible as soon as some rank can be chosen,
        // but it reacts only once the choice differs from the rank held.
        EXPECT_EQ(editor.saveButton->GetGameObject().ActiveSelf(), !c.clickable.empty());
        EXPECT_FALSE(editor.saveButton->Interactable()) << "nothing changed yet";
        EXPECT_EQ(editor.removeButton->GetGameObject().ActiveSelf(), c.remove);
        EXPECT_EQ(editor.SelectedRank(), c.memberRank);
    }

    // Leaves the player as the sole member. The remove button now serves for leaving, so it stays
    // visible although no rank can be clicked.
    ReplaceGroup([](engine::Json& group) { group["members"] = {{"1001", group["members"]["1001"]}}; });
    MemberPage& alone = Edit(1001);
    EXPECT_TRUE(Clickable().empty()) << "a group of one has no rank to give";
    EXPECT_TRUE(alone.removeButton->GetGameObject().ActiveSelf()) << "but may be left";
    EXPECT_EQ(TextOf(alone.removeText), "Leave the gang");
}

TEST_F(MembersTest, ARankIsSavedOnlyWhenChangedAndLockedTogglesShowWhichRankIsHeld)
{
    MemberPage& editor = Edit(1003);
    EXPECT_EQ(TextOf(editor.removeText), "Dismiss member");
    // Calling the handler directly goes round the disabled button, so this shows that the handler
    // itself sends nothing while the rank is unchanged.
    editor.OnSaveClick();
    EXPECT_TRUE(Requests("changeMemberRank").empty());
    // Index 2 is the toggle of rank 3, as newRank shows below. Member 1003 must hold another rank
    // at this point, or the save button would stay disabled.
    editor.rankToggles[2]->SetIsOn(true);
    EXPECT_TRUE(editor.saveButton->Interactable());
    Press(editor.saveButton);
    auto sent = Requests("changeMemberRank");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("userID"), "1003");
    EXPECT_EQ(sent[0].Field("newRank"), "3");

    vorlApp::social::RankToggle& toggle = *editor.rankToggles[0].Get();
    // A locked toggle is dimmed to half unless it marks the rank held; an unlocked one is fully
    // opaque in both states. The state is set before the lock, so the alpha is checked for the
    // value of that round.
    for (bool on : {true, false}) {
        toggle.SetIsOn(on);
        toggle.SetInteractable(false);
        EXPECT_FLOAT_EQ(toggle.widgets->Alpha(), on ? 1.0f : 0.5f);
        toggle.SetInteractable(true);
        EXPECT_FLOAT_EQ(toggle.widgets->Alpha(), 1.0f);
    }
}

TEST_F(MembersTest, LeavingAndDismissingAskFirst)
{
    // The player is the boss here, which brings the longer warning; further down, with rank 2, the
    // same click asks the plain question.
    Edit(1001).OnRemoveClick();
    EXPECT_EQ(DialogText(), "You are the boss: if you leave, the gang passes to another member. Leave anyway?");
    scene::ui::Dialog::Click(0);
    auto sent = Requests("leaveGroup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActiveFullscreen(), "group") << "the window waits for the answer";
    Answer(sent[0].requestID, Ok());
    Frames(1);
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible());

    // The answer to leaving has closed the window, so it must be opened again before the next
    // member can be edited.
    OpenGroupWindow();
    Edit(1002).OnRemoveClick();
    // A name goes into the dialog through Literal, so that tag characters in it would be shown as
    // text.
    EXPECT_EQ(DialogText(), scene::ui::StringExtensions::Literal("Neighbour") + " will no longer belong to the gang.");
    scene::ui::Dialog::Click(0);
    sent = Requests("removeMember");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("userID"), "1002");
    // Dismissing differs from leaving: the window closes without waiting for the server, and no
    // answer has been given here.
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible()) << "at once";

    // Makes Neighbour the boss in the player's place and takes the joining date from member 1003,
    // which prepares both checks that follow.
    ReplaceGroup([](engine::Json& group) {
        group["members"]["1001"]["groupRank"] = 2;
        group["members"]["1002"]["groupRank"] = 1;
        group["members"]["1003"].erase("dtJoin");
    });
    OpenGroupWindow();
    Edit(1001).OnRemoveClick();
    EXPECT_EQ(DialogText(), "Do you want to leave the gang?");
    EXPECT_EQ(TextOf(Edit(1003).memberSince), "") << "no date of joining, no text";
}

TEST_F(MembersTest, ApplicationsAreHandledAsTheGroupAllows)
{
    // The applicant stands in the last row. It is looked up before each use, so no reference is
    // kept across a ReplaceGroup that may rebuild the list.
    auto applicantRow = [this]() -> vorlApp::social::GroupMember& {
        auto rows = Rows();
        EXPECT_FALSE(rows.empty());
        return *rows.back();
    };
    applicantRow().memberAction->Press();
    EXPECT_EQ(scene::ui::Dialog::ButtonCaptions(), (std::vector<std::string>{"Accept", "Reject"}));
    EXPECT_EQ(DialogText(), scene::ui::StringExtensions::Literal("Let me in, please."));
    scene::ui::Dialog::Click(0);
    auto sent = Requests("addMember");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("userID"), "1010");

    // Only the count is raised while the member list stays as it was: whether the group is full is
    // decided by numMembers, and 20 is full.
    ReplaceGroup([](engine::Json& group) { group["numMembers"] = 20; });
    applicantRow().memberAction->Press();
    EXPECT_EQ(scene::ui::Dialog::ButtonCaptions(), (std::vector<std::string>{"Reject"})) << "a full group only rejects";
    scene::ui::Dialog::Click(0);
    EXPECT_EQ(Requests("rejectApplication").size(), 1u);

    ReplaceGroup([](engine::Json& group) { group["groupWar"] = {{"warID", 9}, {"sectors", engine::Json::array()}}; });
    applicantRow().memberAction->Press();
    EXPECT_EQ(DialogText(), "Your gang is at war: " + scene::ui::StringExtensions::Literal("Hopeful") + " can join once it is over.");
    scene::ui::Dialog::Click(0);
    // Taking what is left shows that the button of the war notice merely closes it. Marking the
    // applications as read is the one request allowed here, as it does not touch the applicant.
    for (const Sent& other : TakeRequests())
        EXPECT_EQ(other.action, "markApplicationsRead") << "the group is at war: nothing is sent";

    ReplaceGroup([](engine::Json& group) { group["userRights"] = 7; });
    EXPECT_FALSE(applicantRow().memberAction->GetGameObject().ActiveSelf()) << "without the right to edit members";
}

TEST_F(MembersTest, AForeignGroupsRowsHaveNeitherStatusNorButton)
{
    // Group 87 is not the player's own 77, and that is what makes Init hide both widgets. Only
    // these two are wired, so Init also has to run with the row's other fields as a new component
    // has them.
    auto foreign = std::make_shared<vorlApp::core::actions::GroupProfileModel>();
    foreign->SetGroupID(87);
    vorlApp::models::Group::Member wolf;
    wolf.SetUserID(2001);
    wolf.SetName("Lone Wolf");
    wolf.SetGroupRank(1);
    foreign->members.InsertOrAssign(2001, wolf);
    auto& row = engine::GameObject::Create("Row").AddComponent<vorlApp::social::GroupMember>();
    auto& status = engine::GameObject::Create("Status").AddComponent<engine::Image>();
    auto& action = engine::GameObject::Create("Action").AddComponent<engine::Button>();
    row.memberStatus = &status;
    row.memberAction = &action;
    row.Init(*foreign, wolf, [](const vorlApp::models::Group::Member&) {});
    EXPECT_FALSE(status.GetGameObject().ActiveSelf());
    EXPECT_FALSE(action.GetGameObject().ActiveSelf());
}

TEST_F(MembersTest, TheRankBadgeTakesTheLogosColoursOnlyFromALogoItCanRead)
{
    auto& badge = engine::GameObject::Create("Badge").AddComponent<vorlApp::social::GroupMemberBadge>();
    auto& background = engine::GameObject::Create("Background").AddComponent<engine::Image>();
    auto& frame = engine::GameObject::Create("Frame").AddComponent<engine::Image>();
    badge.bgImage = &background;
    badge.frameImage = &frame;
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    badge.colors = {red, green, blue};
    const engine::Color before = background.GetColor();
    // With three colours a usable logo has exactly three parts, each a number from 1 to 3. "1.2.9"
    // matters most: its 2 would suit the background, yet nothing changes, so the whole string is
    // checked before any colour is set.
    for (const char* unreadable : {"3.7", "1.2.9", "1.x.3", "1.0.3", "1.2.3.4"}) {
        SCOPED_TRACE(unreadable);
        badge.SetColor(unreadable);
        EXPECT_EQ(background.GetColor(), before);
        EXPECT_EQ(frame.GetColor(), before);
    }
    badge.SetColor("1.2.3");
    // The numbers count from 1: the third part picks the frame's colour, 3 being blue, and the
    // second the background's, 2 being green.
    EXPECT_EQ(frame.GetColor(), blue);
    EXPECT_EQ(background.GetColor(), green);
}

} // namespace
} // namespace grouptest
