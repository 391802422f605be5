/*
 * Builds the hidden chat page with a global and a group channel. Each channel function creates its
 * page component, sets the channel name and only then calls BuildChannel, which reads that name
 * and adds the list, the message field, the send button and the tab. The global channel then gets
 * a toggle, a pane for the inactive state, a banned overlay and a group message notifier. Message
 * rows are not created here: BuildRow goes into a prefab that ChatWindow instantiates as messages
 * arrive.
 */
#include "social/chat/ChatPageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/chat/Chat.h"
#include "social/chat/ChatPagesController.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/ChatWindowMessage.h"
#include "social/chat/GlobalChannelWindow.h"
#include "social/parts/SocialParts.h"
#include "ui/Translator.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;
using models::chat::Chat;

constexpr float ROW_HEIGHT = 84;
// Longer messages are the server's to refuse; the field keeps what fits a row.
constexpr int MESSAGE_LIMIT = 200;
const engine::Color TIME_COLOR{0.7f, 0.7f, 0.7f, 1};
const engine::Color NAME_COLOR{0.87f, 0.71f, 0.19f, 1};

// Runs once for each row instantiated. A press on the row goes to ChatWindowMessage::OnClick,
// which asks whether to report the message.
void BuildRow(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::LayoutElement>().SetPreferredHeight(ROW_HEIGHT);
    widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<ChatWindowMessage>();
    root.AddComponent<engine::Button>().OnClick().AddListener([&row] { row.OnClick(); });
    auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {42, 0}});
    scene::ui::Logo::Build(logo, {64, 64});
    row.logo = logo.GetComponent<scene::ui::Logo>();
    // Name and time share the top line: the name ends 165 + 81 = 246 from the right edge, and the
    // time begins 122 + 110 = 232 from it.
    row.username = &SocialParts::TextAt("Username", root, {{0, 1}, {1, 1}, {-330, 28}, {-81, -18}}, 20,
                                        engine::TextAnchor::MiddleLeft, NAME_COLOR);
    row.datetime = &SocialParts::TextAt("Datetime", root, {{1, 1}, {1, 1}, {220, 24}, {-122, -18}}, 16,
                                        engine::TextAnchor::MiddleRight, TIME_COLOR);
    // The text begins 52 + 42 = 94 from the left, clear of the logo that ends at 74, and 36 below
    // the top, under the line with the name.
    engine::Text& message = SocialParts::TextAt("Message", root, {{0, 0}, {1, 1}, {-104, -40}, {42, -16}}, 20,
                                                engine::TextAnchor::UpperLeft);
    // The row height is fixed, so a long message may shrink from size 20 down to 12.
    message.SetResizeTextMinSize(12);
    row.message = &message;
}

// The list, the message field and the send button every channel has; the field is narrower by
// `leftInset` for what the channel puts before it.
void BuildChannel(ChatWindow& page, engine::GameObject& object, float leftInset)
{
    object.SetActive(false);
    // ChatWindow::Refresh instantiates this until the list holds MAX_ROWS rows, then refills the
    // oldest one.
    page.rowTemplate = engine::Prefab("ChatWindowMessage", &BuildRow);
    page.messageContainer = &SocialParts::ScrollColumn("Messages", object, {{0, 0}, {1, 1}, {-20, -90}, {0, 35}}, 6);
    // The field's right edge stays at 580 whatever the inset: with 0 it is 570 wide and covers 10
    // to 580, with 90 it is 480 wide and covers 100 to 580. On the 740 wide page the send button
    // begins at 590.
    const float fieldWidth = 570 - leftInset;
    page.message = &SocialParts::Input("MessageInput", object, {{0, 0}, {0, 0}, {fieldWidth, 52}, {10 + leftInset + fieldWidth / 2, 36}},
                                       "chat.input.placeholder", MESSAGE_LIMIT);
    page.sendButton = &SocialParts::Button("SendButton", object, {{1, 0}, {1, 0}, {140, 52}, {-80, 36}}, "chat.send");
    page.sendButton->OnClick().AddListener([&page] { page.OnSubmitMessageClick(); });
    // The caption key is the one ChatWindow::GetTitle looks up, so the tab and the title have the
    // same wording.
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab(page.channel == Chat::CHANNEL_GROUP ? "icon_group" : "icon_chat",
                                                       "chat.channel." + page.channel);
    page.tabIconEnabled = engine::SpriteLibrary::Get(page.channel == Chat::CHANNEL_GROUP ? "icon_group" : "icon_chat");
}

