/*
 * Drives the group window through its click handlers and input fields, then checks the requests it
 * sends and the widgets it shows. A test first edits the fixture's group or town, opens the window
 * and acts on a page. It then fetches the requests of one action by name; fetching takes them out,
 * so a later empty result speaks for the steps since then. Where the outcome depends on the
 * server, the test answers by request ID and runs a frame before it looks again.
 */
#include "GroupFixture.h"

#include <regex>

#include "core/actions/GetGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "social/group/CreatePage.h"
#include "social/group/GroupAchievement.h"
#include "social/group/GroupListEntry.h"
#include "social/group/GroupListScroller.h"
#include "social/group/GroupWarsPage.h"
#include "social/group/LogoBuilderPage.h"
#include "social/group/LogoLayerSelector.h"
#include "social/group/MyGroupPage.h"
#include "social/group/SearchPage.h"
#include "social/group/SearchResultGroup.h"
#include "ui/tutorial/ATutorialStep.h"
#include "ui/widgets/StringExtensions.h"

namespace grouptest {
namespace {

using vorlApp::social::MyGroupPage;

// Adds short ways to the window's pages and the state of a player without a group. The pages are
// weak references dereferenced unchecked, so the window has to exist before OwnPage() or Search()
// is called.
class GroupWindowTest : public GroupTest {
protected:
    MyGroupPage& OwnPage() { return *GroupWindow().myGroupPage.Get(); }
    vorlApp::social::SearchPage& Search() { return *GroupWindow().searchPage.Get(); }

