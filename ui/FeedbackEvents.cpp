// The feedback queue's reactions to the server's events: a popup, a text message or a result
// window for each.
#include <memory>
#include <string>

#include "core/App.h"
#include "core/serverEvent/AchievementEvent.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/ChallengeRankUpEvent.h"
#include "core/serverEvent/ClearMapEvent.h"
#include "core/serverEvent/DeleteGroupEvent.h"
#include "core/serverEvent/DismissedFromGroupEvent.h"
#include "core/serverEvent/DurationItemExpiredEvent.h"
#include "core/serverEvent/GroupHofEvent.h"
#include "core/serverEvent/GroupJoinedEvent.h"
#include "core/serverEvent/GroupRankChangedEvent.h"
#include "core/serverEvent/GroupWarEndEvent.h"
#include "core/serverEvent/HalloweenRewardEvent.h"
#include "core/serverEvent/HalloweenTokenEvent.h"
#include "core/serverEvent/HappeningEndEvent.h"
#include "core/serverEvent/HappeningStartEvent.h"
#include "core/serverEvent/HappeningWinEvent.h"
#include "core/serverEvent/HasBeenAttackedEvent.h"
#include "core/serverEvent/OutpostRobbedEvent.h"
#include "core/serverEvent/OutpostRobberyEvent.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/TransportBlockEvent.h"
#include "core/serverEvent/TransportPatrolEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "core/serverEvent/XmasRewardEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/FeedbackController.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {
namespace {

namespace events = vorlApp::core::serverEvent;
using vorlApp::models::Localization;
using vorlApp::models::Models;

// 0 also stands for no user being loaded, so handlers can build their text keys without a check.
int UserRank()
{
    auto user = Models::user();
    return user ? user->rank() : 0;
}

// Zero for a player without a group.
int UserGroupRank()
{
    auto user = Models::user();
    return user ? user->groupRank() : 0;
}

// The callback keeps a reference, not a copy, and runs later when the message is displayed. Pass
// only sounds that live that long, such as the constants of Sound.
FeedbackController::Callback Playing(const sound::Sound& sound)
{
    return [&sound] { sound.Play(); };
}

} // namespace

