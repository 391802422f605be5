/*
 * Drives the info overlay through user and group models, chat messages and its own switching
 * calls, and reads back what the panel shows. The fixture applies texts, group and user first and
 * leaves the overlay unbuilt until Overlay() is first called. Models applied and messages pushed
 * before that call are therefore what the overlay starts with, while later ones reach it live.
 * Section(), Header(), Icon(), Pulse() and Lines() go through Overlay(), so whichever is used
 * first also builds and opens the panel.
 */
#include "HudScene.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/ServerModels.h"
#include "models/Settings.h"
#include "models/UserRequests.h"
#include "models/chat/Chat.h"
#include "ui/UiController.h"
#include "ui/hud/InfoOverlay.h"
#include "ui/hud/InfoOverlayBuilder.h"
#include "ui/hud/InfoOverlayChatDisplay.h"
#include "ui/hud/InfoOverlayChatMessage.h"
#include "ui/hud/QuestTracker.h"
#include "ui/widgets/StringExtensions.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using scene::ui::InfoOverlay;
using vorlApp::models::chat::Chat;

// "modifyUser" as the settings send it.
class Requests final : public vorlApp::models::UserRequests::ISender {
public:
    // Field and value are joined with "=", so switching the global chat on is recorded as
    // "chat_global=1".
    void ModifyUser(const std::string& field, const std::string& value) override { sent.push_back(field + "=" + value); }
    void AddQuestProgress(const vorlApp::models::User::UserQuest::ClientObjective&) override {}
    std::vector<std::string> sent;
};

// The overlay of the HUD, open, on a UI that is ready, with the run's chat and a player in a group
// who tracks quest 10 (two of its three objectives done) and has the global chat on.
class InfoOverlayTest : public hud_test::HudTest {
protected:
    // The members are initialised before this body runs, so the request recorder and the chat
    // already exist when group and user are applied. The UI root comes last, once the models are
    // in place.
    InfoOverlayTest()
    {
        vorlApp::models::UserRequests::SetSender(requests);
        vorlApp::models::Localization::Texts texts;
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"chat.channel.global", "Global chat"}, {"chat.channel.group", "Gang chat"}, {"quest.10", "First steps"}})
            texts.InsertOrAssign(key, text);
        Apply({.i18n = std::make_shared<vorlApp::models::Localization>(std::move(texts), 1)});
        SetGroup(77);
        SetUser(true, 10);
        engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
    }
    // The sender is set through a static call and would outlast the fixture, so it is cleared
    // here, before the recorder member is destroyed.
    ~InfoOverlayTest() override { vorlApp::models::UserRequests::SetSender(nullptr); }

    // Built and shown as the player's setting would, then opened.
    InfoOverlay& Overlay()
    {
        // Builds on the first call and returns the same overlay afterwards. The toggle runs only
        // in that first call, so each test starts on an open panel and its own first
        // ToggleOverlay() closes it. Two frames pass before the toggle and thirty after it, before
        // anything is read.
        if (!_overlay) {
            _overlay = &scene::ui::BuildInfoOverlay(scene.canvas->GetGameObject());
            _overlay->GetGameObject().SetActive(true);
            Frames(2);
            _overlay->ToggleOverlay();
            Frames(30);
        }
        return *_overlay;
    }
    // A groupID of 0 stands for a player without a group. The version rises with each call, so
    // each model is newer than the one before.
    void SetGroup(int groupID)
    {
        engine::Json json = {{"version", ++_groupVersion}, {"groupID", groupID}};
        Apply({.group = std::make_shared<vorlApp::models::Group>(json.get<vorlApp::models::Group>())});
    }
    void SetUser(bool chatGlobal, int trackedQuestID)
    {
        // Objectives 1 and 2 have reached what they require (3 of 3, 1 of 1) and objective 3 has
        // not (0 of 2), which gives the "(2/3)" in the tracker's header.
        engine::Json quest = {{"questID", 10},
                              {"objectives",
                               {{{"objectiveID", 1}, {"progress", 3}, {"required", 3}},
                                {{"objectiveID", 2}, {"progress", 1}, {"required", 1}},
                                {{"objectiveID", 3}, {"progress", 0}, {"required", 2}}}}};
        // The quest is in the list whatever is tracked; a trackedQuestID of 0 means that none is.
        engine::Json json = {{"version", ++_userVersion}, {"userID", 1001}, {"settings", {{"chat_global", chatGlobal}, {"info", true}}},
                             {"quests", {quest}}, {"trackedQuestID", trackedQuestID}};
        Apply({.user = std::make_shared<vorlApp::models::User>(json.get<vorlApp::models::User>())});
    }
    // Hands the message straight to the chat's event handler and does not touch Overlay(), so it
    // can fill the history before the overlay exists. The writer is user 1002, not the player
    // 1001, and all messages carry the same time, so the order the tests see cannot come from it.
    static void Push(const std::string& channel, int id, const std::string& text = "hi")
    {
        vorlApp::models::chat::Message message;
        from_json(engine::Json{{"chatType", channel}, {"messageID", id}, {"dt", "2026-05-28T20:00:00Z"}, {"message", text},
                               {"writer", {{"$type", "user"}, {"name", "Neighbour"}, {"userID", 1002}}}},
                  message);
        Chat::OnChatMessageEvent(message);
    }

    // What the panel shows: the section ("global", "group" or "tracker") and the header.
    std::string Section()
    {
        // The tracker is asked first; only when it is inactive does the channel of the chat
        // display count as the section shown.
        InfoOverlay& overlay = Overlay();
        if (overlay.questTracker->GetGameObject().ActiveSelf())
            return "tracker";
        return overlay.chatDisplay->channel();
    }
    std::string Header() { return Overlay().header->GetText(); }
    bool Icon() { return Overlay().mcNotification->ActiveSelf(); }
    // The pulse is read from the bool on the switch button's animator, not from an object being
    // active as with the icon.
    bool Pulse() { return Overlay().switchButton->GetBool(InfoOverlay::ANIMATE); }
    std::vector<int> Lines()
    {
        std::vector<int> ids;
        for (const auto& message : Overlay().chatDisplay->Queued())
            ids.push_back(message.messageID);
        return ids;
    }

    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // Initialised before the constructor body, so the chat is there before the first group and
    // user models arrive.
    std::unique_ptr<Chat> chat = Chat::Init();

