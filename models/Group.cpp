#include "models/Group.h"

#include <fmt/format.h>

#include "base/ServerClock.h"
#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/Constants.h"
#include "models/SnapshotJson.h"
#include "models/constants/Lookup.h"
#include "models/profiles/IProfileView.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models {

bool Group::GroupWar::Sector::IsBattleActive() const
{
    return GetActiveBattle() != nullptr;
}

const Map::ActiveBattle* Group::GroupWar::Sector::GetActiveBattle() const
{
    if (!dtBattleEnd || *dtBattleEnd <= core::ServerClock::Now())
        return nullptr;
    auto map = Models::map();
    return map ? map->activeBattles.Find(sectorID) : nullptr;
}

engine::DateTime Group::GroupWar::dtEnd() const
{
    auto con = constants::Loaded(Models::con(), "con");
    return dtStart + std::chrono::seconds(con->game.groupWarMaxDuration);
}

void Group::Accept(profiles::IProfileView& view) const
{
    view.Visit(static_cast<const profiles::IGroupProfile&>(*this));
}

bool Group::CanRegisterForGroupWar() const
{
    return numMembers() >= GroupWar::MIN_MEMBERS && HasUserRight(Rights::QUEUE_WAR);
}

void from_json(const engine::Json& json, GroupMemberStats& stats)
{
    engine::ReadMember(json, "lastOnline", stats.lastOnline);
    engine::ReadMember(json, "numWars", stats.numWars);
    engine::ReadMember(json, "numSectors", stats.numSectors);
    engine::ReadMember(json, "numBest", stats.numBest);
    engine::ReadMember(json, "numDangerous", stats.numDangerous);
    engine::ReadMember(json, "numActive", stats.numActive);
    engine::ReadMember(json, "offensiveUnits", stats.offensiveUnits);
    engine::ReadMember(json, "defensiveUnits", stats.defensiveUnits);
}

void from_json(const engine::Json& json, GroupMember& member)
{
    from_json(json, static_cast<profiles::UserProfile&>(member));
    engine::ReadMember(json, "online", member.online);
    engine::ReadMember(json, "applicant", member.applicant);
    engine::ReadMember(json, "dtJoin", member.dtJoin);
    engine::ReadMember(json, "stats", member.stats);
}

void from_json(const engine::Json& json, Group::Applicant& applicant)
{
    from_json(json, static_cast<profiles::UserProfile&>(applicant));
    engine::ReadMember(json, "message", applicant.message);
}

void from_json(const engine::Json& json, Group::GroupWarRegistration& registration)
{
    registration.member = profiles::ReadProfileAs<profiles::IUserProfile>(json, "member");
    engine::ReadMember(json, "dt", registration.dt);
}

void from_json(const engine::Json& json, Group::GroupWar::Sector& sector)
{
    engine::ReadMember(json, "sectorID", sector.sectorID);
    sector.owner = profiles::ReadProfile(json, "owner");
    engine::ReadMember(json, "skin", sector.skin);
    engine::ReadMember(json, "points", sector.points);
    engine::ReadMember(json, "units", sector.units);
    engine::ReadMember(json, "positions", sector.positions);
    engine::ReadMember(json, "dtBattleEnd", sector.dtBattleEnd);
    engine::ReadMember(json, "dtConquer", sector.dtConquer);
}

void from_json(const engine::Json& json, Group::GroupWar& war)
{
    engine::ReadMember(json, "warID", war.warID);
    engine::ReadMember(json, "dtStart", war.dtStart);
    war.opponent = profiles::ReadProfileAs<profiles::IGroupProfile>(json, "opponent");
    engine::ReadMember(json, "points", war.points);
    engine::ReadMember(json, "opponentPoints", war.opponentPoints);
    engine::ReadMember(json, "sectors", war.sectors);
}

void from_json(const engine::Json& json, Group& model)
{
    model.version = ReadSnapshotVersion(json, "group");
    if (!json.is_object())
        return;
    engine::JsonIssues issues;
    engine::ReadMember(json, "groupID", model._groupID);
    engine::ReadMember(json, "image", model._image);
    engine::ReadMember(json, "name", model._name);
    engine::ReadMember(json, "tag", model._tag);
    engine::ReadMember(json, "bossName", model._bossName);
    engine::ReadMember(json, "numMembers", model._numMembers);
    model.ReadGroupProfileable(json);
    engine::ReadMember(json, "level", model.level);
    engine::ReadMember(json, "numUnreadMessages", model.numUnreadMessages);
    engine::ReadMember(json, "applicants", model.applicants);
    engine::ReadMember(json, "numUnreadApplications", model.numUnreadApplications);
    engine::ReadMember(json, "groupWarRegistration", model.groupWarRegistration);
    engine::ReadMember(json, "groupWar", model.groupWar);
    engine::ReadMember(json, "userRights", model.userRights);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("group: {} values that do not read were left out", issues.Count()));
}

} // namespace vorlApp::models
