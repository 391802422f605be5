/*
 * Adds to the short group profile what a full group page needs, as getters and setters without any
 * storage; GroupHelpers::GetBossID reads the member map through it.
 */
#pragma once

#include "engine/codec/OrderedMap.h"
#include "models/GroupMember.h"
#include "models/profiles/IGroupProfile.h"
#include "models/types/Achievement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorlApp::models::profiles {

// A group in full, as its profile page shows it; the group model implements it.
class IGroupProfileable : public virtual IGroupProfile {
public:
    // By userID, in the server's order.
    virtual const engine::OrderedMap<std::int32_t, GroupMember>& GetMembers() const = 0;
    // The order of the map matters as well as its content, since GroupHelpers::GetBossID returns
    // the first boss it meets.
    virtual void SetMembers(engine::OrderedMap<std::int32_t, GroupMember> members) = 0;
    virtual int rankPoints() const = 0;
    virtual void SetRankPoints(int rankPoints) = 0;
    virtual std::string profileText() const = 0;
    virtual void SetProfileText(std::string profileText) = 0;
    virtual std::string motd() const = 0;
    virtual void SetMotd(std::string motd) = 0;
    virtual bool applying() const = 0;
    virtual void SetApplying(bool applying) = 0;
    virtual bool searching() const = 0;
    virtual void SetSearching(bool searching) = 0;
    virtual std::vector<types::Achievement> achievements() const = 0;
    // Replaces the whole list. achievements() returns its list by value, so changing that result
    // does not change the group.
    virtual void SetAchievements(std::vector<types::Achievement> achievements) = 0;
    virtual int groupWarsTotal() const = 0;
    virtual void SetGroupWarsTotal(int groupWarsTotal) = 0;
    virtual int groupWarsWon() const = 0;
    virtual void SetGroupWarsWon(int groupWarsWon) = 0;
};

} // namespace vorlApp::models::profiles