private:
    InfoOverlay* _overlay = nullptr;
    int _groupVersion = 0;
    // Separate from the private counter of the same name in HudTest, so users from SetUser() are
    // numbered independently of those from ApplyCoins() and ApplyInfoSetting().
    int _userVersion = 0;
};

// The circle is group, tracker, global, group. Three clicks go round once, and section and header
// are noted together so that a header left over from the previous section would show.
TEST_F(InfoOverlayTest, AMemberStartsOnTheGroupPreviewAndCyclesThroughTheTrackerAndTheGlobalChat)
{
    EXPECT_EQ(Section(), "group");
    EXPECT_EQ(Header(), "Gang chat");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Overlay().OnSwitchSectionClick();
        seen.push_back(Section() + " " + Header());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"tracker First steps (2/3)", "global Global chat", "group Gang chat"}));
}

TEST_F(InfoOverlayTest, WithoutAGroupThePreviewIsGlobalAndWithoutATrackedQuestTheTrackerIsNeverShown)
{
    // Applied before the overlay is built, so this is the group it starts with. Without a group
    // the circle shrinks to global and tracker.
    SetGroup(0);
    EXPECT_EQ(Section(), "global");
    Overlay().SwitchSection();
    EXPECT_EQ(Section(), "tracker");
    Overlay().SwitchSection();
    EXPECT_EQ(Section(), "global");

    // With no tracked quest either, the global preview is the only section left, and each switch
    // has to land on it again.
    SetUser(true, 0);
    for (int i = 0; i < 3; ++i) {
        Overlay().SwitchSection();
        EXPECT_EQ(Section(), "global");
    }
}

