// The readers of the server events' payloads. Every member is read leniently: missing, null or of
// the wrong kind, it keeps its default. Profiles are the exception: one with a "$type" the table
// lacks makes the event, and with it the batch, unreadable.

#include <fmt/format.h>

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
#include "core/serverEvent/OutpostRobbedEvent.h"
#include "core/serverEvent/OutpostRobberyEvent.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/SoldDecorationWareEvent.h"
#include "core/serverEvent/TransportBlockEvent.h"
#include "core/serverEvent/TransportPatrolEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "core/serverEvent/XmasRewardEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::core::serverEvent {
namespace {

using engine::ReadInto;

// Builds the display form shared by the groupText methods below: tag "AB" and name "Foo" give
// "[AB] Foo". The brackets stay when the tag is empty, so the same name then gives "[] Foo".
std::string GroupText(const std::string& tag, const std::string& name)
{
    return fmt::format("[{}] {}", tag, name);
}

// Works for an event type with `tag` and `name` members; the deleted, dismissed and joined group
// events share it, so a changed key here changes all three.
template<class E>
void ReadGroupNames(const engine::Json& json, E& event)
{
    ReadInto(json, "tag", event.tag);
    ReadInto(json, "name", event.name);
}

// Returns the profile as a pointer to assign, unlike ReadInto, which fills a field in place. The
// result therefore replaces whatever the event held, null included.
std::shared_ptr<const models::profiles::IUserProfile> ReadUserProfile(const engine::Json& json, const char* key)
{
    return models::profiles::ReadProfileAs<models::profiles::IUserProfile>(json, key);
}

} // namespace

// Composed anew on each call from the current fields, so it follows later changes to them; before
// anything is read it gives "[] ".
std::string DeleteGroupEvent::groupText() const
{
    return GroupText(tag, name);
}

std::string DismissedFromGroupEvent::groupText() const
{
    return GroupText(tag, name);
}

std::string GroupJoinedEvent::groupText() const
{
    return GroupText(tag, name);
}

// The key and the field share one name, as they do in the other readers here; renaming the field
// must leave the key string alone, since the server chooses it.
void from_json(const engine::Json& json, AchievementEvent& event)
{
    ReadInto(json, "achievement", event.achievement);
}

// The event has no payload, so the body is empty and whatever else the object holds is ignored.
void from_json(const engine::Json&, AskForReviewEvent&) {}

void from_json(const engine::Json& json, BattleReportEvent& event)
{
    // Goes through the record reader of the actions instead of ReadInto, which the nested records
    // of the two events below use.
    actions::ReadRecord(json, "battle", event.battle);
}

// Only unwraps the outer "battleStart" key; the fields inside it are read by the overload for the
// nested record that follows.
void from_json(const engine::Json& json, BattleStartEvent& event)
{
    ReadInto(json, "battleStart", event.battleStart);
}

// Reads the inner object, so "battleID" and "dtEnd" are looked up one level below the event and
// not beside its "$type".
void from_json(const engine::Json& json, BattleStartEvent::BattleStart& record)
{
    ReadInto(json, "battleID", record.battleID);
    ReadInto(json, "dtEnd", record.dtEnd);
}

void from_json(const engine::Json& json, ChallengeRankUpEvent& event)
{
    ReadInto(json, "newRank", event.newRank);
}

void from_json(const engine::Json& json, ChatMessageEvent& event)
{
    // The end test has to come before the iterator is used. A missing, null or non-object
    // "message" leaves the event's message as constructed, and the event is still readable.
    if (auto it = json.find("message"); it != json.end() && it->is_object())
        from_json(*it, event.message);
}

// Like BattleStartEvent, this peels off one level and leaves the statistics to the overload below.
void from_json(const engine::Json& json, ClearMapEvent& event)
{
    ReadInto(json, "townMapStats", event.townMapStats);
}

// The keys are independent of each other: one that is missing leaves only its own field at the
// default and does not stop the later ones from being read.
void from_json(const engine::Json& json, ClearMapEvent::TownMapStats& record)
{
    ReadInto(json, "iteration", record.iteration);
    ReadInto(json, "killed", record.killed);
    ReadInto(json, "lost", record.lost);
    ReadInto(json, "ops", record.ops);
    ReadInto(json, "duration", record.duration);
    ReadInto(json, "rewards", record.rewards);
    ReadInto(json, "rankPoints", record.rankPoints);
}

// Has the same payload as the dismissed and joined events, so it takes both names from the shared
// helper.
void from_json(const engine::Json& json, DeleteGroupEvent& event)
{
    ReadGroupNames(json, event);
}

void from_json(const engine::Json& json, DismissedFromGroupEvent& event)
{
    ReadGroupNames(json, event);
}

// Both fields are optional on the wire, so a type can arrive without an end time.
void from_json(const engine::Json& json, DurationItemExpiredEvent& event)
{
    ReadInto(json, "type", event.type);
    ReadInto(json, "dtEnd", event.dtEnd);
}

// Has the same three keys as UserHofEvent further down; a change to this payload probably concerns
// that reader too.
void from_json(const engine::Json& json, GroupHofEvent& event)
{
    ReadInto(json, "place", event.place);
    ReadInto(json, "coins", event.coins);
    ReadInto(json, "messageID", event.messageID);
}

