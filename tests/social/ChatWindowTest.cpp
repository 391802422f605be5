/*
 * Drives the chat pages as a player and a server would: pushed messages arrive, real buttons are
 * tapped, and the requests they cause are taken from a queue and answered by hand. What the pages
 * show is compared before and after each push or answer, so a change that comes too early fails as
 * surely as one that never comes. Pages are opened by window tag, and the page read back is the
 * one of the tab that is active then. Models that decide which tabs and covers appear are replaced
 * before the window is opened.
 */
#include "social/SocialPageFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Settings.h"
#include "social/chat/ChatPagesController.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/ChatWindowMessage.h"
#include "social/chat/GlobalChannelWindow.h"
#include "ui/Dialog.h"
#include "ui/windows/TabButton.h"
#include "ui/Window.h"
#include "ui/widgets/StringExtensions.h"

#include <vector>

namespace worldtest {
namespace {

using vorlApp::social::ChatPagesController;
using vorlApp::social::ChatWindow;
using vorlApp::social::ChatWindowMessage;
using vorlApp::social::GlobalChannelWindow;

class ChatWindowTest : public SocialPageTest {
protected:
    // Valid only while a chat window is the current one: the cast is dereferenced unchecked, so
    // open a chat page first.
    ChatPagesController& Chat() { return *dynamic_cast<ChatPagesController*>(Current()); }
    // Returns the page of the active tab, which is not necessarily the one of the tag: where a tab
    // is not offered, the former page stays active.
    ChatWindow& Open(const std::string& tag)
    {
        scene::ui::Window::Show(tag);
        Frames(1);
        return *dynamic_cast<ChatWindow*>(Chat().Active()->Page());
    }
    // The cast is to a reference, so another page type in the active tab throws std::bad_cast here
    // instead of giving a null pointer.
    GlobalChannelWindow& Global() { return dynamic_cast<GlobalChannelWindow&>(Open("chat.global")); }
    // The rows' message ids, top first.
    static std::vector<int> Ids(const ChatWindow& page)
    {
        // Counts each child, hidden ones too, so the container must hold nothing but message rows
        // and no spare ones.
        std::vector<int> ids;
        for (engine::GameObject& row : page.messageContainer->Children())
            ids.push_back(row.GetComponent<ChatWindowMessage>()->Data().messageID);
        return ids;
    }
    // Both ends are included, so equal arguments push a single message. Ids rise with time, which
    // makes the highest id the newest row.
    static void PushGlobal(int from, int to)
    {
        for (int id = from; id <= to; ++id)
            Push(ChatMessage("global", id, "message " + std::to_string(id)));
    }
};

TEST_F(ChatWindowTest, AFullHistoryFillsFiftyRowsNewestOnTopAndTheNextMessageReusesTheBottomRow)
{
    // With 60 messages and room for 50, ids 1 to 10 fall out and 60 down to 11 remain.
    PushGlobal(1, 60);
    ChatWindow& page = Global();
    auto ids = Ids(page);
    ASSERT_EQ(ids.size(), 50u) << "the chat model keeps the last 50";
    EXPECT_EQ(ids.front(), 60);
    EXPECT_EQ(ids.back(), 11);

    // The address is kept from before the push. Finding it again at index 0 proves that the row
    // was moved and refilled, not destroyed and built anew.
    engine::GameObject* bottom = &page.messageContainer->GetChild(49);
    PushGlobal(61, 61);
    ASSERT_EQ(page.messageContainer->ChildCount(), 50u);
    EXPECT_EQ(&page.messageContainer->GetChild(0), bottom) << "the oldest row is the new top row";
    EXPECT_EQ(Ids(page).front(), 61);
    // 61 came in and 11 went out, so the last row is now 12.
    EXPECT_EQ(Ids(page).back(), 12);
    const auto* row = page.messageContainer->GetChild(0).GetComponent<ChatWindowMessage>();
    EXPECT_EQ(row->message->GetText(), scene::ui::StringExtensions::Literal("message 61"));
    EXPECT_EQ(row->username->GetText(), scene::ui::StringExtensions::Literal("Neighbour"));
    EXPECT_EQ(row->datetime->GetText(), "5/28/2026 10:00:00 PM") << "Berlin's clock face";
}

TEST_F(ChatWindowTest, ReopeningAddsOnlyWhatArrivedMeanwhileAndAGroupMessageOnlyLightsTheNotifier)
{
    PushGlobal(1, 5);
    GlobalChannelWindow& page = Global();
    ASSERT_EQ(Ids(page).size(), 5u);
    // The page is hidden, not destroyed: the reference taken above is used again after reopening,
    // with ten messages pushed in between.
    scene::ui::Window::Hide(false);
    PushGlobal(6, 15);
    Global();
    auto ids = Ids(page);
    ASSERT_EQ(ids.size(), 15u);
    // Only the ten new ids are compared; the five rows from before the hiding make up the rest of
    // the 15.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 10), (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));

    EXPECT_FALSE(page.mcNotifier->ActiveSelf());
    Push(ChatMessage("group", 100, "gang only"));
    EXPECT_EQ(Ids(page).size(), 15u) << "another channel's message adds no row";
    EXPECT_TRUE(page.mcNotifier->ActiveSelf());
    // The notifier is itself a button, and it leads to the channel whose message lit it.
    Tap(page.mcNotifier->GetComponent<engine::Button>());
    Frames(1);
    EXPECT_EQ(Chat().Active()->Page()->GetGameObject().Tag(), "chat.group");
    EXPECT_EQ(Ids(*dynamic_cast<ChatWindow*>(Chat().Active()->Page())), (std::vector<int>{100}));
}

TEST_F(ChatWindowTest, SendingTrimsTheTextSendsNoBlanksAndClearsTheFieldOnlyAfterSuccess)
{
    ChatWindow& page = Global();
    // Three blanks trim to nothing, so no request may leave.
    page.message->SetText("   ");
    Tap(page.sendButton.Get());
    EXPECT_TRUE(TakeRequests().empty());

    // Trimming applies to what is sent, not to the field: the request has no outer blanks, while
    // the field keeps them until the send succeeds.
    page.message->SetText("  Who trades whisky?  ");
    Tap(page.sendButton.Get());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sendChatMessage");
    EXPECT_EQ(sent[0].Field("type"), "global");
    EXPECT_EQ(sent[0].Field("message"), "Who trades whisky?");
    EXPECT_FALSE(page.sendButton->IsInteractable()) << "locked while it runs";
    Answer(sent[0].requestID, {{"status", "error"}, {"msg", "slow down"}});
    Frames(1);
    EXPECT_EQ(page.message->GetText(), "  Who trades whisky?  ") << "a refused message stays to be sent again";
    EXPECT_TRUE(page.sendButton->IsInteractable());

    // Sends again without retyping, which works only if the refusal kept the text and unlocked the
    // button.
    Tap(page.sendButton.Get());
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_EQ(page.message->GetText(), "");
    EXPECT_TRUE(Ids(page).empty()) << "the row comes only with the server's push";
}

TEST_F(ChatWindowTest, ARowsReportAsksFirstAndSendsTheMessagesId)
{
    PushGlobal(7, 7);
    ChatWindow& page = Global();
    Tap(page.messageContainer->GetChild(0).GetComponent<engine::Button>());
    Frames(2);
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    EXPECT_EQ(scene::ui::Dialog::Visible()->title, "Report message");
    // Button 1 is the refusal and button 0 the consent. The ten frames give the dialog time to
    // leave the screen before it is checked.
    scene::ui::Dialog::Click(1);
    Frames(10);
    EXPECT_FALSE(scene::ui::Dialog::Visible());
    EXPECT_TRUE(TakeRequests().empty()) << "\"no\" sends nothing";

    Tap(page.messageContainer->GetChild(0).GetComponent<engine::Button>());
    Frames(2);
    // The request is there right after the click, without another frame.
    scene::ui::Dialog::Click(0);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "reportGlobalChatMessage");
    EXPECT_EQ(sent[0].Field("messageID"), "7");
}

TEST_F(ChatWindowTest, TheOnOffButtonAsksTheServerAndThePageFollowsOnlyItsAnswer)
{
    GlobalChannelWindow& page = Global();
    EXPECT_FALSE(page.inactivePane->ActiveSelf());
    EXPECT_EQ(page.leaveButton->GetSprite(), page.on);
    // The tap goes to a separate object found by name; leaveButton is only read for the sprite
    // that shows the state.
    Tap(page.GetGameObject().GetTransform().Find("ToggleChannelButton")->GetGameObject().GetComponent<engine::Button>());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "modifyUser");
    EXPECT_EQ(sent[0].Field("field"), "chat_global");
    // The channel is on at the start, so the tap asks for the opposite, "0".
    EXPECT_EQ(sent[0].Field("value"), "0");
    Frames(1);
    EXPECT_FALSE(page.inactivePane->ActiveSelf()) << "nothing changes before the answer";

