/*
 * Builds a thread list page, one for each type it is called with, together with the panel that
 * shows a single thread. BuildThreadRow and BuildPost describe a list row and a post and are
 * passed on as prefabs, while BuildThreadPanel is run at once and its result is wired into both
 * the page and the scroller. Taps on a row go to its ThreadItem, those in the panel to
 * ViewThreadPage, except that closing the panel goes to the list page. The page starts hidden, set
 * up to show its loading hint first.
 */
#include "social/mail/ThreadListBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "social/mail/ThreadItem.h"
#include "social/mail/ThreadPost.h"
#include "social/mail/ThreadScroller.h"
#include "social/mail/ViewThreadPage.h"
#include "social/mail/ViewThreadsPage.h"
#include "social/parts/SocialParts.h"
#include "ui/Translator.h"
#include "ui/hud/badges/BadgeBuilder.h"
#include "ui/hud/badges/MessageBubble.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr float ROW_HEIGHT = 92;
// Seven rows of 92 make 644, well over the list's 340 on a page 400 high, where at most five rows
// are even partly in view.
constexpr int ROW_COUNT = 7;
// A post takes 10 + 56 + 10 + 540 + 10 = 626 across with its padding, logo and gap, which fits the
// 720 of the post list on a page 740 wide.
constexpr float BUBBLE_WIDTH = 540;
constexpr int REPLY_LIMIT = 1000;
const engine::Color GREY{0.72f, 0.72f, 0.72f, 1};

void BuildThreadRow(engine::GameObject& root)
{
    widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<ThreadItem>();
    row.showThread = &root.AddComponent<engine::Button>();
    row.showThread->OnClick().AddListener([&row] { row.OnThreadItemClick(); });

    auto& content = widgets::Rect("Content", root, Place::Stretch());
    // The group sits on Content and not on the root, so fading an ignored thread leaves the ignore
    // buttons and the participants panel at full opacity.
    row.ignoredIndicator = &content.AddComponent<engine::CanvasGroup>();
    auto& logo = widgets::Rect("WriterIcon", content, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {42, 0}});
    scene::ui::Logo::Build(logo, {64, 64});
    row.writerIcon = logo.GetComponent<scene::ui::Logo>();
    row.writerName = &SocialParts::TextAt("WriterName", content, {{0, 1}, {0, 1}, {320, 30}, {244, -22}}, 22);
    auto& count = widgets::Rect("ParticipantCount", content, {{0, 1}, {0, 1}, {190, 30}, {505, -22}});
    row.participantCount = &widgets::AddText(count, "", 18, engine::TextAnchor::MiddleLeft, GREY);
    count.AddComponent<engine::Button>().OnClick().AddListener([&row] { row.OnShowParticipantsClick(); });
    row.messageStub = &SocialParts::TextAt("MessageStub", content, {{0, 0}, {1, 0}, {-200, 30}, {-16, 26}}, 19,
                                           engine::TextAnchor::MiddleLeft, GREY);
    row.messageDate = &SocialParts::TextAt("MessageDate", content, {{1, 1}, {1, 1}, {140, 26}, {-80, -20}}, 16,
                                           engine::TextAnchor::MiddleRight, GREY);

    row.ignoreThread = &SocialParts::IconButton("IgnoreThread", root, {{1, 0}, {1, 0}, {40, 40}, {-32, 28}}, "icon_sound_off");
    row.ignoreThread->OnClick().AddListener([&row] { row.OnIgnoreClick(); });
    // Lies exactly over the ignore button. It starts hidden, which matches a thread that is not
    // ignored, until ThreadItem::SetIgnoreStates chooses between the two.
    row.unignoreThread = &SocialParts::IconButton("UnignoreThread", root, {{1, 0}, {1, 0}, {40, 40}, {-32, 28}}, "icon_sound");
    row.unignoreThread->OnClick().AddListener([&row] { row.OnUnignoreClick(); });
    row.unignoreThread->GetGameObject().SetActive(false);

    // Covers the whole row, hidden until the count is tapped. ThreadItem finds this object as the
    // parent of the list text, so nothing may be put between them.
    auto& participants = widgets::Rect("Participants", root, Place::Stretch());
    widgets::AddImage(participants, "panel");
    row.participantList = &SocialParts::WrappedText("ParticipantList", participants, {{0, 0}, {1, 1}, {-80, -12}, {-28, 0}}, 18,
                                                    engine::TextAnchor::MiddleLeft);
    SocialParts::IconButton("HideParticipants", participants, {{1, 0.5f}, {1, 0.5f}, {36, 36}, {-30, 0}}, "close")
        .OnClick()
        .AddListener([&row] { row.OnHideParticipantsClick(); });
    participants.SetActive(false);
}