TEST_F(InfoOverlayTest, TheGroupIconAndThePulseSwapAsThePanelOpensAndCloses)
{
    // The overlay is built without a group so that it starts on the global preview. Joining group
    // 77 afterwards does not move it, which is what leaves the group message below unseen.
    SetGroup(0);
    Overlay();
    SetGroup(77);
    EXPECT_EQ(Section(), "global");
    Overlay().ToggleOverlay();
    Push("group", 1);
    EXPECT_TRUE(Icon()) << "closed: the icon";
    EXPECT_FALSE(Pulse());
    Overlay().ToggleOverlay();
    EXPECT_FALSE(Icon()) << "opened on the global preview: the pulse";
    EXPECT_TRUE(Pulse());
    Overlay().ToggleOverlay();
    EXPECT_TRUE(Icon()) << "closed again: the icon";
    EXPECT_FALSE(Pulse());

    Overlay().ToggleOverlay();
    // Showing the group preview is what marks the message as seen. From then on a group message
    // arriving on the open preview lights neither icon nor pulse.
    Overlay().SwitchToChannel(Chat::CHANNEL_GROUP);
    EXPECT_FALSE(Icon());
    EXPECT_FALSE(Pulse()) << "the group preview shows what was new";
    Push("group", 2);
    EXPECT_FALSE(Icon());
    EXPECT_FALSE(Pulse());
}

TEST_F(InfoOverlayTest, LosingTheGroupShowsTheGlobalPreviewAndPutsOutIconAndPulse)
{
    Overlay().SwitchToChannel(Chat::CHANNEL_GLOBAL);
    Push("group", 1);
    ASSERT_TRUE(Pulse());
    // The group preview puts out the first pulse. After closing and reopening, the switch leads
    // from group to tracker, so the next group message is unseen again and lights a new one.
    Overlay().SwitchToChannel(Chat::CHANNEL_GROUP);
    Overlay().ToggleOverlay();
    Overlay().ToggleOverlay();
    Overlay().SwitchSection();
    Push("group", 2);
    ASSERT_TRUE(Pulse()) << "the tracker is shown, so the message was not seen";
    SetGroup(0);
    EXPECT_FALSE(Pulse());
    EXPECT_FALSE(Icon());

    // The second case loses the group while its own preview is shown, so the panel itself has to
    // move and not only the signals.
    SetGroup(77);
    Overlay().SwitchToChannel(Chat::CHANNEL_GROUP);
    SetGroup(0);
    EXPECT_EQ(Section(), "global");
    EXPECT_EQ(Header(), "Global chat");
}

TEST_F(InfoOverlayTest, TheJoinButtonSwitchesTheGlobalChatOnAndItsPreviewShowsAtOnce)
{
    SetUser(false, 10);
    Overlay().SwitchToChannel(Chat::CHANNEL_GLOBAL);
    EXPECT_TRUE(Overlay().inactivePane->ActiveSelf());
    // The circle leads from global to group here, and the cover must not stay over the group
    // preview.
    Overlay().SwitchSection();
    EXPECT_FALSE(Overlay().inactivePane->ActiveSelf()) << "the cover is the global preview's";
    Overlay().SwitchSection();
    Overlay().SwitchSection();
    // Names the channel outright, so the button is pressed on the global preview wherever the
    // switches before it ended.
    Overlay().SwitchToChannel(Chat::CHANNEL_GLOBAL);

    Overlay().reactivateButton->Press();
    EXPECT_EQ(requests->sent, (std::vector<std::string>{"chat_global=1"}));
    EXPECT_EQ(Section(), "global");
    // The recorder only notes the request, so this model plays the answer that lifts the cover.
    SetUser(true, 10);
    EXPECT_FALSE(Overlay().inactivePane->ActiveSelf());
}

TEST_F(InfoOverlayTest, ThePreviewKeepsTheLastLinesOfItsChannelOnly)
{
    // Pushed before the first Overlay() call, so these five reach the display as history and not
    // as live messages.
    for (int id = 1; id <= 5; ++id)
        Push("group", id);
    EXPECT_EQ(Lines(), (std::vector<int>{3, 4, 5})) << "the history's last lines when the overlay starts";
    Push("global", 6);
    Push("group", 7);
    // Message 6 belongs to the other channel and takes no line; message 7 pushes out 3, the
    // oldest.
    EXPECT_EQ(Lines(), (std::vector<int>{4, 5, 7}));
    const auto* first = Overlay().chatDisplay->messages[0].Get();
    // Colour and size wrap the writer's name only. Name and text are made literal separately, and
    // the text follows outside the styling.
    EXPECT_EQ(first->msg->GetText(),
              scene::ui::StringExtensions::Size(scene::ui::StringExtensions::Color(scene::ui::StringExtensions::Literal("Neighbour: "), "#DEB530FF"), 40) +
                  scene::ui::StringExtensions::Literal("hi"));
}

} // namespace
