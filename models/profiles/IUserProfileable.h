#pragma once

#include "models/profiles/IUserProfile.h"
#include "models/types/Achievement.h"

#include <string>
#include <vector>

namespace vorlApp::models::profiles {

// A player in full: one whose profile page can be shown and whose town can be visited.
class IUserProfileable : public virtual IUserProfile {
public:
    virtual std::vector<types::Achievement> latestAchievements() const = 0;
    virtual void SetLatestAchievements(std::vector<types::Achievement> achievements) = 0;
    // "none", "pending", "confirmed", "active" or "disabled".
    virtual std::string friendStatus() const = 0;
    virtual void SetFriendStatus(std::string friendStatus) = 0;
    // The map region the player is liberating.
    virtual int iteration() const = 0;
    virtual void SetIteration(int iteration) = 0;
    // Ids of the decorations shown in the player's town.
    virtual std::vector<int> townDecorations() const = 0;
    virtual void SetTownDecorations(std::vector<int> decorations) = 0;
    // Types of the buildings the player has built.
    virtual std::vector<std::string> builtBuildings() const = 0;
    virtual void SetBuiltBuildings(std::vector<std::string> buildings) = 0;
};

} // namespace vorlApp::models::profiles