void from_json(const engine::Json& json, GroupJoinedEvent& event)
{
    ReadGroupNames(json, event);
}

// The string is stored as received and not checked; telling a promotion from a demotion is left to
// whoever handles the event.
void from_json(const engine::Json& json, GroupRankChangedEvent& event)
{
    ReadInto(json, "changeType", event.changeType);
}

// The record type belongs to the actions, so its own reader decides what is read below "groupWar",
// and a change there reaches this event as well.
void from_json(const engine::Json& json, GroupWarEndEvent& event)
{
    ReadInto(json, "groupWar", event.groupWar);
}

void from_json(const engine::Json& json, HalloweenRewardEvent& event)
{
    ReadInto(json, "clazz", event.clazz);
    ReadInto(json, "type", event.type);
    ReadInto(json, "num", event.num);
}

// With {"bat": 2} the event ends up with bat 2, pumpkin 0 and spider 0, because the absent keys
// leave the initial zeros.
void from_json(const engine::Json& json, HalloweenTokenEvent& event)
{
    ReadInto(json, "bat", event.bat);
    ReadInto(json, "pumpkin", event.pumpkin);
    ReadInto(json, "spider", event.spider);
}

// Mixes both ways of reading: the type and score are filled in place, the winner is assigned from
// a profile lookup. Only the winner can make the whole event unreadable.
void from_json(const engine::Json& json, HappeningEndEvent& event)
{
    ReadInto(json, "type", event.type);
    event.winner = ReadUserProfile(json, "winner");
    ReadInto(json, "winnerScore", event.winnerScore);
}

void from_json(const engine::Json& json, HappeningStartEvent& event)
{
    ReadInto(json, "type", event.type);
    ReadInto(json, "dtEnd", event.dtEnd);
}

// Has no profile to read, so none of its four keys can make the event fail; with {"pos": 1,
// "coins": 50} the score stays 0.
void from_json(const engine::Json& json, HappeningWinEvent& event)
{
    ReadInto(json, "type", event.type);
    ReadInto(json, "pos", event.pos);
    ReadInto(json, "coins", event.coins);
    ReadInto(json, "score", event.score);
}

void from_json(const engine::Json&, HasBeenAttackedEvent&) {}

void from_json(const engine::Json& json, OutpostRobbedEvent& event)
{
    ReadInto(json, "wareType", event.wareType);
    ReadInto(json, "amount", event.amount);
}

// Shares "wareType" with the robbed event above but reads an end time in place of an amount.
void from_json(const engine::Json& json, OutpostRobberyEvent& event)
{
    ReadInto(json, "wareType", event.wareType);
    ReadInto(json, "dtEnd", event.dtEnd);
}

// Reads the same key into the same record type as the QuestEvent reader below; the "$type" has
// already settled which of the two applies.
void from_json(const engine::Json& json, QuestDailyEvent& event)
{
    ReadInto(json, "quest", event.quest);
}

void from_json(const engine::Json& json, QuestEvent& event)
{
    ReadInto(json, "quest", event.quest);
}

void from_json(const engine::Json& json, RankUpEvent& event)
{
    ReadInto(json, "newRank", event.newRank);
}

void from_json(const engine::Json& json, SoldDecorationWareEvent& event)
{
    // An unknown profile "$type" fails here, before the ware type is read; a null buyer does not,
    // and the ware type is still taken.
    event.buyer = ReadUserProfile(json, "buyer");
    ReadInto(json, "wareType", event.wareType);
}

void from_json(const engine::Json& json, TransportBlockEvent& event)
{
    ReadInto(json, "wareType", event.wareType);
}

// Same two keys as the razzia reader below; with {"wareType": "x"} alone the amount stays 0.
void from_json(const engine::Json& json, TransportPatrolEvent& event)
{
    ReadInto(json, "wareType", event.wareType);
    ReadInto(json, "amount", event.amount);
}

void from_json(const engine::Json& json, TransportRazziaEvent& event)
{
    ReadInto(json, "wareType", event.wareType);
    ReadInto(json, "amount", event.amount);
}

// Uses the same key name as GroupRankChangedEvent, but the two strings belong to different events
// and need not share values.
void from_json(const engine::Json& json, UnlockChallengeEvent& event)
{
    ReadInto(json, "changeType", event.changeType);
}

void from_json(const engine::Json& json, UnlockUnitEvent& event)
{
    ReadInto(json, "unitType", event.unitType);
}

void from_json(const engine::Json& json, UserHofEvent& event)
{
    ReadInto(json, "place", event.place);
    ReadInto(json, "coins", event.coins);
    ReadInto(json, "messageID", event.messageID);
}

// Reads "eventType" on top of the three keys that the Halloween reward has. This key is plain
// payload, distinct from the "$type" that picks the class.
void from_json(const engine::Json& json, XmasRewardEvent& event)
{
    ReadInto(json, "eventType", event.eventType);
    ReadInto(json, "clazz", event.clazz);
    ReadInto(json, "type", event.type);
    ReadInto(json, "num", event.num);
}

// Both counters keep 0 when absent, so code that divides `stars` by `needed` has to allow for a
// zero divisor.
void from_json(const engine::Json& json, XmasStarEvent& event)
{
    ReadInto(json, "stars", event.stars);
    ReadInto(json, "needed", event.needed);
}

} // namespace vorlApp::core::serverEvent
