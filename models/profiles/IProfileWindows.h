#pragma once

#include <memory>

#include "engine/registry/Registry.h"

namespace vorlApp::models::profiles {

class IGroupProfileable;
class IUserProfileable;

// The windows that show a player or a group, and the requests that fetch them, which live in the
// layers above; ui's Register installs them. Without them the openers do nothing.
class IProfileWindows {
public:
    virtual ~IProfileWindows() = default;

    // The profile window on this player.
    virtual void ShowProfileWindow(const IUserProfileable& user) = 0;
    // "getUser" for the id, then the profile window on the answer's player.
    virtual void RequestUser(int userID) = 0;
    // The group window on the player's own group.
    virtual void ShowOwnGroup() = 0;
    // "getGroup" for the id, then the group window on the answer's group.
    virtual void RequestGroup(int groupID) = 0;

    // Where ui's Register installs the openers.
    static engine::Registry<std::shared_ptr<IProfileWindows>>& Registry();
    static IProfileWindows* Instance();
};

} // namespace vorlApp::models::profiles
