#include "social/SocialRegistration.h"

#include "social/challenge/Challenge.h"
#include "social/challenge/ChallengeBuilder.h"
#include "social/chat/ChatPageBuilder.h"
#include "social/chat/ChatPagesController.h"
#include "social/friends/FriendsPageBuilder.h"
#include "social/friends/FriendsPages.h"
#include "social/happening/HappeningPagesBuilder.h"
#include "social/happening/HappeningRankingPage.h"
#include "social/happening/HappeningWarmupPage.h"
#include "social/mail/MessagingPages.h"
#include "social/news/NewsPage.h"
#include "social/news/NewsPageBuilder.h"
#include "social/ranking/RankingPageBuilder.h"
#include "social/ranking/RankingsPage.h"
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
    pages.Add(SOCIAL, ChatPagesController::TAG, [](engine::GameObject& content) -> Page& { return BuildChatPage(content); });
    pages.Add(SOCIAL, MessagingPages::TAG, [](engine::GameObject& content) -> Page& { return BuildMessagingPage(content); });
    pages.Add(SOCIAL, FriendsPages::TAG, [](engine::GameObject& content) -> Page& { return BuildFriendsPage(content); });
    pages.Add(SOCIAL, NewsPage::TAG, [](engine::GameObject& content) -> Page& { return BuildNewsPage(content); });
    pages.Add(SOCIAL, RankingsPage::COLLECTION_TAG, [](engine::GameObject& content) -> Page& { return BuildRankingPage(content); });
    scene::ui::FullscreenRegistry().Add(SOCIAL, Challenge::TAG, [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildChallenge(layer); });
    pages.Add(SOCIAL, HappeningWarmupPage::TAG, [](engine::GameObject& content) -> Page& { return BuildHappeningWarmupPage(content); });
    pages.Add(SOCIAL, HappeningRankingPage::TAG, [](engine::GameObject& content) -> Page& { return BuildHappeningRankingPage(content); });
    RegisterGroups();
}

} // namespace vorlApp::social