    // The player leaves the fixture's group and builds the lawyer.
    void WithoutGroup(int lawyerLevel = 1)
    {
        // The assignment replaces the whole object, so name, members and applicants go too; group
        // ID 0 is what marks a player without a group.
        ReplaceGroup([](engine::Json& group) { group = {{"groupID", 0}}; });
        // Only the lawyer's level is changed and the rest of the town stays. Level 0 stands for a
        // lawyer that is not built.
        Replace<vorlApp::models::Town>("town", [lawyerLevel](engine::Json& town) { town["buildings"]["lawyer"]["level"] = lawyerLevel; });
    }
    // ASSERT_TRUE needs a function returning void, and it leaves just this helper: the failure is
    // recorded, but the calling test goes on.
    static void Type(const engine::WeakRef<engine::InputField>& input, const std::string& text)
    {
        ASSERT_TRUE(input);
        input->SetText(text);
    }
};

// Name and tag are measured and sent in their trimmed form, while the profile text keeps its outer
// spaces. The refusals come first on the same page, which shows that a refused submit leaves it
// usable.
TEST_F(GroupWindowTest, FoundingChecksNameAndTagAfterTrimmingAndSendsTheProfileTextAsTyped)
{
    WithoutGroup();
    auto& window = OpenGroupWindow();
    EXPECT_TRUE(Shown(window.searchPage)) << "without a group the window opens on the search";
    window.OnShowCreateClick();
    auto& create = *window.createPage.Get();
    ASSERT_TRUE(Shown(window.createPage));
    EXPECT_EQ(TextOf(create.submitCaption), "Found the gang");
    // Read before any submit, so that the image in the request can be compared with the logo the
    // page itself had chosen.
    const std::string logo = create.logo->GetCurrentImage();
    // Each row breaks one rule and keeps the other, so the dialog text tells which check refused.
    // "  ab  " is six characters typed but two after trimming, below the minimum of 3. The long
    // name is 26 + 7 = 33 characters, one over the limit. The tags have 1 and 5 characters, just
    // outside 2 to 4.
    const struct {
        const char* name;
        const char* tag;
        const char* error;
    } refused[] = {
        {"  ab  ", "OWL", "The name needs 3 to 32 characters."},
        {"abcdefghijklmnopqrstuvwxyzabcdefg", "OWL", "The name needs 3 to 32 characters."},
        {"Early Birds", "E", "The tag needs 2 to 4 characters."},
        {"Early Birds", "EARLY", "The tag needs 2 to 4 characters."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.tag);
        Type(create.nameInput, c.name);
        Type(create.tagInput, c.tag);
        create.OnSubmitClick();
        EXPECT_EQ(DialogText(), c.error);
        // The refusal happens on the client: a dialog appears and no request goes out.
        EXPECT_TRUE(Requests("createGroup").empty());
    }

    Type(create.nameInput, " Early Birds ");
    Type(create.tagInput, " EB ");
    Type(create.profileTextInput, "  Up at dawn. ");
    create.OnSubmitClick();
    auto sent = Requests("createGroup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("name"), "Early Birds");
    EXPECT_EQ(sent[0].Field("tag"), "EB");
    EXPECT_EQ(sent[0].Field("profileText"), "  Up at dawn. ");
    EXPECT_EQ(sent[0].Field("image"), logo);
    // A logo is three numbers joined by dots, here from 1 to 6, 1 to 11 and 1 to 20. regex_match
    // has to cover the whole string, so a leading zero or a fourth part fails.
    EXPECT_TRUE(std::regex_match(logo, std::regex(R"(([1-6])\.([1-9]|1[01])\.([1-9]|1[0-9]|20))"))) << logo;

    // The answer reuses the fixture's group under a new, nonzero ID, so the player who had group 0
    // now belongs to one and the window can move from the create page to the group's own page.
    engine::Json founded = Edited("group", {});
    founded["groupID"] = 501;
    founded["version"] = 99;
    Answer(sent[0].requestID, Ok(), {{"group", founded}});
    Frames(1);
    EXPECT_EQ(ActiveFullscreen(), "group");
    EXPECT_TRUE(Shown(window.myGroupPage)) << "the new group's page";
}

// Level 0 blocks both ways into a group. Founding shows a tutorial hint instead of the create
// page, applying shows a dialog, and neither sends its own request.
TEST_F(GroupWindowTest, WithoutTheLawyerFoundingAndApplyingExplainWhyAndTheHintShowsAgain)
{
    WithoutGroup(0);
    struct Hint final : vorlApp::tutorial::ATutorialStep {
        Hint() : ATutorialStep("groupNoLawyer", "Build the lawyer.") {}
    };
    // Static, because the registered lambda captures nothing and returns a reference: an automatic
    // variable could not be named there and would not outlive the test.
    static Hint hint;
    vorlApp::tutorial::ATutorialStep::Registry().Add("test", "groupNoLawyer", []() -> vorlApp::tutorial::ATutorialStep& { return hint; });
    auto& window = OpenGroupWindow();
    window.OnShowCreateClick();
    EXPECT_FALSE(Shown(window.createPage));
    // The hint is requested by resetting the tutorial step through modifyUser, with the step's key
    // as the value.
    auto sent = Requests("modifyUser");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].Field("field"), "tutorialReset") << "seen before or not, it shows";
    EXPECT_EQ(sent[0].Field("value"), "groupNoLawyer");