void BuildGroupChannel(engine::GameObject& parent)
{
    auto& object = widgets::Rect("GroupChannel", parent, Place::Stretch());
    object.SetTag(std::string("chat.") + Chat::CHANNEL_GROUP);
    auto& page = object.AddComponent<ChatWindow>();
    // Must be set before BuildChannel, which chooses the icon and the caption key by it.
    page.channel = Chat::CHANNEL_GROUP;
    BuildChannel(page, object, 0);
}

void BuildGlobalChannel(engine::GameObject& parent)
{
    auto& object = widgets::Rect("GlobalChannel", parent, Place::Stretch());
    object.SetTag(std::string("chat.") + Chat::CHANNEL_GLOBAL);
    auto& page = object.AddComponent<GlobalChannelWindow>();
    page.channel = Chat::CHANNEL_GLOBAL;
    // The toggle is 80 wide and centred on 50, so it ends at 90; this inset starts the field at
    // 100.
    BuildChannel(page, object, 90);

    page.on = engine::SpriteLibrary::Get("toggle_on");
    page.off = engine::SpriteLibrary::Get("toggle_off");
    auto& toggle = SocialParts::IconButton("ToggleChannelButton", object, {{0, 0}, {0, 0}, {80, 44}, {50, 36}}, "toggle_on");
    toggle.OnClick().AddListener([&page] { page.OnToggleChannelClick(); });
    // Holds the button's Image, not the button, as the on and off sprites are pictures for it.
    page.leaveButton = toggle.GetGameObject().GetComponent<engine::Image>();

    // The same rectangle as the message list in BuildChannel. The bottom 80 stay free, so the
    // toggle remains in reach while the pane is shown.
    auto& inactive = widgets::Rect("InactivePane", object, {{0, 0}, {1, 1}, {-20, -90}, {0, 35}});
    widgets::AddImage(inactive, "panel_dark", {1, 1, 1, 0.96f});
    SocialParts::WrappedText("Text", inactive, Place::Stretch(40), 24, engine::TextAnchor::MiddleCenter)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("chat.global.inactive");
    inactive.SetActive(false);
    page.inactivePane = &inactive;

    // Over the field and the buttons: a banned player cannot write, but still reads.
    auto& banned = widgets::Rect("BannedOverlay", object, {{0, 0}, {1, 0}, {-20, 60}, {0, 36}});
    // The overlay spans 6 to 66 above the bottom edge, while the field and buttons lie between 10
    // and 62. It has to be created after them to lie on top.
    widgets::AddImage(banned, "panel_dark", {1, 1, 1, 0.96f});
    SocialParts::TextAt("Text", banned, Place::Stretch(8), 22, engine::TextAnchor::MiddleCenter)
        .GetGameObject()
        .AddComponent<scene::ui::Translator>("chat.banned");
    banned.SetActive(false);
    page.bannedOverlay = &banned;

    auto& notifier = SocialParts::Button("GroupMessageNotifier", object, {{1, 1}, {1, 1}, {230, 44}, {-130, -30}}, "chat.group.notifier",
                                         "button_blue");
    notifier.OnClick().AddListener([&page] { page.OnMCNotifierClick(); });
    notifier.GetGameObject().SetActive(false);
    page.mcNotifier = &notifier.GetGameObject();
}

} // namespace

ChatPagesController& BuildChatPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("ChatPage", content, Place::Center({740, 400}));
    object.SetTag(ChatPagesController::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<ChatPagesController>();
    page.tabContainerTemplate = scene::ui::PageTabsBuilder::Strip();
    BuildGlobalChannel(object);
    BuildGroupChannel(object);
    return page;
}

} // namespace vorlApp::social