    // The changed user model travels beside the ok status, and only after this answer may the pane
    // and the off sprite appear.
    engine::Json user = Edited("user", [](engine::Json& json) { json["settings"]["chat_global"] = false; });
    user["version"] = 2;
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"user", user}});
    Frames(1);
    EXPECT_TRUE(page.inactivePane->ActiveSelf());
    EXPECT_EQ(page.leaveButton->GetSprite(), page.off);
}

TEST_F(ChatWindowTest, APlayerWithoutGroupHasNoGroupTabAndABannedPlayerTheCover)
{
    // A groupID of 0 means no group. Both models are in place before the page is first opened.
    Replace<vorlApp::models::User>("user", [](engine::Json& json) { json["bannedFromChat"] = true; });
    Replace<vorlApp::models::Group>("group", [](engine::Json& json) { json["groupID"] = 0; });
    GlobalChannelWindow& page = Global();
    EXPECT_TRUE(page.bannedOverlay->ActiveSelf());
    scene::ui::Window::Show("chat.group");
    Frames(1);
    EXPECT_EQ(Chat().Active()->Page(), &page) << "the group tab is not offered";
    // Exactly one tab button may be active, the global page's own; this checks the hidden tabs as
    // well as the shown one.
    for (const auto& tab : Chat().tabs())
        EXPECT_EQ(tab->Button()->GetGameObject().ActiveSelf(), tab->Page() == &page);
}

} // namespace
} // namespace worldtest