void BuildPost(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>();
    auto& post = root.AddComponent<ThreadPost>();
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetPadding({10, 10, 4, 4});
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    post.threadPost = &row;

    auto& logo = widgets::Rect("WriterIcon", root, Place::Center({56, 56}));
    scene::ui::Logo::Build(logo, {56, 56});
    // The row's layout group controls the size of its children, so the logo's 56 by 56 has to be
    // given as a preferred size as well; the rectangle alone would not hold.
    auto& logoSize = logo.AddComponent<engine::LayoutElement>();
    logoSize.SetPreferredWidth(56);
    logoSize.SetPreferredHeight(56);
    post.writerIcon = logo.GetComponent<scene::ui::Logo>();

    auto& bubble = widgets::Rect("MessageContainer", root, Place::Center({BUBBLE_WIDTH, 60}));
    widgets::AddImage(bubble, "panel_dark");
    // Only the width is fixed. The height is left to the column below, which follows its texts, so
    // a long message makes a taller bubble.
    bubble.AddComponent<engine::LayoutElement>().SetPreferredWidth(BUBBLE_WIDTH);
    auto& column = bubble.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({12, 12, 8, 8});
    column.SetSpacing(4);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    post.messageContainer = &column;
    // The 24 is the column's left and right padding, 12 each, which leaves 516 for the text.
    post.message = &SocialParts::WrappedText("Message", bubble, Place::Center({BUBBLE_WIDTH - 24, 30}), 20);
    post.nameAndDate = &SocialParts::WrappedText("NameAndDate", bubble, Place::Center({BUBBLE_WIDTH - 24, 20}), 15,
                                                 engine::TextAnchor::UpperLeft, GREY);
}

ViewThreadPage& BuildThreadPanel(engine::GameObject& parent, ViewThreadsPage& list)
{
    auto& object = widgets::Rect("ThreadDisplay", parent, Place::Stretch());
    widgets::AddImage(object, "panel");
    auto& panel = object.AddComponent<ViewThreadPage>();
    SocialParts::IconButton("CloseThread", object, {{0, 1}, {0, 1}, {44, 44}, {32, -28}}, "arrow_left")
        .OnClick()
        .AddListener([&list] { list.OnCloseClick(); });
    panel.postTemplate = engine::Prefab("ThreadPost", &BuildPost);
    // 130 shorter than the panel, which leaves room for the back arrow above and the reply field
    // below: 270 high on a panel of 400.
    panel.postList = &SocialParts::ScrollColumn("PostList", object, {{0, 0}, {1, 1}, {-20, -130}, {0, 5}}, 8);

    // Icon, input, button and cover share this one parent, which the panel keeps as replyField, so
    // they can be switched together.
    auto& reply = widgets::Rect("ReplyField", object, {{0, 0}, {1, 0}, {0, 64}, {0, 34}});
    auto& icon = widgets::Rect("UserIcon", reply, {{0, 0.5f}, {0, 0.5f}, {52, 52}, {36, 0}});
    scene::ui::Logo::Build(icon, {52, 52});
    panel.userIcon = icon.GetComponent<scene::ui::Logo>();
    panel.replyInput = &SocialParts::Input("ReplyInput", reply, {{0, 0.5f}, {0, 0.5f}, {500, 52}, {320, 0}}, "messages.reply.placeholder",
                                           REPLY_LIMIT);
    panel.replyInput->OnValueChanged().AddListener([&panel](const std::string&) { panel.OnReplyValueChanged(); });
    panel.replyButton = &SocialParts::Button("ReplyButton", reply, {{1, 0.5f}, {1, 0.5f}, {140, 52}, {-80, 0}}, "messages.reply");
    panel.replyButton->OnClick().AddListener([&panel] { panel.OnReplyButtonClick(); });
    // Repeats the reply button's rectangle and caption key but has no listener, so changes to the
    // button's place or text belong here too.
    auto& cover = widgets::Rect("ReplyButtonDisable", reply, {{1, 0.5f}, {1, 0.5f}, {140, 52}, {-80, 0}});
    widgets::AddImage(cover, "button_grey");
    widgets::Label(cover, "", 22).GetGameObject().AddComponent<scene::ui::Translator>("messages.reply");
    panel.replyField = &reply;
    panel.replyButtonDisable = &cover;
    object.SetActive(false);
    return panel;
}

} // namespace

