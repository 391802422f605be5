#include "models/Group.h"

#include <fmt/format.h>

#include "core/App.h"
#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/EconomyLookups.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {
namespace {

void ReadPlayerProfileKeys(const engine::Json& json, Group::PlayerProfileKeys& profile)
{
    engine::ReadMember(json, "name", profile.name);
    engine::ReadMember(json, "image", profile.image);
    engine::ReadMember(json, "userID", profile.userID);
    engine::ReadMember(json, "rank", profile.rank);
    engine::ReadMember(json, "group", profile.group);
    engine::ReadMember(json, "groupRank", profile.groupRank);
}

} // namespace

bool Group::GroupWar::Sector::IsBattleActive() const
{
    if (!dtBattleEnd || *dtBattleEnd <= App::ServerNow())
        return false;
    auto map = Models::map();
    return map && map->activeBattles.find(sectorID) != map->activeBattles.end();
}

const Map::ActiveBattle* Group::GroupWar::Sector::GetActiveBattle() const
{
    if (!IsBattleActive())
        return nullptr;
    auto map = Models::map();
    return &map->activeBattles.find(sectorID)->second;
}

engine::DateTime Group::GroupWar::dtEnd() const
{
    return dtStart + std::chrono::seconds(EconomyLookups::GroupWarMaxDuration());
}

bool Group::CanRegisterForGroupWar() const
{
    return numMembers >= GroupWar::MIN_MEMBERS && HasUserRight(Rights::QUEUE_WAR);
}

void from_json(const engine::Json& json, Group::MemberStats& stats)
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

void from_json(const engine::Json& json, Group::Member& member)
{
    ReadPlayerProfileKeys(json, member);
    engine::ReadMember(json, "online", member.online);
    engine::ReadMember(json, "applicant", member.applicant);
    engine::ReadMember(json, "dtJoin", member.dtJoin);
    engine::ReadMember(json, "stats", member.stats);
}

void from_json(const engine::Json& json, Group::Applicant& applicant)
{
    ReadPlayerProfileKeys(json, applicant);
    engine::ReadMember(json, "message", applicant.message);
}

void from_json(const engine::Json& json, Group::GroupWarRegistration& registration)
{
    engine::ReadMember(json, "member", registration.member);
    engine::ReadMember(json, "dt", registration.dt);
}

void from_json(const engine::Json& json, Group::GroupWar::Sector& sector)
{
    engine::ReadMember(json, "sectorID", sector.sectorID);
    engine::ReadMember(json, "owner", sector.owner);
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
    engine::ReadMember(json, "opponent", war.opponent);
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
    engine::ReadMember(json, "groupID", model.groupID);
    engine::ReadMember(json, "image", model.image);
    engine::ReadMember(json, "name", model.name);
    engine::ReadMember(json, "tag", model.tag);
    engine::ReadMember(json, "bossName", model.bossName);
    engine::ReadMember(json, "numMembers", model.numMembers);
    engine::ReadMember(json, "rankPoints", model.rankPoints);
    engine::ReadMember(json, "members", model.members);
    engine::ReadMember(json, "profileText", model.profileText);
    engine::ReadMember(json, "motd", model.motd);
    engine::ReadMember(json, "applying", model.applying);
    engine::ReadMember(json, "searching", model.searching);
    engine::ReadMember(json, "achievements", model.achievements);
    engine::ReadMember(json, "groupWarsTotal", model.groupWarsTotal);
    engine::ReadMember(json, "groupWarsWon", model.groupWarsWon);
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
