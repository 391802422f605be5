#pragma once

#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IProfile.h"

#include <memory>

namespace vorlApp::models::profiles {

// A player as any list shows one: id, rank and group.
class IUserProfile : public virtual IProfile {
public:
    virtual int userID() const = 0;
    virtual void SetUserID(int userID) = 0;
    virtual int rank() const = 0;
    virtual void SetRank(int rank) = 0;
    // None when the player belongs to no group.
    virtual std::shared_ptr<const IGroupProfile> group() const = 0;
    virtual void SetGroup(std::shared_ptr<const IGroupProfile> group) = 0;
    // 1 boss, 2 vice, any other value a plain member.
    virtual int groupRank() const = 0;
    virtual void SetGroupRank(int groupRank) = 0;
};

} // namespace vorlApp::models::profiles
