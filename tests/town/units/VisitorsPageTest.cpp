/*
 * Tests the page that lists who visited a town decoration, from the request it sends to the rows
 * it builds from the answer and the tap on a visitor's picture. A test opens the page, takes the
 * request, answers it by its ID and runs frames before it reads the rows. The default time zone is
 * switched to Tokyo for the length of each test, so that the local day differs from the UTC day.
 * The last test also installs a recorder for profile windows, to see which way a tap goes.
 */
#include "support/PageFixture.h"

#include <unicode/timezone.h>

#include "engine/ui/InputInjector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/profiles/IProfileWindows.h"
#include "models/profiles/IUserProfileable.h"
#include "ui/widgets/Logo.h"
#include "town/units/VisitorEntry.h"
#include "town/units/VisitorsPage.h"
#include "town/units/VisitorsScroller.h"

namespace worldtest {
namespace {

using vorlApp::town::VisitorEntry;
using vorlApp::town::VisitorsPage;

// The fixture's "now" is 2026-05-28 20:26:40 UTC, which Tokyo (UTC+9) sees as 05:26 on the 29th.
class VisitorsPageTest : public PageTest {
protected:
    // Copies the current default zone in the initializer, before the body replaces it.
    VisitorsPageTest() : _zone(icu::TimeZone::createDefault())
    {
        // adoptDefault takes ownership of the zone passed in, so nothing here may delete it.
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    }
    // The default zone belongs to the whole process and would carry over into later tests.
    // setDefault copies its argument, so the unique pointer still owns and frees the saved zone.
    ~VisitorsPageTest() override { icu::TimeZone::setDefault(*_zone); }

    // Just the ID is filled in; it is what the request carries as decorationID.
    static vorlApp::models::constants::TownDecoration Decoration(int id)
    {
        vorlApp::models::constants::TownDecoration decoration;
        decoration.id = id;
        return decoration;
    }
    // Looks the window up again at each call, so it may be used only while the visitors page is
    // the current window.
    VisitorsPage& Page() { return *dynamic_cast<VisitorsPage*>(Current()); }
    // Builds one entry of the server's list: the time of the visit in UTC, and the visitor as a
    // nested object whose "$type" names the kind of profile.
    static engine::Json Visitor(const char* dt, int userID, const char* name, int rank)
    {
        return {{"dt", dt}, {"visitor", {{"$type", "userProfile"}, {"userID", userID}, {"name", name}, {"rank", rank}, {"image", ""}}}};
    }
    // Collects the active children of the scroller in child order, leaving inactive rows out. The
    // list is built anew at each call, so call it again after another answer.
    std::vector<VisitorEntry*> Rows()
    {
        std::vector<VisitorEntry*> rows;
        for (engine::GameObject& row : Page().scroller->GetGameObject().Children())
            if (row.ActiveSelf())
                rows.push_back(row.GetComponent<VisitorEntry>());
        return rows;
    }

private:
    // The default zone from before the test, owned here until the destructor puts it back.
    std::unique_ptr<icu::TimeZone> _zone;
};

TEST_F(VisitorsPageTest, TheVisitorsOfTheDecorationShowInTheServersOrderWithLocalTimes)
{
    VisitorsPage::Open(Decoration(1));
    EXPECT_EQ(Page().GetTitle(), "Visitors of Fountain");
    EXPECT_TRUE(Page().loadingHint->ActiveSelf());
    // The list is switched on and off through the scroller's parent, so that is the object to
    // check.
    EXPECT_FALSE(Page().scroller->GetGameObject().Parent()->ActiveSelf());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "getVisitors");
    EXPECT_EQ(sent[0].Field("decorationID"), "1");

    // 16:00 UTC is 01:00 on the 29th in Tokyo, today; 14:00 UTC is 23:00 on the 28th.
    Answer(sent[0].requestID, {{"status", "ok"},
                               {"visitors", {Visitor("2026-05-28T16:00:00Z", 7, "Bo", 3), Visitor("2026-05-28T14:00:00Z", 8, "Cy", 5)}}});
    Frames(2);
    EXPECT_FALSE(Page().loadingHint->ActiveSelf());
    EXPECT_FALSE(Page().noDataHint->ActiveSelf());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->visitorName->GetText(), "Bo");
    EXPECT_EQ(rows[0]->timeText->GetText(), "01:00");
    EXPECT_EQ(rows[0]->visitorRankName->GetText(), "Corporal");
    EXPECT_EQ(rows[0]->visitorGroupName->GetText(), "No gang");
    EXPECT_EQ(rows[1]->visitorName->GetText(), "Cy");
    // A visit from today shows its time, an earlier one its date. Both visits fall on 28 May in
    // UTC, as does "now", so a comparison of UTC days would wrongly show a time here as well.
    EXPECT_EQ(rows[1]->timeText->GetText(), "28.05.2026");
}

