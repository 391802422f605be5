/*
 * Checks the list of mail threads: how it loads further pages, which answers it accepts and what a
 * row shows. A test opens the list with prepared threads, scrolls or taps, takes the requests this
 * caused and answers them by their IDs. Since answers arrive only when a test gives them, it can
 * hold one back, swap their order or leave one out. Frames run after an answer so that the rows
 * are up to date when they are read.
 */
#include "social/MailFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "social/mail/ThreadItem.h"
#include "ui/widgets/StringExtensions.h"

#include <vector>

namespace worldtest {
namespace {

using scene::ui::StringExtensions;
using vorlApp::social::ThreadItem;
using vorlApp::social::ThreadScroller;

class ThreadListTest : public MailTest {
protected:
    ThreadScroller& Scroller() { return *List().threadScroller.Get(); }
    // Scrolls the list to its end, where the rows past the threads held ask for the next page.
    void ScrollToEnd()
    {
        // 0 is the lower end of the list and 1 the top. The frames give the scroller time to
        // notice the new position and send its request.
        List().threadList->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
        Frames(3);
    }
    std::vector<ThreadItem*> Rows()
    {
        std::vector<ThreadItem*> rows;
        // Inactive children are rows without a thread on show at the moment, so they are passed
        // over.
        for (engine::GameObject& row : Scroller().GetGameObject().Children())
            if (row.ActiveSelf())
                rows.push_back(row.GetComponent<ThreadItem>());
        return rows;
    }
    // Looks among the rows on show only. A missing thread throws, which fails the test with the
    // thread's number.
    ThreadItem& RowOf(int threadID)
    {
        for (ThreadItem* row : Rows())
            if (row->Thread()->threadID == threadID)
                return *row;
        throw std::logic_error("no row of thread " + std::to_string(threadID));
    }
};

TEST_F(ThreadListTest, PagesOfFiftyAreLoadedOneAtATimeFromTheCountHeldUntilAShortPage)
{
    Open("messages.user", Threads(1, 50));
    ScrollToEnd();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "getThreads");
    EXPECT_EQ(sent[0].Field("readAs"), "user");
    EXPECT_EQ(sent[0].Field("showIgnored"), "0");
    // The offset is the number of threads held, 50 here and 100 after the next full page.
    EXPECT_EQ(sent[0].Field("offset"), "50");
    // The first request is still unanswered, so reaching the end again must not ask for the same
    // offset twice.
    ScrollToEnd();
    EXPECT_TRUE(TakeRequests().empty()) << "one page at a time";

    Answer(sent[0].requestID, {{"status", "ok"}, {"threads", Threads(51, 50)}});
    Frames(1);
    EXPECT_EQ(Scroller().Data().size(), 100u);
    ScrollToEnd();
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("offset"), "100");
    // 100 threads are a whole number of full pages, so the list can't know that it is complete
    // until an empty page tells it.
    Answer(sent[0].requestID, {{"status", "ok"}, {"threads", engine::Json::array()}});
    Frames(1);
    ScrollToEnd();
    EXPECT_TRUE(TakeRequests().empty()) << "an empty page ends the list";
    EXPECT_EQ(Scroller().Data().size(), 100u);
    EXPECT_TRUE(Scroller().Eof());
}

TEST_F(ThreadListTest, AFirstPageOfFortyNineNeverAsksForMore)
{
    // One fewer than a full page, so the list is complete from the start and the end asks for
    // nothing.
    Open("messages.user", Threads(1, 49));
    ScrollToEnd();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ThreadListTest, OnlyTheLastLoadCountsAndATimedOutPageLetsTheNextOneGo)
{
    Open("messages.user", Threads(1, 50));
    ScrollToEnd();
    auto page = TakeRequests();
    ASSERT_EQ(page.size(), 1u);

    // Reloaded (the show-ignored button) while the page is on its way: the page belongs to the old list.
    Tap(List().GetGameObject().GetTransform().Find("ToggleIgnoredButton")->GetGameObject().GetComponent<engine::Button>());
    // Each tap loads the list anew, first with the ignored threads and then without them, although
    // earlier requests are still open.
    auto first = TakeRequests();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Field("showIgnored"), "1");
    EXPECT_EQ(List().toggleIgnoredCaption->GetText(), "Hide ignored");
    Tap(List().GetGameObject().GetTransform().Find("ToggleIgnoredButton")->GetGameObject().GetComponent<engine::Button>());
    auto second = TakeRequests();
    ASSERT_EQ(second.size(), 1u);
    // The answers come in the wrong order on purpose: the last load first, then the one it
    // replaced, then the old list's page. Their IDs and sizes differ, so a wrong one would show:
    // the 3 threads from 300 would replace the list, and the 50 from 400 would bring it to 100.
    Answer(second[0].requestID, {{"status", "ok"}, {"threads", Threads(200, 50)}});
    Answer(first[0].requestID, {{"status", "ok"}, {"threads", Threads(300, 3)}});
    Answer(page[0].requestID, {{"status", "ok"}, {"threads", Threads(400, 50)}});
    Frames(2);
    ASSERT_EQ(Scroller().Data().size(), 50u) << "the later load wins, the old list's page is dropped";
    EXPECT_EQ(Scroller().Data().front()->threadID, 200);

    ScrollToEnd();
    page = TakeRequests();
    ASSERT_EQ(page.size(), 1u);
    // No answer: the link's time-out ends the request without any callback.
    for (int tick = 0; tick <= 31; ++tick) {
        // The clock and the frames advance together by one second. The 32 rounds go just past the
        // time-out.
        clock->Advance(1);
        Frames(1, 1.0);
    }
    EXPECT_TRUE(log.Contains("timed out"));
    EXPECT_FALSE(Scroller().RequestRunning());
    // Leaves the end and comes back, so that the scroller sees the end reached again. The lost
    // page added nothing, so the offset is still 50.
    List().threadList->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1);
    Frames(2);
    ScrollToEnd();
    auto retry = TakeRequests();
    ASSERT_EQ(retry.size(), 1u);
    EXPECT_EQ(retry[0].Field("offset"), "50");
}

