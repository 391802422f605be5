#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlApp::models {

namespace profiles {
class IGroupProfile;
}

// What the player model and the profile helpers read of the group, town and rules models, in one
// place. Every call reads the hub's current instances; nothing is kept between calls.
class UserLinks {
public:
    // The group model's groupID; 0 while no group model is loaded.
    static int GroupID();
    // The group model's "image"; empty when it has none or no group model is loaded.
    static std::string GroupImage();
    // The group model itself, which is a group profile; none while no group model is loaded.
    static std::shared_ptr<const profiles::IGroupProfile> GroupProfile();
    // The "groupRank" of the member entry of that player; none without a group model or entry.
    static std::optional<int> MemberGroupRank(int userID);
    // The "userID" of the first member, in the server's order, whose "groupRank" is 1; none when
    // there is none.
    static std::optional<int> GroupBossID();

    // The "level" of a building of the town model; none while no town model is loaded. Throws
    // KeyNotFoundException when the town has no building of that type.
    static std::optional<int> BuildingLevel(std::string_view type);
    // The types of the town's buildings whose "level" is above 0, in the server's order; empty
    // while no town model is loaded.
    static std::vector<std::string> BuiltBuildings();

    // The catalogue's ascending rank thresholds ("ranks"); empty while no catalogue is loaded.
    static std::vector<int> RankThresholds();
};

} // namespace vorlApp::models
