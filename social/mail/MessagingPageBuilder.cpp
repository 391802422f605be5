/*
 * Assembles the mail page by creating the hidden MessagingPages object and then building the two
 * thread lists and the composer as its children.
 */
#include "social/mail/MessagingPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "social/mail/ComposeMessagePageBuilder.h"
#include "social/mail/MessagingPages.h"
#include "social/mail/ThreadListBuilder.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageTabsBuilder.h"

namespace vorlApp::social {

MessagingPages& BuildMessagingPage(engine::GameObject& content)
{
    namespace widgets = scene::ui::widgets;
    auto& object = widgets::Rect("MessagingPage", content, widgets::Place::Center({740, 400}));
    object.SetTag(MessagingPages::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<MessagingPages>();
    page.tabContainerTemplate = scene::ui::PageTabsBuilder::Strip();
    // The argument becomes part of the tag and the title key: "user" gives the tag
    // "messages.user".
    BuildThreadList(object, "user");
    BuildThreadList(object, "group");
    BuildComposeMessagePage(object);
    return page;
}

} // namespace vorlApp::social
