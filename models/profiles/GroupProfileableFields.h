#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/GroupMember.h"
#include "models/profiles/IGroupProfileable.h"
#include "models/types/Achievement.h"

namespace vorlApp::models::profiles {

// The values a group in full adds to its profile, kept as the own group model and the profile of
// another group both keep them.
class GroupProfileableFields : public virtual IGroupProfileable {
public:
    // By userID, in the server's order.
    engine::OrderedMap<std::int32_t, GroupMember> members;

    const engine::OrderedMap<std::int32_t, GroupMember>& GetMembers() const override { return members; }
    void SetMembers(engine::OrderedMap<std::int32_t, GroupMember> m) override { members = std::move(m); }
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
    std::vector<types::Achievement> achievements() const override { return _achievements; }
    void SetAchievements(std::vector<types::Achievement> achievements) override { _achievements = std::move(achievements); }
    int groupWarsTotal() const override { return _groupWarsTotal; }
    void SetGroupWarsTotal(int groupWarsTotal) override { _groupWarsTotal = groupWarsTotal; }
    int groupWarsWon() const override { return _groupWarsWon; }
    void SetGroupWarsWon(int groupWarsWon) override { _groupWarsWon = groupWarsWon; }

    // "rankPoints", "members", "profileText", "motd", "applying", "searching", "achievements",
    // "groupWarsTotal", "groupWarsWon"; leniently, like engine::ReadMember.
    void ReadGroupProfileable(const engine::Json& json);
    // The same members, in that order, as a member list (engine/codec/JsonReaderFromTokens.h).
    template<class Member>
    void VisitGroupProfileable(Member&& member)
    {
        member("rankPoints", _rankPoints);
        member("members", members);
        member("profileText", _profileText);
        member("motd", _motd);
        member("applying", _applying);
        member("searching", _searching);
        member("achievements", _achievements);
        member("groupWarsTotal", _groupWarsTotal);
        member("groupWarsWon", _groupWarsWon);
    }

private:
    std::int32_t _rankPoints = 0;
    std::string _profileText;
    std::string _motd;
    bool _applying = false;
    bool _searching = false;
    std::vector<types::Achievement> _achievements;
    std::int32_t _groupWarsTotal = 0;
    std::int32_t _groupWarsWon = 0;
};

} // namespace vorlApp::models::profiles
