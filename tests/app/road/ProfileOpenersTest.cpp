/*
 * Checks what opening a player's or a group's profile does for the three kinds of id: invalid, the
 * player's own, and another's. The fixture signs in player 1001 of group 77, so those two ids can
 * be shown from the models at hand, while others need a request first. The tests read the outcome
 * from the outgoing requests, the overlay's state and the log.
 */
#include "RoadTest.h"

#include <string>
#include <vector>

#include "models/profiles/GroupHelpers.h"
#include "models/profiles/UserHelpers.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace roadtest {
namespace {

using vorlApp::models::profiles::GroupHelpers;
using vorlApp::models::profiles::UserHelpers;

class ProfileOpenersTest : public RoadTest {
protected:
    void SetUp() override
    {
        StartApp();
        // The ids 1001 and 77 are what the tests below treat as their own; the user's groupID and
        // the group model must name the same group.
        ConnectAndInit(Body({{"status", "ok"}, {"hasActivePin", false}, {"token", "t"}},
            {{"user", Model(1, {{"userID", 1001}, {"name", "Testplayer"}, {"groupID", 77}, {"numUnreadNews", 0}, {"numUnreadBattles", 0}})},
                {"town", Model(1)}, {"group", Model(1, {{"groupID", 77}})}}));
        FinishOpeningFlight();
        // Clears the requests of the start, because the tests expect an exact number afterwards.
        TakeRequests();
    }

    // How often the fullscreen layer showed the window of the tag.
    std::size_t Shown(const char* tag) const
    {
        std::size_t count = 0;
        for (const auto& [level, line] : log.lines)
            if (line.find(std::string("fullscreen: shows \"") + tag + "\"") != std::string::npos)
                ++count;
        return count;
    }
    static scene::ui::OverlayController& Overlay() { return *scene::ui::UiController::overlay(); }

    std::size_t NotFound(const char* tag) const
    {
        std::size_t count = 0;
        for (const auto& [level, line] : log.lines)
            if (line.find(std::string("fullscreen window \"") + tag + "\" is not built yet") != std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(ProfileOpenersTest, PlayersOpenByIdWithARequestOnlyForOthers)
{
    // Zero and negative ids are turned away before a request or a window comes of them.
    UserHelpers::DisplayProfile(0);
    UserHelpers::DisplayProfile(-5);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Shown("profile"), 0u);

    UserHelpers::DisplayProfile(1001);
    // Other requests may go out when the own profile opens; only "getUser" is ruled out.
    for (const auto& sent : TakeRequests())
        EXPECT_NE(sent.Field("action"), "getUser") << "the own profile is the user model";
    EXPECT_EQ(Shown("profile"), 1u);

    UserHelpers::DisplayProfile(4242);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("action"), "getUser");
    EXPECT_EQ(sent[0].Field("userID"), "4242");
    Answer(sent[0].requestID, 200, Body({{"status", "ok"}, {"user", {{"$type", "userProfile"}, {"userID", 4242}}}}));
    // The count is cumulative: one from the own profile above, one from this answer.
    EXPECT_EQ(Shown("profile"), 2u) << "the answer's player opens the profile window";
}

// The same window serves both cases but opens on different pages: the own group page for group 77,
// the search page for group 12.
TEST_F(ProfileOpenersTest, GroupsOpenTheOwnGroupWithoutARequestAndAnotherOnItsAnswer)
{
    GroupHelpers::DisplayProfile(0);
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible()) << "no group has the id 0";
    GroupHelpers::DisplayProfile(77);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Overlay().fullscreenWindow->activeTag(), "group");
    EXPECT_TRUE(log.Contains("group: the own group page shows"));
    // The window has to be closed here, or the check below that it waits for the answer would find
    // it still open from the own group.
    Overlay().HideFullscreen();

    GroupHelpers::DisplayProfile(12);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("action"), "getGroup");
    EXPECT_EQ(sent[0].Field("groupID"), "12");
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible()) << "the window waits for the group";
    Answer(sent[0].requestID, 200, Body({{"status", "ok"}, {"group", {{"groupID", 12}, {"name", "Far Away"}, {"tag", "FA"}}}}));
    EXPECT_EQ(Overlay().fullscreenWindow->activeTag(), "group");
    EXPECT_TRUE(log.Contains("group: shows the group 12")) << "the answer's group is on the window";
    EXPECT_TRUE(log.Contains("group: the search page shows"));
}

} // namespace
} // namespace roadtest
