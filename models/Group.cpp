/*
 * Reads the player's group with its members, applicants, war registration and war, either from
 * parsed JSON or straight from the text, and answers questions on battles, war end and rights.
 * Lists such as STATS_MEMBERS name a type's keys and fields once, and both from_json and
 * from_tokens walk them, so the two readings stay alike. Nested profiles go through the profile
 * functions instead. When one of them throws while the group is read from the text, the group is
 * parsed and read again by from_json.
 */
#include "models/Group.h"

#include <fmt/format.h>

#include "base/ServerClock.h"
#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/Constants.h"
#include "models/SnapshotJson.h"
#include "models/SnapshotMembers.h"
#include "models/constants/Lookup.h"
#include "models/profiles/IProfileView.h"
#include "models/profiles/ProfileTokens.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models {

bool Group::GroupWar::Sector::IsBattleActive() const
{
    return GetActiveBattle() != nullptr;
}

const Map::ActiveBattle* Group::GroupWar::Sector::GetActiveBattle() const
{
    // The sector's own end time is tested before the map, so a battle that is over gives null even
    // while the map still lists it. An end equal to the present moment counts as over.
    if (!dtBattleEnd || *dtBattleEnd <= core::ServerClock::Now())
        return nullptr;
    auto map = Models::map();
    return map ? map->activeBattles.Find(sectorID) : nullptr;
}

engine::DateTime Group::GroupWar::dtEnd() const
{
    auto con = constants::Loaded(Models::con(), "con");
    // The catalogue's value counts seconds: 86400 would end the war one day after dtStart.
    return dtStart + std::chrono::seconds(con->game.groupWarMaxDuration);
}

void Group::Accept(profiles::IProfileView& view) const
{
    // The cast selects the view's overload for group profiles explicitly.
    view.Visit(static_cast<const profiles::IGroupProfile&>(*this));
}

bool Group::CanRegisterForGroupWar() const
{
    // Both conditions must hold: 3 members with QUEUE_WAR are enough, 2 are not. An existing
    // registration or a running war plays no part here.
    return numMembers() >= GroupWar::MIN_MEMBERS && HasUserRight(Rights::QUEUE_WAR);
}

namespace {

constexpr const char* MODEL_NAME = "group";

// `member` is called with each key and a reference to its field; the parsed and the text reading
// each pass their own callback. A field left out here is read by neither.
constexpr auto STATS_MEMBERS = [](auto& stats, auto&& member) {
    member("lastOnline", stats.lastOnline);
    member("numWars", stats.numWars);
    member("numSectors", stats.numSectors);
    member("numBest", stats.numBest);
    member("numDangerous", stats.numDangerous);
    member("numActive", stats.numActive);
    member("offensiveUnits", stats.offensiveUnits);
    member("defensiveUnits", stats.defensiveUnits);
};

// The members a group member adds to its user profile.
constexpr auto MEMBER_MEMBERS = [](auto& member, auto&& read) {
    read("online", member.online);
    read("applicant", member.applicant);
    read("dtJoin", member.dtJoin);
    read("stats", member.stats);
};

// Holds only what an applicant adds; the user profile part is read separately.
constexpr auto APPLICANT_MEMBERS = [](auto& applicant, auto&& member) { member("message", applicant.message); };

// The registration's "member" is a profile, read apart.
constexpr auto REGISTRATION_MEMBERS = [](auto& registration, auto&& member) { member("dt", registration.dt); };

// The sector's "owner" and the war's "opponent" are profiles, read apart.
constexpr auto SECTOR_MEMBERS = [](auto& sector, auto&& member) {
    member("sectorID", sector.sectorID);
    member("skin", sector.skin);
    member("points", sector.points);
    member("units", sector.units);
    member("positions", sector.positions);
    member("dtBattleEnd", sector.dtBattleEnd);
    member("dtConquer", sector.dtConquer);
};

constexpr auto WAR_MEMBERS = [](auto& war, auto&& member) {
    member("warID", war.warID);
    member("dtStart", war.dtStart);
    member("points", war.points);
    member("opponentPoints", war.opponentPoints);
    member("sectors", war.sectors);
};

// Wraps the template Group::Members in an object that can be passed as an argument. The list
// itself lives in the class because it reaches private fields such as _groupID.
constexpr auto MEMBERS = [](Group& group, auto&& member) { Group::Members(group, member); };

// A user profile with the members `members` adds, read from the text.
template<class R, class Members>
bool ReadUserRecordFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record, Members members)
{
    return profiles::ReadProfileRecordFromTokens(reader, first, record,
        [&](engine::JsonTokenReader& in, std::string_view key, engine::JsonTokenReader::Token value, R& into) {
            // The order decides who gets a key: `members` is consulted only for keys the user
            // profile reader did not take.
            return profiles::ReadUserProfileMemberFromTokens(in, key, value, into)
                || profiles::ReadListedMemberFromTokens(in, key, value, into, members, profiles::ReadLenientValue{});
        });
}

