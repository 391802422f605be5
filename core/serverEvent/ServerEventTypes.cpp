/*
 * Fills the type table with the server events, so that a "$type" name on the wire can be matched
 * to the class that stands for it. The registration function runs through the classes one by one,
 * and a small helper takes each wire name from the class itself. An event class needs its line
 * here besides its header and its reader, or the table gets no entry for it from this function.
 */
#include "core/serverEvent/ServerEventTypes.h"

#include "core/actions/TypeMappings.h"
#include "core/serverEvent/AchievementEvent.h"
#include "core/serverEvent/AskForReviewEvent.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/ChallengeRankUpEvent.h"
#include "core/serverEvent/ChatMessageEvent.h"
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
#include "core/serverEvent/ModelsEvent.h"
#include "core/serverEvent/OutpostRobbedEvent.h"
#include "core/serverEvent/OutpostRobberyEvent.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/ShowAdEvent.h"
#include "core/serverEvent/SoldDecorationWareEvent.h"
#include "core/serverEvent/TransportBlockEvent.h"
#include "core/serverEvent/TransportPatrolEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "core/serverEvent/XmasRewardEvent.h"
#include "core/serverEvent/XmasStarEvent.h"

namespace vorlApp::core::serverEvent {
namespace {

// Takes the name from T::TYPE_NAME, so class and wire name are paired in one place.
// Add<XmasStarEvent>, for instance, registers "xmasStarsEvent", not the class name. T must have
// that constant.
template<class T>
void Add(actions::TypeMappings& mappings)
{
    // Registers under the interface and not under AServerEvent, since ModelsEvent and ShowAdEvent
    // derive from IServerEvent directly.
    mappings.Add<IServerEvent, T>(T::TYPE_NAME);
}

} // namespace

void RegisterServerEventTypes(actions::TypeMappings& mappings)
{
    // The list is in alphabetical order of the class names, as the includes are, which makes a
    // missing entry easy to spot.
    Add<AchievementEvent>(mappings);
    Add<AskForReviewEvent>(mappings);
    Add<BattleReportEvent>(mappings);
    Add<BattleStartEvent>(mappings);
    Add<ChallengeRankUpEvent>(mappings);
    Add<ChatMessageEvent>(mappings);
    Add<ClearMapEvent>(mappings);
    Add<DeleteGroupEvent>(mappings);
    Add<DismissedFromGroupEvent>(mappings);
    Add<DurationItemExpiredEvent>(mappings);
    Add<GroupHofEvent>(mappings);
    Add<GroupJoinedEvent>(mappings);
    Add<GroupRankChangedEvent>(mappings);
    Add<GroupWarEndEvent>(mappings);
    Add<HalloweenRewardEvent>(mappings);
    Add<HalloweenTokenEvent>(mappings);
    Add<HappeningEndEvent>(mappings);
    Add<HappeningStartEvent>(mappings);
    Add<HappeningWinEvent>(mappings);
    Add<HasBeenAttackedEvent>(mappings);
    // Its reader sits beside its Fire in ModelsEvent.cpp, not with the other payload readers.
    Add<ModelsEvent>(mappings);
    Add<OutpostRobbedEvent>(mappings);
    Add<OutpostRobberyEvent>(mappings);
    Add<QuestDailyEvent>(mappings);
    Add<QuestEvent>(mappings);
    Add<RankUpEvent>(mappings);
    Add<ShowAdEvent>(mappings);
    Add<SoldDecorationWareEvent>(mappings);
    Add<TransportBlockEvent>(mappings);
    Add<TransportPatrolEvent>(mappings);
    Add<TransportRazziaEvent>(mappings);
    Add<UnlockChallengeEvent>(mappings);
    Add<UnlockUnitEvent>(mappings);
    Add<UserHofEvent>(mappings);
    Add<XmasRewardEvent>(mappings);
    Add<XmasStarEvent>(mappings);
}

} // namespace vorlApp::core::serverEvent
