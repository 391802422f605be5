#pragma once

#include "models/profiles/IProfile.h"

#include <string>

namespace vorlApp::models::profiles {

// A group (clan) as any list shows one.
class IGroupProfile : public virtual IProfile {
public:
    virtual int groupID() const = 0;
    virtual void SetGroupID(int groupID) = 0;
    // Empty when the group has none.
    virtual std::string tag() const = 0;
    virtual void SetTag(std::string tag) = 0;
    virtual std::string bossName() const = 0;
    virtual void SetBossName(std::string bossName) = 0;
    virtual int numMembers() const = 0;
    virtual void SetNumMembers(int numMembers) = 0;
};

} // namespace vorlApp::models::profiles
