#include "core/PlayPlatformHelper.h"

#include <utility>

#include "core/UserInterface.h"
#include "core/actions/PlayPlatformRequests.h"
#include "engine/platform/Preferences.h"
#include "engine/services/IPlayGamesService.h"
#include "models/Localization.h"

namespace vorlApp::core {
namespace {

using actions::AddCredentialsGooglePlayResult;

engine::IPlayGamesService& Service()
{
    return engine::PlayGamesServices::Instance();
}

std::string AutoLinkKey()
{
    return PlayPlatformHelper::DISABLE_AUTO_LINK + Service().PlayerId();
}

} // namespace

bool PlayPlatformHelper::PlayPlatform::IsConnected()
{
    return Service().IsAuthenticated();
}

void PlayPlatformHelper::PlayPlatform::ReportAchievements(const std::vector<PlayPlatformAchievement>& achievements)
{
    for (const auto& achievement : achievements)
        Service().ReportProgress(achievement.id, achievement.percentCompleted, nullptr);
}

void PlayPlatformHelper::PlayPlatform::ReportRankings(const Rankings& rankings)
{
    for (const auto& [leaderboardId, score] : rankings)
        Service().ReportScore(score, leaderboardId, nullptr);
}

void PlayPlatformHelper::PlayPlatform::AutoLinkAccount()
{
    if (engine::Preferences::Instance().GetInt(AutoLinkKey(), 0) == 0)
        LinkAccount();
}

void PlayPlatformHelper::PlayPlatform::EnableAutoLinkForCurrentAccount()
{
    engine::Preferences::Instance().DeleteKey(AutoLinkKey());
}

void PlayPlatformHelper::PlayPlatform::Report(const AddCredentialsGooglePlayResult& result)
{
    // An absent list or map reads as empty: nothing to hand on.
    if (!result.achievements.empty())
        ReportAchievements(result.achievements);
    if (!result.rankings.empty())
        ReportRankings(result.rankings);
}

PlayPlatformHelper::GooglePlay::GooglePlay()
{
    engine::IPlayGamesService::Configuration configuration;
    configuration.requestServerAuthCode = true;
    configuration.forceRefresh = false;
    Service().Initialize(configuration);
}

void PlayPlatformHelper::GooglePlay::Connect()
{
    Service().Authenticate([self = weak_from_this()](bool success) {
        // A failed sign-in leaves everything as it was; the settings entry offers it again.
        if (auto platform = self.lock(); platform && success)
            platform->AutoLinkAccount();
    });
}

void PlayPlatformHelper::GooglePlay::LinkAccount()
{
    std::string playerId = Service().PlayerId();
    std::make_shared<actions::CheckGooglePlayConnection>(playerId)->Run(
        [self = weak_from_this(), playerId](const AddCredentialsGooglePlayResult& result) {
            auto platform = self.lock();
            if (!platform)
                return;
            if (result.accountStatus == "migration")
                platform->WithCode([self, playerId](const std::string& code) {
                    if (auto p = self.lock())
                        p->AskToMove(playerId, code);
                });
            else if (result.accountStatus == "notregistered")
                platform->WithCode([self, playerId](const std::string& code) {
                    if (auto p = self.lock())
                        p->Register(playerId, code);
                });
            else if (result.accountStatus != "otherAccount")
                platform->Report(result);
        });
}

void PlayPlatformHelper::GooglePlay::Register(const std::string& playerId, const std::string& code)
{
    std::make_shared<actions::AddCredentialsGooglePlay>(playerId, code)->Run(
        [self = weak_from_this(), playerId](const AddCredentialsGooglePlayResult& result) {
            auto platform = self.lock();
            if (!platform || result.accountStatus == "otherAccount")
                return;
            if (result.accountStatus == "migration")
                platform->WithCode([self, playerId](const std::string& fresh) {
                    if (auto p = self.lock())
                        p->AskToMove(playerId, fresh);
                });
            else
                platform->Report(result);
        });
}

void PlayPlatformHelper::GooglePlay::AskToMove(const std::string& playerId, const std::string& code)
{
    using models::Localization;
    core::UserInterface::Instance().ShowDialog(Localization::Get("googlePlayMigrationTitle"), Localization::Get("googlePlayMigrationText"),
        Localization::Get("yes"),
        [self = weak_from_this(), playerId, code]() {
            core::UserInterface::Instance().SlideOutDialog();
            std::make_shared<actions::AddDeviceWithGooglePlay>(playerId, code)->Run(
                [self](const AddCredentialsGooglePlayResult& result) {
                    if (auto platform = self.lock())
                        platform->Report(result);
                });
        },
        Localization::Get("no"));
}

void PlayPlatformHelper::GooglePlay::WithCode(std::function<void(const std::string&)> then)
{
    RequestServerAuthToken().Then([then = std::move(then)](const std::string& code) {
        if (!code.empty())
            then(code);
    });
}

engine::Promise<std::string> PlayPlatformHelper::GooglePlay::RequestServerAuthToken()
{
    if (_firstServerAuthCall) {
        _firstServerAuthCall = false;
        return engine::Promise<std::string>::Resolved(Service().ServerAuthCode());
    }
    engine::Promise<std::string> answer;
    Service().GetAnotherServerAuthCode(true, [answer](const std::string& code) mutable { answer.Resolve(code); });
    return answer;
}

PlayPlatformHelper::PlayPlatform* PlayPlatformHelper::GetPlayPlatform()
{
    if (!instance)
        instance = std::make_shared<GooglePlay>();
    return instance.get();
}

void PlayPlatformHelper::Connect()
{
    PlayPlatform* platform = GetPlayPlatform();
    if (platform && !platform->IsConnected())
        platform->Connect();
}

void PlayPlatformHelper::ResetForTests()
{
    instance.reset();
    GooglePlay::_firstServerAuthCall = true;
}

} // namespace vorlApp::core
