/*
 * Checks the list of running jobs from the town model to the server request and back. Tests edit
 * the town's "next" entries, open the page through Window::Show, and read its rows or the HUD
 * button that counts the same jobs. The page does not stay open without jobs: it refuses to open
 * on an empty list and closes when an answer empties it.
 */
#include "support/PageFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "town/units/NextListPage.h"
#include "ui/OverlayController.h"
#include "ui/hud/NextlistToggler.h"

namespace worldtest {
namespace {

using vorlApp::town::NextListItem;
using vorlApp::town::NextListPage;

// The fixture's town with two recruitments of battle units and one of defense units beside its
// pizza upgrade.
void TwoRecruitments(engine::Json& town)
{
    // The ids are deliberately not in the order of the end times: among the battle units 32 ends
    // before 31. Sorting by id would therefore give another list than sorting by end.
    town["next"]["31"] = {{"nextID", 31}, {"clazz", "unitBattle"}, {"type", "trooper"}, {"num", 10}, {"total", -10},
                          {"completed", 0}, {"dtStart", "2026-05-28T00:00:00Z"}, {"dtEnd", "2026-06-02T00:00:00Z"}};
    // Four of ten are completed, so the row has to show the remaining 6 units. This job ends
    // before 31 but is a defense one, which puts it behind both battle jobs.
    town["next"]["33"] = {{"nextID", 33}, {"clazz", "unitDefense"}, {"type", "trooper2"}, {"num", 10}, {"total", -10},
                          {"completed", 4}, {"dtStart", "2026-05-28T00:00:00Z"}, {"dtEnd", "2026-05-30T00:00:00Z"}};
    town["next"]["32"] = {{"nextID", 32}, {"clazz", "unitBattle"}, {"type", "engineer"}, {"num", 3}, {"total", -3},
                          {"completed", 0}, {"dtStart", "2026-05-28T00:00:00Z"}, {"dtEnd", "2026-05-29T00:00:00Z"}};
}

class NextListPageTest : public PageTest {
protected:
    // Use it only while the list is the open page, since the result of the cast is dereferenced.
    NextListPage& Page() { return *dynamic_cast<NextListPage*>(Current()); }

    // "(none)" tells a missing text object from one that is empty.
    static std::string TextOf(const engine::WeakRef<engine::Text>& text) { return text ? text->GetText() : "(none)"; }
};

TEST_F(NextListPageTest, RecruitmentsOfBattleUnitsComeFirstByTheirEndThenTheOtherJobs)
{
    Replace<vorlApp::models::Town>("town", TwoRecruitments);
    scene::ui::Window::Show(NextListPage::TAG);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetTitle(), "Running jobs");
    auto rows = Page().Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Next()->nextID, 32);
    EXPECT_EQ(rows[1]->Next()->nextID, 31);
    EXPECT_EQ(rows[2]->Next()->nextID, 33);
    EXPECT_EQ(rows[3]->Next()->nextID, 9001);
    // Units still to come; an upgrade shows its number as it is.
    EXPECT_EQ(TextOf(rows[2]->textValue), "6 units");
    EXPECT_EQ(TextOf(rows[2]->textType), "Units");
    EXPECT_EQ(TextOf(rows[3]->textClass), "Construction");
    EXPECT_EQ(TextOf(rows[3]->textType), "Pizzeria");
    EXPECT_EQ(TextOf(rows[3]->textValue), "Level 3");
    EXPECT_EQ(TextOf(rows[0]->textComplete), "Finish " + std::to_string(rows[0]->Next()->GetCompletionCoins()));
    EXPECT_FALSE(TextOf(rows[0]->textCountdown).empty());
}

// Goes through one job twice: first too expensive, then affordable. The first attempt must send
// nothing.
TEST_F(NextListPageTest, FinishingAsksTheServerOnlyWithEnoughCoins)
{
    scene::ui::Window::Show(NextListPage::TAG);
    auto rows = Page().Rows();
    ASSERT_EQ(rows.size(), 1u);
    const int coins = rows[0]->Next()->GetCompletionCoins();
    ASSERT_GT(coins, 250) << "the fixture's job costs more than the player's coins";
    rows[0]->Complete();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(scene::ui::OverlayController::Current()->fullscreenWindow->activeTag().empty(), true)
        << "the coin shop is not in the client yet: its tag is not found and nothing else opens";

    // The price was read earlier; ten coins more than that is enough for the second attempt.
    Replace<vorlApp::models::User>("user", [coins](engine::Json& user) { user["coin"] = coins + 10; });
    rows[0]->Complete();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "finishNext");
    EXPECT_EQ(sent[0].Field("nextID"), "9001");
    EXPECT_FALSE(rows[0]->buttonComplete->Interactable()) << "the button waits for the answer";

    // The answer's town has no job left: the list closes, and the HUD button goes.
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"town", TownModel([](engine::Json& town) { town["next"] = engine::Json::object(); })}});
    // Closing the list takes effect after a frame. The toggler is looked up afterwards and must
    // have hidden its button from the same town model.
    Frames(1);
    EXPECT_FALSE(scene::ui::Window::IsVisible());
    auto* toggler = engine::Object::FindObjectOfType<scene::ui::NextlistToggler>();
    ASSERT_NE(toggler, nullptr);
    EXPECT_FALSE(toggler->buttonNextlist->ActiveSelf());
}

// A refused opening must leave no page behind, or the next Show would not give a fresh list of all
// four jobs.
TEST_F(NextListPageTest, OpeningWithoutJobsLeavesTheWindowClosedAndTheNextOpeningWorks)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["next"] = engine::Json::object(); });
    scene::ui::Window::Show(NextListPage::TAG);
    EXPECT_FALSE(scene::ui::Window::IsVisible());
    EXPECT_EQ(Current(), nullptr);

    Replace<vorlApp::models::Town>("town", TwoRecruitments);
    scene::ui::Window::Show(NextListPage::TAG);
    EXPECT_TRUE(scene::ui::Window::IsVisible());
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Page().Rows().size(), 4u);
}

// The count follows the model at once, with no frame after the replacement: three recruitments and
// the upgrade make 4. Clicking then opens the list itself.
TEST_F(NextListPageTest, TheHudButtonShowsTheNumberOfJobs)
{
    auto* toggler = engine::Object::FindObjectOfType<scene::ui::NextlistToggler>();
    ASSERT_NE(toggler, nullptr);
    Frames(1);
    EXPECT_TRUE(toggler->buttonNextlist->ActiveSelf());
    EXPECT_EQ(toggler->nextItemCount->GetText(), "1");
    Replace<vorlApp::models::Town>("town", TwoRecruitments);
    EXPECT_EQ(toggler->nextItemCount->GetText(), "4");
    toggler->OnClick();
    EXPECT_NE(dynamic_cast<NextListPage*>(Current()), nullptr);
}

} // namespace
} // namespace worldtest
