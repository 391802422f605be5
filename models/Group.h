#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/GroupMember.h"
#include "models/Map.h"
#include "models/profiles/GroupProfileableFields.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserProfile.h"
#include "models/types/Achievement.h"

namespace vorlApp::models {

// The player's own group (clan) as the server sends it (answer member "group"): profile, members
// with their statistics, applicants, the registration for the next group war, the running war with
// its sectors, and the player's rights. The player is in a group exactly when groupID is above 0.
// It is also a group profile, shown by the same views as any other group; its profile members are
// accessors, the rest plain fields.
class Group : public ChangeEventSource<Group>, public profiles::GroupProfileableFields {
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

    using MemberStats = GroupMemberStats;
    using Member = GroupMember;

    class Applicant : public profiles::UserProfile {
    public:
        // The application text.
        std::string message;
    };

    struct GroupWarRegistration {
        // Who registered the group.
        std::shared_ptr<const profiles::IUserProfile> member;
        engine::DateTime dt{};
    };

    struct GroupWar {
        static constexpr std::int32_t MIN_MEMBERS = 3;

        struct Sector {
            // 200 to 209.
            std::int32_t sectorID = 0;
            // The player, group or computer opponent holding the sector.
            std::shared_ptr<const profiles::IProfile> owner;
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
        std::shared_ptr<const profiles::IGroupProfile> opponent;
        std::int32_t points = 0;
        std::int32_t opponentPoints = 0;
        std::vector<Sector> sectors;

        // dtStart plus the catalogue's groupWarMaxDuration.
        engine::DateTime dtEnd() const;
    };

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

    // 0 or below: the player has no group.
    int groupID() const override { return _groupID; }
    void SetGroupID(int groupID) override { _groupID = groupID; }
    std::string name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    // The group logo text.
    std::string image() const override { return _image; }
    void SetImage(std::string image) override { _image = std::move(image); }
    std::string tag() const override { return _tag; }
    void SetTag(std::string tag) override { _tag = std::move(tag); }
    std::string bossName() const override { return _bossName; }
    void SetBossName(std::string bossName) override { _bossName = std::move(bossName); }
    int numMembers() const override { return _numMembers; }
    void SetNumMembers(int numMembers) override { _numMembers = numMembers; }

    // Visits as a group profile.
    void Accept(profiles::IProfileView& view) const override;

    // Every bit of `right` is held (NONE always is).
    bool HasUserRight(Rights right) const { return (userRights & right) == right; }
    bool CanRegisterForGroupWar() const;
    bool CanUnregisterFromGroupWar() const { return HasUserRight(Rights::QUEUE_WAR); }

    // The snapshot's members in the order they are read, named once for the reading of the
    // parsed snapshot and of the text.
    template<class Member>
    static void Members(Group& group, Member&& member)
    {
        member("groupID", group._groupID);
        member("image", group._image);
        member("name", group._name);
        member("tag", group._tag);
        member("bossName", group._bossName);
        member("numMembers", group._numMembers);
        group.VisitGroupProfileable(member);
        member("level", group.level);
        member("numUnreadMessages", group.numUnreadMessages);
        member("applicants", group.applicants);
        member("numUnreadApplications", group.numUnreadApplications);
        member("groupWarRegistration", group.groupWarRegistration);
        member("groupWar", group.groupWar);
        member("userRights", group.userRights);
    }

private:

    std::int32_t _groupID = 0;
    std::string _name;
    std::string _image;
    std::string _tag;
    std::string _bossName;
    std::int32_t _numMembers = 0;
};

void from_json(const engine::Json& json, Group::Applicant& applicant);
void from_json(const engine::Json& json, Group::GroupWarRegistration& registration);
void from_json(const engine::Json& json, Group::GroupWar::Sector& sector);
void from_json(const engine::Json& json, Group::GroupWar& war);
// Read straight from the text as from_json reads the parsed value (engine/codec/JsonReaderFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::Applicant& applicant);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first,
    Group::GroupWarRegistration& registration);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::GroupWar::Sector& sector);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group::GroupWar& war);
// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores. Values that do not read are left out with one
// warning. A nested profile the profile table cannot read (no "$type", an unknown one, the wrong
// kind) makes the whole snapshot unreadable: engine::CodecError.
void from_json(const engine::Json& json, Group& model);
// The same from the text (an unreadable profile throws what from_json throws); false at a fault of
// the text.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Group& model);

} // namespace vorlApp::models