// Connects each event type to one of the queues. The handlers only add entries; nothing comes on
// screen until Show is called. They capture this, which is why the subscriptions are kept as a
// member of the same controller.
void FeedbackController::RegisterEvents()
{
    // A second call would subscribe everything twice, and each event would then queue two entries.
    if (!_subscriptions.empty())
        return;
    // The event type appears in no parameter and cannot be deduced, hence the explicit operator()
    // calls below. The handler stores the bare pointer to the class name, so it has to be a string
    // literal or something equally long-lived.
    auto popup = [this]<class E>(const char* popupClass) {
        _subscriptions.push_back(E::On.Subscribe([this, popupClass](const E& e) { EnqueueFeedback(popupClass, e); }));
    };
    // battleOf reads the battle number from the event and is copied into the handler, as the local
    // lambdas are gone when the event fires.
    auto fullscreen = [this]<class E>(FullscreenKind kind, auto battleOf) {
        _subscriptions.push_back(E::On.Subscribe([this, kind, battleOf](const E& e) {
            FullscreenEntry entry;
            entry.kind = kind;
            // The window may open long after this handler has returned, while e is only borrowed
            // for the call, so the entry takes its own copy. Popups need none, as they are filled
            // at once.
            entry.event = std::make_shared<E>(e);
            entry.battleID = battleOf(e);
            EnqueueFullscreen(std::move(entry));
        }));
    };
    // For windows without a battle. The 0 is not mistaken for a report's number, because
    // DiscardBattleReport compares the kind too.
    auto noBattle = [](const auto&) { return 0; };
    // Shared by the group events, which must offer groupText(). The sentence is put together when
    // the event arrives, so a later change of the group or language does not alter a waiting
    // message.
    auto groupMessage = [this]<class E>(const char* key) {
        _subscriptions.push_back(E::On.Subscribe([this, key](const E& e) {
            AddFeedbackMessage(Localization::Get(key, {"name", StringExtensions::Literal(e.groupText())}),
                Playing(sound::Sound::NEW_MESSAGE));
        }));
    };

    // The name must match a key in templates. This is not checked here: a wrong name shows up only
    // when the event fires, as a logged error and a skipped popup.
    popup.operator()<events::QuestEvent>("QuestFeedback");
    popup.operator()<events::QuestDailyEvent>("QuestDailyFeedback");
    popup.operator()<events::AchievementEvent>("AchievementFeedback");
    popup.operator()<events::RankUpEvent>("RankUpFeedback");
    fullscreen.operator()<events::ClearMapEvent>(FullscreenKind::SECTOR_LIBERATION, noBattle);
    fullscreen.operator()<events::GroupWarEndEvent>(FullscreenKind::GROUP_WAR_RESULT, noBattle);
    // The battle number is cast to int, the type by which DiscardBattleReport later finds the
    // waiting report.
    fullscreen.operator()<events::BattleReportEvent>(FullscreenKind::BATTLE_REPORT,
        [](const events::BattleReportEvent& e) { return static_cast<int>(e.battle.battleID); });
    _subscriptions.push_back(events::BattleStartEvent::On.Subscribe([this](const events::BattleStartEvent& e) {
        // An attack that is already over gets no warning. The comparison is strict: at server time
        // 1000 an end of 1000 is dropped and an end of 1001 is queued. The test is made on
        // arrival, not again when the popup is shown.
        if (e.battleStart.dtEnd > vorlApp::App::ServerNow())
            EnqueueFeedback("UnderAttackFeedback", e);
    }));
    // The event's own data is not used; the message names the player's rank as the user model
    // holds it at this moment. Rank 3 gives the key \"rank_3\", whose text then fills the rankname
    // placeholder.
    _subscriptions.push_back(events::HasBeenAttackedEvent::On.Subscribe([this](const events::HasBeenAttackedEvent&) {
        std::string rank = Localization::Get("rank_" + std::to_string(UserRank()));
        AddFeedbackMessage(Localization::Get("hasBeenAttackedMessage", {"rankname", rank}), Playing(sound::Sound::FEEDBACK));
    }));
    groupMessage.operator()<events::GroupJoinedEvent>("group.joined.message");
    groupMessage.operator()<events::DeleteGroupEvent>("group.deleted.message");
    groupMessage.operator()<events::DismissedFromGroupEvent>("group.dismissed.message");
    popup.operator()<events::TransportPatrolEvent>("PatrolFeedback");
    popup.operator()<events::TransportRazziaEvent>("RazziaFeedback");
    popup.operator()<events::UnlockUnitEvent>("UnlockUnitFeedback");
    _subscriptions.push_back(events::GroupRankChangedEvent::On.Subscribe([this](const events::GroupRankChangedEvent& e) {
        // Any change type other than \"promote\" is treated as a demotion, and this one flag picks
        // colour, sentence and sound, so the three always agree.
        bool promoted = e.changeType == "promote";
        // The rank comes from the user model, not from the event, so the message is right only if
        // the model already holds the new rank. Group rank 2 gives the key \"group.rank.2\";
        // without a user it is \"group.rank.0\".
        std::string rank = StringExtensions::Color(Localization::Get("group.rank." + std::to_string(UserGroupRank())),
            promoted ? StringExtensions::GREEN : StringExtensions::RED);
        AddFeedbackMessage(
            Localization::Get(promoted ? "group.rank.changed.promote" : "group.rank.changed.demote", {"rank", rank}),
            Playing(promoted ? sound::Sound::VICTORY : sound::Sound::DEFEAT));
    }));
    // From here on each event has a popup class of its own, and what is particular to it happens
    // in that class's InitFromEvent.
    popup.operator()<events::XmasStarEvent>("XmasStarFeedback");
    popup.operator()<events::XmasRewardEvent>("XmasRewardFeedback");
    popup.operator()<events::UserHofEvent>("UserHofFeedback");
    popup.operator()<events::GroupHofEvent>("GroupHofFeedback");
    popup.operator()<events::HappeningStartEvent>("HappeningStartFeedback");
    popup.operator()<events::HappeningEndEvent>("HappeningEndFeedback");
    popup.operator()<events::HappeningWinEvent>("HappeningWinFeedback");
    popup.operator()<events::DurationItemExpiredEvent>("DurationItemExpiredFeedback");
    popup.operator()<events::ChallengeRankUpEvent>("ChallengeRankUpFeedback");
    popup.operator()<events::UnlockChallengeEvent>("UnlockChallengeFeedback");
    popup.operator()<events::OutpostRobberyEvent>("OutpostRobberyFeedback");
    popup.operator()<events::OutpostRobbedEvent>("OutpostRobbedFeedback");
    popup.operator()<events::TransportBlockEvent>("TransportBlockFeedback");
    popup.operator()<events::HalloweenTokenEvent>("HalloweenTokenFeedback");
    popup.operator()<events::HalloweenRewardEvent>("HalloweenRewardFeedback");
}

} // namespace scene::ui