TEST_F(ThreadListTest, TheParticipantLineNamesTheWriterTheOneOrTheFirstAndCountsTheOthers)
{
    engine::Json threads = engine::Json::array();
    threads.push_back(Thread(1));
    threads.push_back(Thread(2, User(1002, "Neighbour"), {User(1003, "Latecomer")}));
    threads.push_back(Thread(3, User(1002, "Neighbour"), {User(1003, "Latecomer"), Group(87, "Grey Wolves", "GW"), User(1001, "Testplayer")}));
    Open("messages.user", threads);
    struct Case {
        int thread;
        std::string name;
        std::string count;
    };
    // Without participants the row names the writer in italics. With one it names that one, and
    // with three it names the first and counts the rest, 3 - 1 = 2, the player himself included.
    for (const Case& c : {Case{1, StringExtensions::Italic(StringExtensions::Literal("Neighbour")), ""},
                          Case{2, StringExtensions::Literal("Latecomer"), ""},
                          Case{3, StringExtensions::Literal("Latecomer"), " and 2 others"}}) {
        ThreadItem& row = RowOf(c.thread);
        EXPECT_EQ(row.writerName->GetText(), c.name) << c.thread;
        EXPECT_EQ(row.participantCount->GetText(), c.count) << c.thread;
    }
    // The full list keeps the order of the answer, sets the first name in bold and puts a group's
    // tag before its name.
    EXPECT_EQ(RowOf(3).participantList->GetText(), StringExtensions::Bold(StringExtensions::Literal("Latecomer")) + ", " +
                                                       StringExtensions::Literal("[GW] Grey Wolves") + ", " +
                                                       StringExtensions::Literal("Testplayer"));
    EXPECT_EQ(RowOf(1).writerName->GetColor(), ThreadItem::unreadColor);
    EXPECT_EQ(RowOf(1).messageDate->GetText(), "9:00 PM") << "today on Berlin's clock face: the time";
}

TEST_F(ThreadListTest, IgnoringDimsTheRowAtOnceAndTheAdministrationsMailHasNoIgnoreButtons)
{
    engine::Json threads = engine::Json::array();
    threads.push_back(Thread(1, Admin()));
    threads.push_back(Thread(2));
    Open("messages.user", threads);
    ThreadItem& admin = RowOf(1);
    // Neither button is there, rather than one of the two as on other rows.
    EXPECT_FALSE(admin.ignoreThread->GetGameObject().ActiveSelf());
    EXPECT_FALSE(admin.unignoreThread->GetGameObject().ActiveSelf());
    EXPECT_EQ(admin.writerName->GetText(), StringExtensions::Italic("Administration"));

    ThreadItem& row = RowOf(2);
    Tap(row.ignoreThread.Get());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "setIgnoreThread");
    EXPECT_EQ(sent[0].Field("threadID"), "2");
    EXPECT_EQ(sent[0].Field("ignoreAs"), "user");
    EXPECT_EQ(sent[0].Field("ignoreThread"), "1");
    EXPECT_FLOAT_EQ(row.ignoredIndicator->Alpha(), 1) << "not before the answer";
    // The row changes on the answer alone: it dims and offers the way back, without another
    // getThreads.
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_FLOAT_EQ(row.ignoredIndicator->Alpha(), ThreadItem::IGNORED_ALPHA);
    EXPECT_TRUE(row.unignoreThread->GetGameObject().ActiveSelf());
    EXPECT_TRUE(TakeRequests().empty()) << "the list is not loaded again";

    Tap(row.unignoreThread.Get());
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("ignoreThread"), "0");
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    // A thread no longer ignored counts as read, and the row has its full strength again.
    EXPECT_EQ(row.Thread()->status, "read");
    EXPECT_FLOAT_EQ(row.ignoredIndicator->Alpha(), 1);
}

} // namespace
} // namespace worldtest