    auto foreign = std::make_shared<vorlApp::core::actions::GroupProfileModel>();
    foreign->SetGroupID(87);
    // The group accepts applications, so the missing lawyer is the one reason left to refuse.
    foreign->SetSearching(true);
    window.ShowGroup(foreign);
    auto& view = *Search().result.Get();
    view.OnApplicationStartClick();
    EXPECT_EQ(DialogText(), "Build the lawyer first to join a gang.");
    // Submit is called directly, past the refused start click, to show that it does not send an
    // application either.
    view.OnApplicationSubmitClick();
    EXPECT_TRUE(Requests("addApplication").empty());
}

// Walks through the editors of name and tag, searching flag, motd and image. Each save compares
// the trimmed input with the group's current value and sends one modifyGroup per changed field, so
// an unchanged field costs no request.
TEST_F(GroupWindowTest, TheOwnGroupPageSendsOnlyWhatChanged)
{
    OpenGroupWindow();
    MyGroupPage& page = OwnPage();
    EXPECT_EQ(Requests("markApplicationsRead").size(), 1u) << "the fixture has an unread application";
    page.OnEditNameClick();
    EXPECT_TRUE(Shown(page.nameEditContainer));
    EXPECT_FALSE(Shown(page.searching));
    // The fixture's tag is OWL, so the trimmed "OW" is a change and, at two characters, just long
    // enough.
    Type(page.tagEdit, " OW ");
    page.OnSaveNameClick();
    auto sent = Requests("modifyGroup");
    ASSERT_EQ(sent.size(), 1u) << "the name is unchanged";
    EXPECT_EQ(sent[0].Field("field"), "tag");
    EXPECT_EQ(sent[0].Field("value"), "OW");
    // The request has not been answered yet: the input already holds the trimmed text and the
    // editor has closed without waiting for the server.
    EXPECT_EQ(TextOf(page.tagEdit), "OW");
    EXPECT_FALSE(Shown(page.nameEditContainer));

    page.OnEditNameClick();
    // Two characters are one too few. A refused save must keep the editor open, or the player
    // would lose what was typed.
    Type(page.nameEdit, "No");
    page.OnSaveNameClick();
    EXPECT_EQ(DialogText(), "The name needs 3 to 32 characters.");
    EXPECT_TRUE(Shown(page.nameEditContainer)) << "the editor stays open";
    EXPECT_TRUE(Requests("modifyGroup").empty());

    // The fixture's group is searching: yes changes nothing, no sends the change.
    page.OnSearchingClick();
    scene::ui::Dialog::Click(0);
    EXPECT_TRUE(Requests("modifyGroup").empty());
    page.OnSearchingClick();
    scene::ui::Dialog::Click(1);
    sent = Requests("modifyGroup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("field"), "searching");
    // The flag travels as text, "0" for no.
    EXPECT_EQ(sent[0].Field("value"), "0");

    page.OnEditMotdClick();
    Type(page.motdEdit, " War on Friday.  ");
    page.OnSaveMotdClick();
    EXPECT_TRUE(Requests("modifyGroup").empty()) << "the trimmed motd is the group's";

    page.OnEditImageClick();
    // One step on the background raises the first number of the logo and leaves the other two, so
    // the fixture's 3.12.7 becomes 4.12.7.
    page.imageEditor->background->OnNextClick();
    page.OnSaveImageClick();
    sent = Requests("modifyGroup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("field"), "image");
    EXPECT_EQ(sent[0].Field("value"), "4.12.7");
    EXPECT_FALSE(Shown(page.imageEditor));
}

// The page stays open during the whole test: ReplaceGroup changes the model and the page has to
// follow without being opened again.
TEST_F(GroupWindowTest, TheOwnGroupPageShowsRatioMotdAndHintAsTheGroupAndTheRankHaveThem)
{
    OpenGroupWindow();
    MyGroupPage& page = OwnPage();
    // With no wars at all the ratio has to come out as 0 rather than as a division by zero. With 3
    // of 4 won it is 0.75, and the lost count is 4 - 3 = 1.
    const struct {
        int total;
        int won;
        const char* percent;
        float fill;
    } ratios[] = {{0, 0, "0%", 0}, {4, 3, "75%", 0.75f}};
    for (const auto& r : ratios) {
        ReplaceGroup([&](engine::Json& group) {
            group["groupWarsTotal"] = r.total;
            group["groupWarsWon"] = r.won;
        });
        EXPECT_EQ(TextOf(page.warRecord.gwRatioText), r.percent);
        EXPECT_FLOAT_EQ(page.warRecord.gwRatio->FillAmount(), r.fill);
        EXPECT_EQ(TextOf(page.warRecord.gwLost), std::to_string(r.total - r.won));
    }

    // Ranks 1 and 2 may edit and are invited to write a motd; rank 4 sees a plain notice and none
    // of the edit, delete and searching buttons. The motd is emptied in each round because these
    // texts replace a missing one.
    const struct {
        int rank;
        const char* motd;
        bool edit;
    } ranks[] = {{1, "<i>Write a message of the day for your members.</i>", true},
        {2, "<i>Write a message of the day for your members.</i>", true}, {4, "<i>No message of the day.</i>", false}};
    for (const auto& r : ranks) {
        SCOPED_TRACE(r.rank);
        ReplaceGroup([&](engine::Json& group) {
            group["motd"] = "";
            // Member 1001 is the player, so this changes the player's own rights and not those of
            // another member.
            group["members"]["1001"]["groupRank"] = r.rank;
        });
        EXPECT_EQ(TextOf(page.motd), r.motd);
        EXPECT_EQ(Shown(page.editMotd), r.edit);
        EXPECT_EQ(Shown(page.deleteGroup), r.edit);
        EXPECT_EQ(Shown(page.searchingButton), r.edit);
    }

    // The recruiting hint needs both conditions: the player is the sole member and nobody has
    // applied.
    ReplaceGroup([](engine::Json& group) {
        group["members"] = {{"1001", group["members"]["1001"]}};
        group["applicants"] = engine::Json::array();
    });
    EXPECT_TRUE(Shown(page.recruitMembersHint));
    // ReplaceGroup starts from the fixture's group again and not from the previous edit, which is
    // why the applicants are back although this edit does not mention them.
    ReplaceGroup([](engine::Json& group) { group["members"] = {{"1001", group["members"]["1001"]}}; });
    EXPECT_FALSE(Shown(page.recruitMembersHint)) << "an applicant is there";
}

// Puts two unreadable values and a good new name into one update. Each bad value is logged and
// skipped on its own, and the rest of the refresh still reaches the page.
TEST_F(GroupWindowTest, ALogoThatDoesNotReadOrAnUnknownAchievementCostOnlyThemselves)
{
    OpenGroupWindow();
    MyGroupPage& page = OwnPage();
    ASSERT_EQ(page.imageEditor->GetCurrentImage(), "3.12.7");
    ReplaceGroup([](engine::Json& group) {
        group["image"] = "7.x";
        group["name"] = "Night Hawks";
        // Achievement 99 is unknown and 3 is known, with the unknown one first, so the loop has to
        // go on after it for the single icon to appear.
        group["achievements"] = {{{"acvID", 99}, {"stage", 1}}, {{"acvID", 3}, {"stage", 2}}};
    });
    EXPECT_TRUE(log.Contains("cannot parse '7.x'"));
    EXPECT_EQ(page.imageEditor->GetCurrentImage(), "3.12.7") << "the builder keeps the logo it had";
    EXPECT_EQ(TextOf(page.groupName), scene::ui::StringExtensions::Literal("[OWL] Night Hawks")) << "the refresh went on";
    EXPECT_TRUE(log.Contains("the achievement 99 is not in the rules catalogue"));
    auto icons = page.acvContainer->GetComponentsInChildren<vorlApp::social::GroupAchievement>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->title(), "War hero");
}

// The request to open the war history is a flag on the window that the opening uses up. If it
// stayed set, the second opening would land on the history again.
TEST_F(GroupWindowTest, TheWarHistoryOpensWithTheWindowOnceWhenAskedFor)
{
    vorlApp::social::GroupPagesController::ShowGroupWars();
    Frames(1);
    EXPECT_TRUE(Shown(OwnPage().gwPage));
    EXPECT_FALSE(GroupWindow().gotoGroupWarsPage);
    Overlay().HideFullscreen();
    OpenGroupWindow();
    EXPECT_FALSE(Shown(OwnPage().gwPage));
}

// Follows the search page from its automatic first query to reopening. The page remembers which
// term its list belongs to and asks the server again when the input differs from it.
TEST_F(GroupWindowTest, TheSearchListsTheEmptyTermFirstAndShowsScoresInHundreds)
{
    WithoutGroup();
    auto& window = OpenGroupWindow();
    // Opening the window is enough to send this query; no search button was clicked.
    auto sent = Requests("searchGroups");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("name"), "");
    EXPECT_TRUE(Shown(Search().loadingHint));
    Answer(sent[0].requestID, {{"status", "ok"},
                                  {"groups", {{{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"},
                                                 {"bossName", "Vixen"}, {"numMembers", 3}, {"score", 12345}}}}});
    Frames(2);
    EXPECT_FALSE(Shown(Search().loadingHint));
    auto rows = Search().groupListScroller->GetGameObject().GetComponentsInChildren<vorlApp::social::GroupListEntry>();
    ASSERT_FALSE(rows.empty());
    // The score is shown in hundreds without the remainder: 12345 / 100 = 123.45 becomes "123".
    EXPECT_EQ(TextOf(rows[0]->groupScore), "123");
    EXPECT_EQ(TextOf(rows[0]->groupMembers), "3 / 20 members");
    // The row holds a summary, so opening it asks for the full group by ID.
    rows[0]->ShowGroup();
    sent = Requests("getGroup");
    ASSERT_EQ(sent.size(), 1u) << "the row opens its group";
    EXPECT_EQ(sent[0].Field("groupID"), "88");

    Search().OnResetSearchClick();
    EXPECT_TRUE(Requests("searchGroups").empty()) << "the list is the empty term's already";
    Type(Search()._searchTerm, "zzz");
    Search().OnSearchClick();
    AnswerAll("searchGroups", {{"status", "ok"}, {"groups", engine::Json::array()}});
    EXPECT_TRUE(Shown(Search().noDataHint));
    EXPECT_FALSE(Shown(Search().groupListScroller));

    // The input still reads "zzz" and the list, though empty, is the answer to that term. An empty
    // result therefore counts as loaded.
    Overlay().HideFullscreen();
    OpenGroupWindow();
    EXPECT_TRUE(Requests("searchGroups").empty()) << "the input still holds the list's term";
    (void)window;
}

// First checks which control is offered for each mix of states, then plays one application from
// start through submit to cancel.
TEST_F(GroupWindowTest, TheApplicationControlsFollowTheGroupAndThePlayer)
{
    // A running application comes first: it can be cancelled even if the group stopped searching
    // or the player has a group. Otherwise a player with a group gets no control, and one without
    // gets the start button or, if the group is not searching, the notice.
    const struct {
        bool hasGroup;
        bool searching;
        bool applying;
        bool start;
        bool cancel;
        bool noApplication;
    } cases[] = {
        {false, true, false, true, false, false},
        {false, false, false, false, false, true},
        {false, true, true, false, true, false},
        {true, true, false, false, false, false},
        {true, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hasGroup << c.searching << c.applying);
        // The edit-free ReplaceGroup brings back the fixture's group, which the rows before had
        // taken away through WithoutGroup.
        if (c.hasGroup)
            ReplaceGroup({});
        else
            WithoutGroup();
        auto foreign = std::make_shared<vorlApp::core::actions::GroupProfileModel>();
        foreign->SetGroupID(87);
        foreign->SetSearching(c.searching);
        foreign->SetApplying(c.applying);
        GroupWindow().ShowGroup(foreign);
        auto& view = *Search().result.Get();
        EXPECT_EQ(view.applicationStart->GetGameObject().ActiveSelf(), c.start);
        EXPECT_EQ(view.applicationCancel->GetGameObject().ActiveSelf(), c.cancel);
        EXPECT_EQ(view.noApplication->GetGameObject().ActiveSelf(), c.noApplication);
        EXPECT_FALSE(view.applicationText->GetGameObject().ActiveSelf());
    }

    // The last row of the table left the player with a group, which would hide the start button.
    WithoutGroup();
    auto foreign = std::make_shared<vorlApp::core::actions::GroupProfileModel>();
    foreign->SetGroupID(87);
    foreign->SetSearching(true);
    auto& window = OpenGroupWindow();
    window.ShowGroup(foreign);
    auto& view = *Search().result.Get();
    view.OnApplicationStartClick();
    EXPECT_TRUE(Shown(view.applicationText));
    EXPECT_FALSE(Shown(view.applicationStart));
    Type(view.applicationText, "  Let me in.  ");
    view.OnApplicationSubmitClick();
    auto sent = Requests("addApplication");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("groupID"), "87");
    // The message is trimmed before sending, unlike the profile text of a new group.
    EXPECT_EQ(sent[0].Field("message"), "Let me in.");
    EXPECT_FALSE(view.applicationSubmit->Interactable()) << "while the request runs";
    Answer(sent[0].requestID, Ok());
    Frames(1);
    // A bare success answer turns the view from submit to cancel, and the answer to the cancel
    // turns it back to start; neither brings new group data.
    EXPECT_TRUE(Shown(view.applicationCancel));
    EXPECT_FALSE(Shown(view.applicationText));
    view.OnApplicationCancelClick();
    sent = Requests("cancelApplication");
    ASSERT_EQ(sent.size(), 1u);
    Answer(sent[0].requestID, Ok());
    Frames(1);
    EXPECT_TRUE(Shown(view.applicationStart));
    EXPECT_FALSE(Shown(view.applicationCancel));
}

} // namespace
} // namespace grouptest
