/*
 * Offers the social pages to the page registry and then lets the groups register their own. Each
 * page goes in as a tag with a callback that builds it into a given content object, so registering
 * builds no page.
 */
#include "social/SocialRegistration.h"

#include "social/chat/ChatPageBuilder.h"
#include "social/chat/ChatPagesController.h"
#include "social/friends/FriendsPageBuilder.h"
#include "social/friends/FriendsPages.h"
#include "social/mail/MessagingPages.h"
#include "social/news/NewsPage.h"
#include "social/news/NewsPageBuilder.h"
#include "ui/windows/Page.h"
#include "ui/windows/PageBuilders.h"
#include "social/group/GroupRegistration.h"
#include "social/mail/MessagingPageBuilder.h"

namespace vorlApp::social {

void Register()
{
    using scene::ui::Page;
    constexpr const char* SOCIAL = "social";
    auto& pages = scene::ui::PageRegistry();
    // The callbacks state Page& as their return type, so each yields the common base by reference
    // and not a copy.
    pages.Add(SOCIAL, ChatPagesController::TAG, [](engine::GameObject& content) -> Page& { return BuildChatPage(content); });
    pages.Add(SOCIAL, MessagingPages::TAG, [](engine::GameObject& content) -> Page& { return BuildMessagingPage(content); });
    pages.Add(SOCIAL, FriendsPages::TAG, [](engine::GameObject& content) -> Page& { return BuildFriendsPage(content); });
    pages.Add(SOCIAL, NewsPage::TAG, [](engine::GameObject& content) -> Page& { return BuildNewsPage(content); });
    RegisterGroups();
}

} // namespace vorlApp::social
