/*
 * Drives the player profile page through its click handlers and checks its texts, its visible
 * parts and the requests it sends. The tests open it with Show, which brings up the fullscreen
 * layer before handing over a player; null opens the own player there, and Other makes a second
 * one. Changes to the own user come in as new snapshots through ReplaceUser, and server replies
 * are given by hand with Answer.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "models/profiles/UserProfileable.h"
#include "progression/ProgressionFixture.h"
#include "progression/profile/AchievementsPageController.h"
#include "progression/profile/IProfilePage.h"
#include "progression/profile/ProfilePageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/tutorial/Tutorial.h"
#include "support/CapturedLog.h"
#include "ui/Dialog.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace {

using vorlApp::progression::IProfilePage;
using vorlApp::progression::ProfilePageController;
using vorlApp::progression::ProfilePagesController;
using scene::ui::StringExtensions;

// Names are displayed as literal text, so that markup in a name is not interpreted; expected
// labels need the same wrapping.
std::string Literal(const std::string& name)
{
    return StringExtensions::Literal(name);
}

// A page that counts its redraws.
class CountingPage final : public engine::Component, public IProfilePage {
public:
    void RefreshUser() override { ++users; }
    void RefreshGroup() override {}
    int users = 0;
};

// A player other than the fixture's own: iteration 12 gives 11 medals, and no group is set. The
// status decides which friend buttons appear.
std::shared_ptr<vorlApp::models::profiles::UserProfileable> Other(const std::string& friendStatus = "none")
{
    auto other = std::make_shared<vorlApp::models::profiles::UserProfileable>();
    other->SetUserID(1002);
    other->SetName("Neighbour");
    other->SetImage("2.6.2.0.14.15.0.0.0.1");
    other->SetRank(2);
    other->SetIteration(12);
    other->SetFriendStatus(friendStatus);
    return other;
}

class ProfileTest : public progressiontest::ProgressionTest {
protected:
    ProfileTest()
    {
        // A stored 1 marks a hint as already seen, so none of them lies over the pages under test.
        for (const std::string& step : vorlApp::tutorial::Tutorial::StepNames())
            engine::Preferences::Instance().SetInt(step, 1);
    }

    ProfilePagesController& Window() { return Fullscreen<ProfilePagesController>(ProfilePagesController::TAG); }
    ProfilePageController& Page() { return *Window().profile.Get(); }

    // As the openers do: the layer first, then the page and the player.
    ProfilePageController& Show(ProfilePagesController::UserPtr user)
    {
        Layer().Show(ProfilePagesController::TAG);
        Window().ShowProfile(std::move(user));
        Frames(1);
        return Page();
    }

    // An empty reference counts as not shown. ActiveSelf is the object's own flag, so a hidden
    // parent does not make this false.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) { return object && object->ActiveSelf(); }
};

TEST_F(ProfileTest, MedalsShowTheNextRegionFadedAndTheLastConqueredOnes)
{
    struct Case {
        int iteration;
        int count;
        std::optional<int> next;
        std::vector<int> earned;
    };
    // The count is iteration - 1, at most 31, and the next region is the iteration itself while it
    // is 31 or less. The row has up to three places, newest first: for 12 they are 12 faded, then
    // 11 and 10; for 32 nothing is next, so 31, 30 and 29 fill them. 33 gives the same row as 32
    // but also leaves a log line.
    const Case cases[] = {
        {1, 0, 1, {}},
        {2, 1, 2, {1}},
        {12, 11, 12, {11, 10}},
        {32, 31, std::nullopt, {31, 30, 29}},
        {33, 31, std::nullopt, {31, 30, 29}},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so the line from one iteration cannot satisfy the check of
        // another.
        testing_support::CapturedLog log;
        const auto row = ProfilePageController::MedalsFor(c.iteration);
        EXPECT_EQ(row.count, c.count) << c.iteration;
        EXPECT_EQ(row.next, c.next) << c.iteration;
        EXPECT_EQ(row.earned, c.earned) << c.iteration;
        EXPECT_EQ(log.Contains("iteration = 32"), c.iteration == 33) << c.iteration;
    }
    Show(Other());
    EXPECT_EQ(Page().medalTitle->GetText(), "Medals (11 / 31)");
    EXPECT_EQ(Page().medalContainer->ChildCount(), 3u);
}

TEST_F(ProfileTest, TheFriendActionFollowsTheStatusAndAnUnknownOneChangesNothing)
{
    ProfilePageController& page = Show(Other());
    struct Case {
        const char* status;
        bool add;
        bool remove;
        bool disabled;
        const char* addCaption;
        const char* removeCaption;
    };
    // One page goes through the rows in order, and the order counts: "blocked" is unknown and must
    // leave what the "pending" before it set. A null caption is not checked, as its button is
    // hidden.
    const Case cases[] = {
        {"none", true, false, false, "Add friend", nullptr},
        {"pending", true, true, false, "Accept", "Reject"},
        {"confirmed", false, true, false, nullptr, "Cancel request"},
        {"active", false, true, false, nullptr, "Remove friend"},
        {"disabled", false, false, true, nullptr, nullptr},
        {"self", false, false, false, nullptr, nullptr},
        {"pending", true, true, false, "Accept", "Reject"},
        {"blocked", true, true, false, "Accept", "Reject"}, // unchanged
    };
    for (const Case& c : cases) {
        page.SetFriendAction(std::string(c.status));
        EXPECT_EQ(Shown(page.addFriend), c.add) << c.status;
        EXPECT_EQ(Shown(page.removeFriend), c.remove) << c.status;
        EXPECT_EQ(Shown(page.friendlistDisabledIndicator), c.disabled) << c.status;
        if (c.addCaption) {
            EXPECT_EQ(page.addFriendText->GetText(), c.addCaption) << c.status;
        }
        if (c.removeCaption) {
            EXPECT_EQ(page.removeFriendText->GetText(), c.removeCaption) << c.status;
        }
    }
    page.SetFriendAction(std::nullopt);
    EXPECT_TRUE(Shown(page.addFriend)) << "no status: nothing changes";
}

TEST_F(ProfileTest, ANameMustHave3To32UTF16UnitsAfterTrimming)
{
    ProfilePageController& page = Show(nullptr);
    struct Case {
        std::string typed;
        bool sent;
    };
    // Spaces at the ends are cut first, which leaves "ab" with 2 units. The emoji is 4 bytes, one
    // code point and 2 UTF-16 units: with 31 letters it makes 32 code points but 33 units, and is
    // refused. None of the sent names is answered, so the player is still Testplayer in the last
    // row.
    const Case cases[] = {
        {"  ab  ", false},
        {"abc", true},
        {std::string(32, 'n'), true},
        {std::string(33, 'n'), false},
        {"\xF0\x9F\x98\x80" "a", true},                       // an emoji counts twice: 3 units
        {std::string(31, 'n') + "\xF0\x9F\x98\x80", false},   // 33 units
        {"  Testplayer ", false},                             // the current name: closes, sends nothing
    };
    for (const Case& c : cases) {
        page.OnEditNameClick();
        page.usernameInput->SetText(c.typed);
        page.SaveUsername();
        const auto sent = TakeRequests();
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.typed;
        if (c.sent && !sent.empty()) {
            EXPECT_EQ(sent[0].action, "modifyUser");
            EXPECT_EQ(sent[0].Field("field"), "name");
        }
    }
    const auto& history = scene::ui::Dialog::History();
    // The three refused names, of 2, 33 and 33 units, each raised a dialog; the unchanged name
    // raised none.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].message, "A name has 3 to 32 characters.");
    EXPECT_FALSE(Shown(page.editUsernameBox)) << "the unchanged name closed the editor";
}

TEST_F(ProfileTest, TheOwnPlayerIsFollowedByOneSubscriptionAfterAnotherPlayerWasShown)
{
    auto& counter = Window().GetGameObject().AddComponent<CountingPage>();
    auto show = [this, &counter](ProfilePagesController::UserPtr user) {
        Layer().Show(ProfilePagesController::TAG);
        Window().ShowPage(&counter, nullptr, std::move(user));
    };
    show(nullptr);
    show(Other());
    // The own model is passed explicitly here; it must count as the own player just as null does.
    Window().ShowPage(&counter, nullptr, worldtest::Models::user());
    // Showing a page may redraw it too, so the count starts after the last show. A subscription
    // left over from the first show would make it 2.
    counter.users = 0;
    ReplaceUser([](engine::Json& user) { user["coin"] = 300; });
    EXPECT_EQ(counter.users, 1) << "own, other, own: one redraw per change";

    show(Other());
    counter.users = 0;
    ReplaceUser([](engine::Json& user) { user["coin"] = 400; });
    EXPECT_EQ(counter.users, 0) << "another player does not follow the own model";
}

TEST_F(ProfileTest, HidingOrShowingAnotherPlayerStopsFollowingTheOwnModel)
{
    ProfilePageController& page = Show(nullptr);
    EXPECT_EQ(page.usernameText->GetText(), Literal("Testplayer"));
    EXPECT_TRUE(Window().ShowsOwnUser());

    Show(Other());
    EXPECT_EQ(page.usernameText->GetText(), Literal("Neighbour"));
    ReplaceUser([](engine::Json& user) { user["name"] = "Renamed"; });
    EXPECT_EQ(page.usernameText->GetText(), Literal("Neighbour")) << "another player is a snapshot";

    Show(nullptr);
    EXPECT_EQ(page.usernameText->GetText(), Literal("Renamed")) << "hidden in between: the own player again";
    ReplaceUser([](engine::Json& user) { user["name"] = "Again"; });
    EXPECT_EQ(page.usernameText->GetText(), Literal("Again"));

    // A page's back button: no player while one is shown keeps that player.
    Window().ShowMedals(Other());
    // Unlike Show, this does not go through the layer again, so null keeps the player already
    // there.
    Window().ShowProfile(nullptr);
    EXPECT_EQ(page.usernameText->GetText(), Literal("Neighbour"));
}

TEST_F(ProfileTest, AnotherPlayersProfileOffersFriendMailAndVisitButNoOwnPages)
{
    ProfilePageController& page = Show(Other("pending"));
    EXPECT_TRUE(Shown(page.actionSendMail));
    EXPECT_TRUE(Shown(page.btnVisitTown));
    EXPECT_FALSE(Shown(page.editUsernameButton));
    EXPECT_FALSE(Shown(page.avatarBuilderButton));
    // The own pages are closed to another player: each of the three handlers plays its click and
    // leaves the profile page in place.
    page.OnAchievementsClick();
    page.OnAvatarClick();
    page.OnMedalsClick();
    EXPECT_EQ(Window().ActivePage(), static_cast<vorlApp::progression::IProfilePage*>(&page));
    EXPECT_EQ(Heard()["buttonClick"], 3);

    page.OnAddFriendClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "addFriend");
    EXPECT_EQ(sent[0].Field("userID"), "1002");
    // The reply carries the profile with the status now "active". The page takes its buttons from
    // that, so a frame later the add button is gone and the other one reads "Remove friend".
    Answer(sent[0].requestID, {{"status", "ok"}, {"user", {{"$type", "userProfile"}, {"userID", 1002}, {"name", "Neighbour"},
        {"image", "2.6.2.0.14.15.0.0.0.1"}, {"rank", 2}, {"friendStatus", "active"}, {"iteration", 12}}}});
    Frames(1);
    EXPECT_FALSE(Shown(page.addFriend));
    EXPECT_EQ(page.removeFriendText->GetText(), "Remove friend");
}

TEST_F(ProfileTest, APlayerWithoutGroupShowsNoLogoAndTappingTheGroupDoesNothing)
{
    ProfilePageController& page = Show(Other());
    EXPECT_FALSE(page.groupIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.groupStatus->GetGameObject().ActiveSelf());
    EXPECT_EQ(page.groupName->GetText(), "No gang");
    // With no group to open, the call must leave the layer visible.
    page.SwitchToGroup();
    EXPECT_TRUE(Layer().IsVisible());
}

TEST_F(ProfileTest, AnEmptyMailIsRefusedAndAWrittenOneGoesToThePlayer)
{
    ProfilePageController& page = Show(Other());
    page.OnSendMailClick();
    // Spaces alone are trimmed to nothing, so no request goes out and a dialog asks for text. The
    // second text loses its outer spaces the same way and is sent as "Hello".
    page.sendMailInput->SetText("   ");
    page.SendMail();
    EXPECT_TRUE(TakeRequests().empty());
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    EXPECT_EQ(scene::ui::Dialog::Visible()->message, "Write a message first.");

    page.sendMailInput->SetText(" Hello ");
    page.SendMail();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sendMessage");
    EXPECT_EQ(sent[0].Field("message"), "Hello");
    EXPECT_EQ(sent[0].Field("recipients"), R"([{"id":1002,"type":"user"}])");
    EXPECT_TRUE(Shown(page.sendMailBox));
    // The box is still open at this point; it closes after the server's ok, not on sending.
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_FALSE(Shown(page.sendMailBox));
}

} // namespace
