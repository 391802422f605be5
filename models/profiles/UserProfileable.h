/*
 * Extends the short player profile with the data of the profile page. The short part, including
 * Accept, is inherited from UserProfile, and the added members are filled either by from_json or
 * through the setters. The interfaces are virtual bases, so one that is reached by several paths
 * exists once in the object and the implementations inherited from UserProfile serve it.
 */
#pragma once

#include "models/profiles/IUserProfileable.h"
#include "models/profiles/UserProfile.h"

namespace vorlApp::models::profiles {

// Another player in full, as the profile page shows one ("$type" "userProfile").
class UserProfileable : public UserProfile, public virtual IUserProfileable {
public:
    // Returns a copy, as the other list getters do: changing it leaves the profile alone, and
    // begin() and end() must come from the same returned vector, not from two calls.
    std::vector<types::Achievement> latestAchievements() const override { return _latestAchievements; }
    // Replaces the whole list. The argument is taken by value and moved in, so a caller that
    // passes a temporary or moves its vector pays for no copy.
    void SetLatestAchievements(std::vector<types::Achievement> achievements) override
    {
        _latestAchievements = std::move(achievements);
    }
    std::string friendStatus() const override { return _friendStatus; }
    void SetFriendStatus(std::string friendStatus) override { _friendStatus = std::move(friendStatus); }
    int iteration() const override { return _iteration; }
    void SetIteration(int iteration) override { _iteration = iteration; }
    std::vector<int> townDecorations() const override { return _townDecorations; }
    void SetTownDecorations(std::vector<int> decorations) override { _townDecorations = std::move(decorations); }
    std::vector<std::string> builtBuildings() const override { return _builtBuildings; }
    void SetBuiltBuildings(std::vector<std::string> buildings) override { _builtBuildings = std::move(buildings); }

    // The keys of UserProfile and "latestAchievements", "friendStatus", "iteration",
    // "townDecorations", "builtBuildings".
    friend void from_json(const engine::Json& json, UserProfileable& profile);

private:
    // Lists and text start empty and the number at 0, which is what a profile shows until it is
    // read or set.
    std::vector<types::Achievement> _latestAchievements;
    std::string _friendStatus;
    int _iteration = 0;
    std::vector<int> _townDecorations;
    std::vector<std::string> _builtBuildings;
};

} // namespace vorlApp::models::profiles
