/*
 * Lays out the message composer and wires its widgets to the ComposeMessagePage component: a
 * search field with two buttons, the list of chosen recipients, the message box with its send
 * button, and a popup of suggestions. BuildRow describes a single RecipientItem row and is handed
 * to the page as a template rather than being run here. Input travels from the widgets through
 * listeners into the page's handlers, while taps on a row go through RecipientItem, which calls
 * back into the page. The page and its popup are both left inactive.
 */
#include "social/mail/ComposeMessagePageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/mail/ComposeMessagePage.h"
#include "social/mail/RecipientItem.h"
#include "social/parts/SocialParts.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr float ROW_HEIGHT = 44;
constexpr int SEARCH_LIMIT = 32;
// Replies in a thread have their own limit in ThreadListBuilder.cpp, also 1000, so changing this
// one leaves them as they are.
constexpr int MESSAGE_LIMIT = 1000;

// Builds the row for both modes at once: the select and delete buttons share one place at the
// right edge, and RecipientItem::SetMode later shows one and hides the other.
void BuildRow(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::LayoutElement>().SetPreferredHeight(ROW_HEIGHT);
    auto& row = root.AddComponent<RecipientItem>();
    row.background = &widgets::AddImage(root, "white");
    // No listener is added here, because SetMode gives the row's own button the action of the
    // current mode and replaces it on each change.
    row.rowButton = &root.AddComponent<engine::Button>();
    auto& kind = widgets::Rect("RecipientType", root, {{0, 0.5f}, {0, 0.5f}, {28, 28}, {24, 0}});
    row.recipientType = &widgets::AddImage(kind, "icon_profile");
    row.recipientType->SetType(engine::Image::Type::Simple);
    // Both sprites stay on the row, since Init picks between them only once it knows whether the
    // profile is a player or a group.
    row.userIcon = engine::SpriteLibrary::Get("icon_profile");
    row.groupIcon = engine::SpriteLibrary::Get("icon_group");
    row.recipientName = &SocialParts::TextAt("RecipientName", root, {{0, 0}, {1, 1}, {-100, -6}, {-2, 0}}, 20);
    row.selectButton = &SocialParts::IconButton("SelectButton", root, {{1, 0.5f}, {1, 0.5f}, {30, 30}, {-24, 0}}, "plus");
    row.selectButton->OnClick().AddListener([&row] { row.Select(); });
    row.deleteButton = &SocialParts::IconButton("DeleteButton", root, {{1, 0.5f}, {1, 0.5f}, {30, 30}, {-24, 0}}, "cross");
    row.deleteButton->OnClick().AddListener([&row] { row.Delete(); });
}

} // namespace

ComposeMessagePage& BuildComposeMessagePage(engine::GameObject& parent)
{
    auto& object = widgets::Rect("Compose", parent, Place::Stretch());
    object.SetTag(ComposeMessagePage::TAG);
    // Switched off before the component is added, so all the wiring below happens on an inactive
    // page.
    object.SetActive(false);
    // A tap on the page's free space is a tap over the UI, which closes the suggestions.
    widgets::AddImage(object, "white", {0, 0, 0, 0});
    auto& page = object.AddComponent<ComposeMessagePage>();
    page.rowTemplate = engine::Prefab("RecipientItem", &BuildRow);
    page.tabIconEnabled = engine::SpriteLibrary::Get("plus");
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab("plus", "messages.compose.title");

    page.searchInput = &SocialParts::Input("searchInput", object, {{0, 1}, {0, 1}, {420, 48}, {220, -30}}, "messages.compose.searchPlaceholder",
                                           SEARCH_LIMIT);
    page.searchButton = &SocialParts::Button("searchButton", object, {{0, 1}, {0, 1}, {170, 48}, {530, -30}}, "messages.compose.search");
    page.searchButton->OnClick().AddListener([&page] { page.OnStartSearchClick(); });
    // Has the same anchors, size and position as searchButton, so the two coincide whenever both
    // are active.
    page.closeResultsButton = &SocialParts::Button("closeResultsButton", object, {{0, 1}, {0, 1}, {170, 48}, {530, -30}},
                                                   "messages.compose.closeResults", "button_grey");
    page.closeResultsButton->OnClick().AddListener([&page] { page.OnHideResultsClick(); });

    SocialParts::TextAt("RecipientsTitle", object, {{0, 1}, {0, 1}, {280, 28}, {150, -76}}, 18, engine::TextAnchor::MiddleLeft, SocialParts::INK).GetGameObject().AddComponent<scene::ui::Translator>(
        "messages.compose.recipients");
    // The anchors span the page's full height and the size of -110 is taken off it: on a page 400
    // high the list is 290 high.
    page.recipientsList = &SocialParts::ScrollColumn("Recipients", object, {{0, 0}, {0, 1}, {280, -110}, {150, -45}}, 4);

    SocialParts::TextAt("MessageTitle", object, {{0, 1}, {0, 1}, {420, 28}, {520, -76}}, 18, engine::TextAnchor::MiddleLeft, SocialParts::INK).GetGameObject().AddComponent<scene::ui::Translator>(
        "messages.compose.message");
    engine::InputField& text = SocialParts::Input("messageInput", object, {{0, 1}, {0, 1}, {420, 190}, {520, -190}},
                                                  "messages.compose.messagePlaceholder", MESSAGE_LIMIT);
    // The typed text and the placeholder are separate labels, so both must start at the top left
    // and wrap, or the text would shift when typing begins. The children must bear exactly these
    // names, as the result of Find is dereferenced directly.
    for (const char* part : {"Text", "Placeholder"}) {
        auto* label = text.GetGameObject().GetTransform().Find(part)->GetGameObject().GetComponent<engine::Text>();
        label->SetAlignment(engine::TextAnchor::UpperLeft);
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    }
    text.OnValueChanged().AddListener([&page](const std::string&) { page.OnMessageValueChanged(); });
    page.message = &text;

    page.submitButton = &SocialParts::Button("send", object, {{1, 0}, {1, 0}, {180, 52}, {-100, 36}}, "messages.compose.send");
    page.submitButton->OnClick().AddListener([&page] { page.OnSendMessageClick(); });
    // A grey double of the send button, with the same rectangle and caption key but no Button and
    // no listener. If the send button moves or changes its size, this has to follow.
    auto& cover = widgets::Rect("SubmitButtonDisabled", object, {{1, 0}, {1, 0}, {180, 52}, {-100, 36}});
    widgets::AddImage(cover, "button_grey");
    widgets::Label(cover, "", 22).GetGameObject().AddComponent<scene::ui::Translator>("messages.compose.send");
    page.submitButtonDisabled = &cover;

    // Shares its area with the recipients and the message box, and is therefore created after
    // them, as the page's last child.
    auto& choices = widgets::Rect("ChoiceContainer", object, {{0, 1}, {0, 1}, {600, 280}, {310, -200}});
    auto& background = widgets::Rect("ChoiceBackground", choices, Place::Stretch());
    widgets::AddImage(background, "panel");
    background.AddComponent<engine::Button>().OnClick().AddListener([&page] { page.OnBackgroundClick(); });
    page.choiceRows = &SocialParts::ScrollColumn("Rows", choices, Place::Stretch(8), 4);
    page.choiceContainer = &choices;
    choices.SetActive(false);
    return page;
}

} // namespace vorlApp::social
