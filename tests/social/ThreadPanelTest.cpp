/*
 * Checks the panel that shows one mail thread beside the list: on which side posts stand, which
 * are left out, and how a reply is sent. Each test goes the player's way, opening a list, tapping
 * its thread and answering the getThread request, and then reads the panel's posts. The tag of the
 * list decides for whom the player reads, and with it which posts count as his own.
 */
#include "social/MailFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "social/mail/ThreadItem.h"
#include "social/mail/ThreadPost.h"
#include "ui/widgets/StringExtensions.h"

#include <vector>

namespace worldtest {
namespace {

using scene::ui::StringExtensions;
using vorlApp::social::ThreadItem;
using vorlApp::social::ThreadPost;
using vorlApp::social::ViewThreadPage;

class ThreadPanelTest : public MailTest {
protected:
    // Opens the list of `tag` with the one thread and that thread with its posts.
    ViewThreadPage& OpenThread(const std::string& tag, engine::Json thread, engine::Json posts)
    {
        Open(tag, engine::Json::array({std::move(thread)}));
        // The list was opened with a single thread, so the first active row is the one wanted.
        for (engine::GameObject& row : List().threadScroller->GetGameObject().Children())
            if (row.ActiveSelf()) {
                Tap(row.GetComponent<ThreadItem>()->showThread.Get());
                break;
            }
        auto sent = TakeRequests();
        // An ASSERT would return without a value, which a function that returns a reference can't
        // do. So the check is an EXPECT, and the condition below keeps an empty list from being
        // read.
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].action, "getThread");
            Answer(sent[0].requestID, {{"status", "ok"}, {"thread", std::move(posts)}});
        }
        // The posts are built from the answer during these frames, so the panel is ready to be
        // read on return.
        Frames(2);
        return *List().threadDisplay.Get();
    }
    // Per post: its name line and whether it sits on the right (own), in order.
    static std::vector<std::pair<std::string, bool>> Posts(const ViewThreadPage& panel)
    {
        std::vector<std::pair<std::string, bool>> posts;
        // A post aligned to the upper right counts as the player's own.
        for (const ThreadPost* post : panel.Posts())
            posts.emplace_back(post->nameAndDate->GetText(), post->threadPost->ChildAlignment() == engine::TextAnchor::UpperRight);
        return posts;
    }
    // 19:00 UTC on Berlin's clock face.
    static std::string Line(const std::string& who) { return who + ", 5/28/2026, 9:00 PM"; }
};

TEST_F(ThreadPanelTest, ThePlayersOwnPostsAreOnTheRightOfHisListAndTheGroupsOnTheRightOfTheGroups)
{
    // The third post is the group's, written by Neighbour. The same three posts serve both lists,
    // so a change of side can only come from the list.
    engine::Json posts = {Post(1, User(1002, "Neighbour")), Post(2, User(1001, "Testplayer")),
                          Post(3, Group(77, "Night Owls", "OWL"), User(1002, "Neighbour"))};
    ViewThreadPage& mine = OpenThread("messages.user", Thread(1), posts);
    EXPECT_TRUE(mine.GetGameObject().ActiveSelf());
    const std::string forGroup = StringExtensions::Literal("Neighbour") + " for " + StringExtensions::Literal("[OWL] Night Owls");
    EXPECT_EQ(Posts(mine), (std::vector<std::pair<std::string, bool>>{
                               {Line(StringExtensions::Literal("Neighbour")), false},
                               {Line(StringExtensions::Literal("Testplayer")), true},
                               {Line(forGroup), false}}));
    // The order of the children sets the order on screen: index 0 puts the bubble before the
    // picture, index 1 after it.
    EXPECT_EQ(mine.Posts()[1]->messageContainer->GetTransform().GetSiblingIndex(), 0u) << "the bubble left of the picture";
    EXPECT_EQ(mine.Posts()[0]->messageContainer->GetTransform().GetSiblingIndex(), 1u);

    ViewThreadPage& group = OpenThread("messages.group", Thread(2), posts);
    // Read for the group, the sides change: the player's private post is now someone else's and
    // the group's post is its own.
    EXPECT_EQ(Posts(group)[1].second, false);
    EXPECT_EQ(Posts(group)[2].second, true);
}

TEST_F(ThreadPanelTest, TheAdministrationsMailCannotBeAnsweredAndAComputerOpponentsPostIsLeftOut)
{
    ViewThreadPage& admin = OpenThread("messages.user", Thread(1, Admin()), {Post(1, Admin())});
    EXPECT_FALSE(admin.replyField->ActiveSelf());
    EXPECT_EQ(Posts(admin)[0].first, Line("Administration"));

    // The second writer is of a type the panel doesn't show. The good posts around it prove that
    // it alone is dropped, 2 of 3 remaining, and that the log names it.
    ViewThreadPage& panel = OpenThread("messages.user", Thread(2),
                                       {Post(1, User(1002, "Neighbour")), Post(2, {{"$type", "npc"}, {"name", "mafia"}}),
                                        Post(3, User(1001, "Testplayer"))});
    EXPECT_TRUE(panel.replyField->ActiveSelf());
    EXPECT_EQ(panel.Posts().size(), 2u) << "the pass goes on after the bad post";
    EXPECT_TRUE(log.Contains("mail: post 2 is left out"));
}

TEST_F(ThreadPanelTest, AReplyGoesAsTypedAndTheAnswersPostsReplaceTheOldOnes)
{
    ViewThreadPage& panel = OpenThread("messages.user", Thread(300), {Post(1, User(1002, "Neighbour"))});
    // With nothing typed the button is locked and its disabled look is on. Text in the field
    // switches both.
    EXPECT_FALSE(panel.replyButton->IsInteractable());
    EXPECT_TRUE(panel.replyButtonDisable->ActiveSelf());
    // The spaces at both ends must reach the server unchanged.
    panel.replyInput->SetText(" On my way. ");
    EXPECT_TRUE(panel.replyButton->IsInteractable());
    EXPECT_FALSE(panel.replyButtonDisable->ActiveSelf());
    Tap(panel.replyButton.Get());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sendReply");
    EXPECT_EQ(sent[0].Field("message"), " On my way. ");
    EXPECT_EQ(sent[0].Field("replyAs"), "user");
    EXPECT_EQ(sent[0].Field("threadID"), "300");
    // The answer carries the whole thread, the old post included. Replacing gives 2 posts, where
    // appending would give 1 + 2 = 3.
    Answer(sent[0].requestID, {{"status", "ok"}, {"thread", {Post(1, User(1002, "Neighbour")), Post(2, User(1001, "Testplayer"))}}});
    Frames(1);
    EXPECT_EQ(panel.Posts().size(), 2u);
    // The field is emptied once the reply has been answered, so the same text is not sent twice by
    // accident.
    EXPECT_EQ(panel.replyInput->GetText(), "");

    // Closing the panel loads the list again from its top.
    Tap(panel.GetGameObject().GetTransform().Find("CloseThread")->GetGameObject().GetComponent<engine::Button>());
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "getThreads");
    // From the top rather than from the count held, so the reply's effect on the list is loaded as
    // well.
    EXPECT_EQ(sent[0].Field("offset"), "0");
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace worldtest