// A record of the members `members` and the profile member `key` of kind P.
template<class R, class P, class Members>
bool ReadWithProfileFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    std::string_view key, std::shared_ptr<const P> R::*profile, Members members)
{
    // P is deduced from the field that `profile` points to, so the field's type sets the kind of
    // profile asked for: IProfile for a sector's owner, IGroupProfile for a war's opponent.
    return profiles::ReadProfileRecordFromTokens(reader, first, record,
        [&](engine::JsonTokenReader& in, std::string_view name, engine::JsonTokenReader::Token value, R& into) {
            // The profile key is caught before the member list, which does not name it; returning
            // true marks it as handled.
            if (name == key) {
                into.*profile = profiles::ReadProfileAsFromTokens<P>(in, value, key);
                return true;
            }
            return profiles::ReadListedMemberFromTokens(in, name, value, into, members, profiles::ReadLenientValue{});
        });
}

} // namespace

void from_json(const engine::Json& json, GroupMemberStats& stats)
{
    engine::ReadMemberList(json, stats, STATS_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, GroupMemberStats& stats)
{
    return engine::ReadRecordFromTokens(reader, first, stats, STATS_MEMBERS);
}

void from_json(const engine::Json& json, GroupMember& member)
{
    // The cast picks the UserProfile overload; without it this function would call itself without
    // end.
    from_json(json, static_cast<profiles::UserProfile&>(member));
    engine::ReadMemberList(json, member, MEMBER_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, GroupMember& member)
{
    return ReadUserRecordFromTokens(reader, first, member, MEMBER_MEMBERS);
}

void from_json(const engine::Json& json, Group::Applicant& applicant)
{
    // As for GroupMember, the cast keeps the call from coming back to this overload.
    from_json(json, static_cast<profiles::UserProfile&>(applicant));
    engine::ReadMemberList(json, applicant, APPLICANT_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::Applicant& applicant)
{
    return ReadUserRecordFromTokens(reader, first, applicant, APPLICANT_MEMBERS);
}

void from_json(const engine::Json& json, Group::GroupWarRegistration& registration)
{
    registration.member = profiles::ReadProfileAs<profiles::IUserProfile>(json, "member");
    engine::ReadMemberList(json, registration, REGISTRATION_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::GroupWarRegistration& registration)
{
    return ReadWithProfileFromTokens(reader, first, registration, "member", &Group::GroupWarRegistration::member, REGISTRATION_MEMBERS);
}

void from_json(const engine::Json& json, Group::GroupWar::Sector& sector)
{
    // Takes a profile without asking for a kind, unlike the registration's member and the war's
    // opponent.
    sector.owner = profiles::ReadProfile(json, "owner");
    engine::ReadMemberList(json, sector, SECTOR_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::GroupWar::Sector& sector)
{
    return ReadWithProfileFromTokens(reader, first, sector, "owner", &Group::GroupWar::Sector::owner, SECTOR_MEMBERS);
}

void from_json(const engine::Json& json, Group::GroupWar& war)
{
    war.opponent = profiles::ReadProfileAs<profiles::IGroupProfile>(json, "opponent");
    engine::ReadMemberList(json, war, WAR_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::GroupWar& war)
{
    return ReadWithProfileFromTokens(reader, first, war, "opponent", &Group::GroupWar::opponent, WAR_MEMBERS);
}

void from_json(const engine::Json& json, Group& model)
{
    ReadSnapshotMembers(json, model, MODEL_NAME, MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group& model)
{
    // Remembers where the group begins in the text, so that the fallback below can parse the same
    // value again.
    const std::size_t start = reader.TokenStart();
    // The containers open inside the group, its own included.
    const std::size_t depth = reader.Depth();
    const engine::JsonIssues issues;
    try {
        // The usual way out; the code after the catch runs only when a profile threw inside the
        // group.
        return ReadSnapshotMembersFromTokens(reader, first, model, MODEL_NAME, MEMBERS);
    } catch (const engine::CodecError&) {
        // A profile that cannot be read; the parsed reading, which reads the members in its own
        // order, may meet another one first and throws for that one. Behind the group's end the
        // error came from the parsed reading already.
        if (first != engine::JsonTokenReader::Token::BeginObject || reader.Depth() < depth)
            throw;
    }
    // The second reading goes over the same members, so what the failed one noted is dropped first
    // and not reported twice.
    issues.Forget();
    // The throw may have come from deep inside. `depth` counts the group's own container, so the
    // loop ends behind the group: with a depth of 2 and a throw at 5, it runs until the depth is
    // 1. Only then has the whole value been passed and can be parsed from `start`.
    while (reader.Depth() >= depth)
        if (!reader.SkipRest())
            return false;
    auto parsed = engine::ParseReadValue(reader, start);
    if (!parsed)
        return false;
    // The failed attempt may have filled some fields; starting afresh keeps them from showing
    // where the second reading sets nothing.
    model = Group();
    // An unreadable profile throws again here, and this time the error goes to the caller.
    from_json(*parsed, model);
    return true;
}

} // namespace vorlApp::models