// An empty list is a valid answer: the loading hint gives way to the no-data hint, and the list's
// parent stays hidden.
TEST_F(VisitorsPageTest, AnEmptyAnswerShowsTheNoDataHintAndNoList)
{
    VisitorsPage::Open(Decoration(1));
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    Answer(sent[0].requestID, {{"status", "ok"}, {"visitors", engine::Json::array()}});
    Frames(1);
    EXPECT_TRUE(Page().noDataHint->ActiveSelf());
    EXPECT_FALSE(Page().loadingHint->ActiveSelf());
    EXPECT_FALSE(Page().scroller->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(VisitorsPageTest, OnlyTheAnswerForTheDecorationShownLastCounts)
{
    VisitorsPage::Open(Decoration(1));
    // Gives the open page a second decoration while the first request is still unanswered, so two
    // requests are under way.
    Page().Init(Decoration(2));
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    Answer(sent[0].requestID, {{"status", "ok"}, {"visitors", {Visitor("2026-05-28T16:00:00Z", 7, "Bo", 3)}}});
    Frames(1);
    EXPECT_TRUE(Page().loadingHint->ActiveSelf()) << "the late answer changes nothing";
    EXPECT_TRUE(Page().scroller->Data().empty());
    // The second answer belongs to the decoration now shown, so this one ends the loading and
    // fills the list.
    Answer(sent[1].requestID, {{"status", "ok"}, {"visitors", {Visitor("2026-05-28T16:00:00Z", 9, "Di", 2)}}});
    Frames(2);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->visitorName->GetText(), "Di");

    // The way back from a visit opens the page again for the same decoration, which loads anew.
    const auto shown = *Page().Decoration();
    // The decoration was copied into a local value first, so opening again does not depend on the
    // page being hidden here.
    scene::ui::Window::Hide(false);
    VisitorsPage::Open(shown);
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("decorationID"), "2");
}

} // namespace
} // namespace worldtest

namespace worldtest {
namespace {

// What the profile road was asked: "profile 7" (shown from a full profile), "user 7" (fetched).
class ProfileRoad final : public vorlApp::models::profiles::IProfileWindows {
public:
    // Notes the kind of call along with the ID, so a profile shown directly can be told from one
    // that is fetched first.
    void ShowProfileWindow(const vorlApp::models::profiles::IUserProfileable& user) override
    {
        asked.push_back("profile " + std::to_string(user.userID()));
    }
    void RequestUser(int userID) override { asked.push_back("user " + std::to_string(userID)); }
    void ShowOwnGroup() override { asked.push_back("own group"); }
    void RequestGroup(int groupID) override { asked.push_back("group " + std::to_string(groupID)); }
    // Holds the calls in order. The test compares the entire list, so an extra call or one of
    // another kind fails it too.
    std::vector<std::string> asked;
};

TEST_F(VisitorsPageTest, TappingAVisitorsPictureAsksTheProfileRoadForThatPlayerAndTheListStays)
{
    auto road = std::make_shared<ProfileRoad>();
    vorlApp::models::profiles::IProfileWindows::Registry().Install("test", road);
    // The tap below is injected as a pointer click at a screen position instead of calling a
    // handler, and the event system is there to deliver it.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    VisitorsPage::Open(Decoration(1));
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    engine::Json visitor = Visitor("2026-05-28T16:00:00Z", 7, "Bo", 3);
    visitor["visitor"]["image"] = "3.1.5.0.42.30.12.0.7.2";
    Answer(sent[0].requestID, {{"status", "ok"}, {"visitors", {visitor}}});
    Frames(2);
    ASSERT_EQ(Rows().size(), 1u);
    scene::ui::Logo* logo = Rows()[0]->visitorLogo.Get();
    ASSERT_NE(logo, nullptr);
    // Aims at the middle of the picture's rectangle on the screen, so the click has to find the
    // picture as a player's finger would.
    const engine::Rect picture = logo->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    engine::InputInjector::Click(picture.Center());
    Frames(2);

    EXPECT_EQ(Current(), &Page()) << "the visitors page stays open";
    EXPECT_TRUE(scene::ui::Window::IsVisible());
    EXPECT_EQ(road->asked, (std::vector<std::string>{"profile 7"})) << "the visitor's profile, as the answer gave it";
}

} // namespace
} // namespace worldtest