// Only "group" selects the group's object name and icon; any other type gets the user ones, while
// the tag, title key and badge use the type as given. For "user" the title key is
// "messages.threads.user.title".
ViewThreadsPage& BuildThreadList(engine::GameObject& parent, const std::string& type)
{
    auto& object = widgets::Rect(type == "group" ? "GroupThreads" : "UserThreads", parent, Place::Stretch());
    object.SetTag("messages." + type);
    object.SetActive(false);
    auto& page = object.AddComponent<ViewThreadsPage>();
    page.type = type;
    const char* icon = type == "group" ? "icon_group" : "icon_mail";
    page.tabIconEnabled = engine::SpriteLibrary::Get(icon);
    // Wraps the ordinary tab to add a message badge for this type. The tab and the type are
    // captured by value, because the prefab can be built after this function has returned and its
    // parameters are gone.
    page.tabTemplate = engine::Prefab("Tab", [tab = scene::ui::PageTabsBuilder::Tab(icon, "messages.threads." + type + ".title"),
                                              type](engine::GameObject& root) {
        tab.Build(root);
        scene::ui::BadgeBuilder::Build<scene::ui::MessageBubble>(root, type);
    });

    // Its caption follows the state, so it has no fixed key.
    auto& toggle = widgets::TextButton("ToggleIgnoredButton", object, {{1, 1}, {1, 1}, {260, 40}, {-140, -26}}, "", "button_grey");
    toggle.OnClick().AddListener([&page] { page.OnToggleIgnoredClick(); });
    // The argument true includes inactive objects, which is needed because the page was switched
    // off above.
    engine::Text* caption = toggle.GetGameObject().GetComponentInChildren<engine::Text>(true);
    caption->SetFontSize(20);
    // Kept equal to the font size, so that automatic resizing cannot make the caption larger than
    // 20.
    caption->SetResizeTextMaxSize(20);
    page.toggleIgnoredCaption = caption;

    auto& list = widgets::Rect("ThreadList", object, {{0, 0}, {1, 1}, {-20, -60}, {0, -25}});
    scene::ui::InfiniteScroll::Build(list, engine::Prefab("ThreadItem", &BuildThreadRow), ROW_COUNT, ROW_HEIGHT);
    // The placement given to Rect above is applied again after InfiniteScroll::Build, so it holds
    // whatever Build did to the rectangle. The two sets of numbers must be kept the same.
    auto& rect = *list.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-20, -60});
    rect.SetAnchoredPosition({0, -25});
    // A notch of the wheel is a row.
    list.GetComponent<engine::ScrollRect>()->SetScrollSensitivity(ROW_HEIGHT);
    // Relies on the child order InfiniteScroll::Build leaves behind: the scroller goes on the
    // list's first child.
    auto& scroller = list.GetChild(0).AddComponent<ThreadScroller>();
    page.threadScroller = &scroller;
    page.threadList = &list;
    // The list and the no-data hint start hidden and the loading hint does not, so the page opens
    // as loading.
    list.SetActive(false);

    page.loadingHint = &SocialParts::Hint("LoadingHint", object, "loading");
    page.noDataHint = &SocialParts::Hint("NoDataHint", object, "messages.threads.none");
    page.noDataHint->SetActive(false);
    // Created after the list and the hints because it stretches over the whole page.
    page.threadDisplay = &BuildThreadPanel(object, page);
    // Can only be set once the panel exists. BuildThreadRow leaves each row's threadDisplay unset,
    // and the panel is given to the scroller instead.
    scroller.threadDisplay = page.threadDisplay;
    return page;
}

} // namespace vorlApp::social
