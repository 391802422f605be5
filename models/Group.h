#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/Map.h"

namespace vorlApp::models {

// The player's own group (clan) as the server sends it (answer member "group"): profile, members
// with their statistics, applicants, the registration for the next group war, the running war with
// its sectors, and the player's rights. The player is in a group exactly when groupID is above 0.
class Group : public ChangeEventSource<Group> {
public:
    static constexpr std::int32_t MAX_MEMBERS = 20;
    static constexpr std::int32_t NAME_MIN_LENGTH = 3;
    static constexpr std::int32_t NAME_MAX_LENGTH = 32;
    static constexpr std::int32_t TAG_MIN_LENGTH = 2;
    static constexpr std::int32_t TAG_MAX_LENGTH = 4;

    // The player's rights in the group, a bit set.
    enum class Rights : std::int32_t {
        NONE = 0,
        WRITE_MAIL = 1,
        QUEUE_WAR = 2,
        EDIT_GROUP = 4,
        EDIT_MEMBER = 8,
        DELETE_GROUP = 16,
    };
    friend constexpr Rights operator|(Rights a, Rights b) { return Rights(std::int32_t(a) | std::int32_t(b)); }
    friend constexpr Rights operator&(Rights a, Rights b) { return Rights(std::int32_t(a) & std::int32_t(b)); }

    // A nested profile or achievement as the server sent it ("$type" included).
    // FIXME: these become profiles::IProfile (decoded through the "$type" table) and Achievement
    // once the profile family and the player model are in.
    using ProfileJson = engine::Json;
    using AchievementJson = engine::Json;

    // FIXME: the keys of a player profile. Member and Applicant derive from profiles::UserProfile
    // once the profile family is in, and this goes.
    struct PlayerProfileKeys {
        std::string name;
        // Avatar string.
        std::string image;
        std::int32_t userID = 0;
        std::int32_t rank = 0;
        ProfileJson group;
        // 1 boss, 2 vice, anything else a plain member.
        std::int32_t groupRank = 0;
    };

    struct MemberStats {
        std::optional<engine::DateTime> lastOnline;
        std::int32_t numWars = 0;
        std::int32_t numSectors = 0;
        std::int32_t numBest = 0;
        std::int32_t numDangerous = 0;
        std::int32_t numActive = 0;
        std::int32_t offensiveUnits = 0;
        std::int32_t defensiveUnits = 0;
    };

    struct Member : PlayerProfileKeys {
        bool online = false;
        bool applicant = false;
        std::optional<engine::DateTime> dtJoin;
        MemberStats stats;

        bool boss() const { return groupRank == 1; }
        bool vice() const { return groupRank == 2; }
    };

    struct Applicant : PlayerProfileKeys {
        // The application text.
        std::string message;
    };

    struct GroupWarRegistration {
        // Who registered the group (a player profile).
        ProfileJson member;
        engine::DateTime dt{};
    };

    struct GroupWar {
        static constexpr std::int32_t MIN_MEMBERS = 3;

        struct Sector {
            // 200 to 209.
            std::int32_t sectorID = 0;
            // The player, group or computer opponent holding the sector.
            ProfileJson owner;
            std::string skin;
            std::int32_t points = 0;
            Map::Counts units;
            Map::Counts positions;
            // End of the battle running for the sector.
            std::optional<engine::DateTime> dtBattleEnd;
            engine::DateTime dtConquer{};

            // The battle's end lies ahead of the server clock and the current map lists the battle.
            bool IsBattleActive() const;
            // (current) The map's battle for the sector while IsBattleActive(), else null.
            const Map::ActiveBattle* GetActiveBattle() const;
        };

        std::int32_t warID = 0;
        engine::DateTime dtStart{};
        // The opposing group (a group profile).
        ProfileJson opponent;
        std::int32_t points = 0;
        std::int32_t opponentPoints = 0;
        std::vector<Sector> sectors;

        // dtStart plus the catalogue's groupWarMaxDuration.
        engine::DateTime dtEnd() const;
    };

    // 0 or below: the player has no group.
    std::int32_t groupID = 0;
    // Group logo string.
    std::string image;
    std::string name;
    std::string tag;
    std::string bossName;
    std::int32_t numMembers = 0;
    std::int32_t rankPoints = 0;
    // By userID, in the server's order.
    engine::OrderedMap<std::int32_t, Member> members;
    std::string profileText;
    std::string motd;
    // The player has an open application to this group.
    bool applying = false;
    // The group takes applications.
    bool searching = false;
    std::vector<AchievementJson> achievements;
    std::int32_t groupWarsTotal = 0;
    std::int32_t groupWarsWon = 0;
    std::int32_t level = 0;
    std::int32_t numUnreadMessages = 0;
    std::vector<Applicant> applicants;
    std::int32_t numUnreadApplications = 0;
    // Present while the group is registered for the next war.
    std::optional<GroupWarRegistration> groupWarRegistration;
    // Present while the group is at war.
    std::optional<GroupWar> groupWar;
    Rights userRights = Rights::NONE;

    Models::Types type() const override { return Models::Types::group; }

    // Every bit of `right` is held (NONE always is).
    bool HasUserRight(Rights right) const { return (userRights & right) == right; }
    bool CanRegisterForGroupWar() const;
    bool CanUnregisterFromGroupWar() const { return HasUserRight(Rights::QUEUE_WAR); }
};

void from_json(const engine::Json& json, Group::MemberStats& stats);
void from_json(const engine::Json& json, Group::Member& member);
void from_json(const engine::Json& json, Group::Applicant& applicant);
void from_json(const engine::Json& json, Group::GroupWarRegistration& registration);
void from_json(const engine::Json& json, Group::GroupWar::Sector& sector);
void from_json(const engine::Json& json, Group::GroupWar& war);
// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores. Values that do not read are left out with one
// warning.
void from_json(const engine::Json& json, Group& model);

} // namespace vorlApp::models
