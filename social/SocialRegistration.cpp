#include "social/SocialRegistration.h"

#include "social/chat/ChatPageBuilder.h"
#include "social/chat/ChatPagesController.h"
#include "ui/windows/PageBuilders.h"
#include "ui/windows/Page.h"

namespace vorlApp::social {

void Register()
{
    using scene::ui::Page;
    constexpr const char* SOCIAL = "social";
    auto& pages = scene::ui::PageRegistry();
    pages.Add(SOCIAL, ChatPagesController::TAG, [](engine::GameObject& content) -> Page& { return BuildChatPage(content); });
}

} // namespace vorlApp::social
