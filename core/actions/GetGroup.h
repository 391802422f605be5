#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/Group.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IGroupProfileable.h"
#include "models/types/Achievement.h"

namespace vorlApp::core::actions {

// Another group in full, as its profile page shows it: the group profile with its members, texts,
// achievements and war record.
class GroupProfileModel : public models::profiles::GroupProfile, public virtual models::profiles::IGroupProfileable {
public:
    // By user id, in the server's order.
    engine::OrderedMap<std::int32_t, models::Group::Member> members;

    const engine::OrderedMap<std::int32_t, models::GroupMember>& GetMembers() const override { return members; }
    void SetMembers(engine::OrderedMap<std::int32_t, models::GroupMember> m) override { members = std::move(m); }
    int rankPoints() const override { return _rankPoints; }
    void SetRankPoints(int rankPoints) override { _rankPoints = rankPoints; }
    std::string profileText() const override { return _profileText; }
    void SetProfileText(std::string profileText) override { _profileText = std::move(profileText); }
    // Message of the day.
    std::string motd() const override { return _motd; }
    void SetMotd(std::string motd) override { _motd = std::move(motd); }
    // The player has an open application to this group.
    bool applying() const override { return _applying; }
    void SetApplying(bool applying) override { _applying = applying; }
    // The group takes applications.
    bool searching() const override { return _searching; }
    void SetSearching(bool searching) override { _searching = searching; }
    std::vector<models::types::Achievement> achievements() const override { return _achievements; }
    void SetAchievements(std::vector<models::types::Achievement> achievements) override
    {
        _achievements = std::move(achievements);
    }
    int groupWarsTotal() const override { return _groupWarsTotal; }
    void SetGroupWarsTotal(int groupWarsTotal) override { _groupWarsTotal = groupWarsTotal; }
    int groupWarsWon() const override { return _groupWarsWon; }
    void SetGroupWarsWon(int groupWarsWon) override { _groupWarsWon = groupWarsWon; }

    // The members of a group profile and "rankPoints", "members", "profileText", "motd",
    // "applying", "searching", "achievements", "groupWarsTotal", "groupWarsWon". Values that do
    // not read are left out and counted (engine::JsonIssues); a member's group profile that cannot
    // be read throws engine::CodecError.
    friend void from_json(const engine::Json& json, GroupProfileModel& model);

private:
    std::int32_t _rankPoints = 0;
    std::string _profileText;
    std::string _motd;
    bool _applying = false;
    bool _searching = false;
    std::vector<models::types::Achievement> _achievements;
    std::int32_t _groupWarsTotal = 0;
    std::int32_t _groupWarsWon = 0;
};

struct GetGroupResult : DefaultResult {
    GroupProfileModel group;
};

void from_json(const engine::Json& json, GetGroupResult& result);

// "getGroup" (GET): "groupID".
class GetGroup final : public AbstractUpdate<GetGroupResult> {
public:
    using Result = GetGroupResult;

    explicit GetGroup(std::int32_t groupID) : AbstractUpdate<GetGroupResult>("getGroup", HttpMethod::Get)
    {
        AddField("groupID", groupID);
    }
};

} // namespace vorlApp::core::actions
