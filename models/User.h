#pragma once

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/profiles/IUserProfileable.h"
#include "models/profiles/UserProfile.h"
#include "models/types/Achievement.h"
#include "models/types/Quest.h"

#include <nlohmann/ordered_map.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vorlApp::models {

// The player's own record (answer member "user"), replaced whole by every snapshot the hub
// accepts. It is also the player's profile: the profile members the server does not send are
// computed from the current group and town models at each call, so they follow those models.
//
// Maps keep the server's key order: the latest achievements, the current skin and the shown
// decorations depend on it.
class User : public ChangeEventSource<User>, public virtual profiles::IUserProfileable {
public:
    static constexpr int USERNAME_MIN_LENGTH = 3;
    static constexpr int USERNAME_MAX_LENGTH = 32;

    // A friend or an open friend request.
    class Friend : public profiles::UserProfile {
    public:
        bool online = false;
        // "pending" marks an open friend request; also "confirmed", "active", "disabled".
        std::string status;
        int iteration = 0;
    };

    class UserAchievement : public types::Achievement {
    public:
        // The player's count; a progress bar shows progress - offset of required - offset.
        int progress = 0;
        // The count at which the current stage began.
        int offset = 0;
        // The count that completes the current stage.
        int required = 0;
        // When the latest stage was reached. Set with progress and required both 0: no further stage.
        std::optional<engine::DateTime> dtDone;
    };

    class UserQuest : public types::Quest {
    public:
        class QuestObjective {
        public:
            // A kind of progress that only the client observes.
            class ClientObjective {
            public:
                // The player opened the happening region of the map.
                static const ClientObjective HAPPENING;

                const std::string& name() const { return _name; }

            private:
                explicit ClientObjective(std::string name) : _name(std::move(name)) {}
                std::string _name;
            };

            // Also the suffix of the objective's text key.
            int objectiveID = 0;
            // The client objective this one counts; none for those the server counts itself.
            std::optional<std::string> clientType;
            float progress = 0;
            int required = 0;

            bool completed() const { return progress >= static_cast<float>(required); }
            bool IsClientType(const ClientObjective& objective) const
            {
                return clientType && *clientType == objective.name();
            }
            // The text "questObjective." + objectiveID with "required" and "progress" in "N0".
            std::string description() const;
        };
        using ClientObjective = QuestObjective::ClientObjective;

        std::optional<engine::DateTime> dtEnd;
        bool isNew = false;
        std::vector<QuestObjective> objectives;

        // Every objective completed; a quest without objectives counts as completed.
        bool completed() const;
        // The player's tracked quest is this one.
        bool IsTracked() const;
        // Completed objectives over all of them; 1 for a quest without objectives.
        float GetProgress() const;
        bool HasOpenClientObjective(const ClientObjective& objective) const;
    };

    class XmasEvent {
    public:
        int stars = 0;
        int starsNeeded = 0;
    };

    class HalloweenEvent {
    public:
        int bats = 0;
        int batsNeeded = 0;
        int pumpkins = 0;
        int pumpkinsNeeded = 0;
        int spiders = 0;
        int spidersNeeded = 0;
    };

    template<class K, class V>
    using Map = nlohmann::ordered_map<K, V>;

    int rankPoints = 0;
    std::string email;
    int coin = 0;
    bool hasEmail = false;
    bool hasFacebook = false;
    int numUnreadMessages = 0;
    int numUnreadAchievements = 0;
    int numUnreadQuests = 0;
    int numUnreadNews = 0;
    int numUnreadBattles = 0;
    std::vector<Friend> friendList;
    Map<int, UserAchievement> achievements;
    // Completed quests included.
    std::vector<UserQuest> quests;
    // 0: none.
    int trackedQuestID = 0;
    // "jobExtra" grants a second parallel building job.
    Map<std::string, bool> premiumItems;
    // End time by item type.
    Map<std::string, engine::DateTime> durationItems;
    // True: the skin in use.
    Map<std::string, bool> skinItems;
    // Count by booster type.
    Map<std::string, int> boosterItems;
    // The player's switches; a missing one is off.
    Map<std::string, bool> settings;
    // Completed tutorial steps; the tutorial adds and removes names in place.
    std::vector<std::string> tutorial;
    // True: worn.
    Map<int, bool> avatarItems;
    int changeOpponentToken = 0;
    // Absent outside the events.
    std::optional<XmasEvent> xmasEvent;
    std::optional<HalloweenEvent> halloweenEvent;
    // True: shown in the town.
    Map<int, bool> townDecorationInventory;
    bool hasPlayAccount = false;
    bool bannedFromChat = false;
    bool mustAcceptTerms = false;
    int challengeLevel = 0;
    int challengeRank = 0;
    int challengeRankPoints = 0;
    std::string currency;

    Models::Types type() const override { return Models::Types::user; }

    // Profile members sent by the server. Empty name: the player has not chosen one yet.
    std::string name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    std::string image() const override { return _image; }
    void SetImage(std::string image) override { _image = std::move(image); }
    int userID() const override { return _userID; }
    void SetUserID(int userID) override { _userID = userID; }
    // Also the index into the catalogue's rank thresholds.
    int rank() const override { return _rank; }
    void SetRank(int rank) override { _rank = rank; }
    int iteration() const override { return _iteration; }
    void SetIteration(int iteration) override { _iteration = iteration; }

    // Computed members. Their setters throw NotImplementedException.
    // The group model while the player has a group, else none.
    std::shared_ptr<const profiles::IGroupProfile> group() const override;
    void SetGroup(std::shared_ptr<const profiles::IGroupProfile>) override;
    // The player's rank in the own group (1 boss, 2 vice); 0 without a group or member entry.
    int groupRank() const override;
    void SetGroupRank(int) override;
    int groupID() const;
    std::string groupImage() const;
    // The three achievements reached most recently, latest first.
    std::vector<types::Achievement> latestAchievements() const override;
    void SetLatestAchievements(std::vector<types::Achievement>) override;
    // Always "none".
    std::string friendStatus() const override;
    void SetFriendStatus(std::string) override;
    std::vector<int> townDecorations() const override;
    void SetTownDecorations(std::vector<int>) override;
    std::vector<std::string> builtBuildings() const override;
    void SetBuiltBuildings(std::vector<std::string>) override;

    // The group model's id is above 0.
    bool hasGroup() const;
    // The first skin switched on, else "default".
    std::string currentSkin() const;
    // Percent (0 to 100) of the way from the current rank's threshold to the next.
    int rankProgress() const;

    int GetOpenFriendRequests() const;
    // None when trackedQuestID is 0 or names none of the quests.
    const UserQuest* GetTrackedQuest() const;
    int GetCompletedQuestsCount() const;
    // Sends "addQuestProgress" once for every quest with an open objective of that kind.
    void HandleClientQuestProgress(const UserQuest::ClientObjective& objective) const;
    // The town's "lawyer" is built. False while no town model is loaded; KeyNotFoundException
    // when the town has no "lawyer".
    bool CanJoinGroup() const;
    bool CanCreateGroup() const;

    void Accept(profiles::IProfileView& view) const override;

    // Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version",
    // gives an instance of version -1, which the hub ignores. Throws engine::CodecError when a
    // nested profile names an unknown "$type".
    friend void from_json(const engine::Json& json, User& model);
    // The same straight from the text into a fresh model; false at a fault of the text.
    friend bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, User& model);

    // The snapshot's members in the order they are read and warn, named once for the parsed and
    // the text reading (models/RecordMembers.h).
    template<class Read>
    friend void VisitMembers(User& user, Read& read)
    {
        read.Value("userID", user._userID);
        read.Value("name", user._name);
        read.Value("image", user._image);
        read.Value("rank", user._rank);
        read.Value("iteration", user._iteration);
        read.Value("rankPoints", user.rankPoints);
        read.Value("email", user.email);
        read.Value("coin", user.coin);
        read.Value("hasEmail", user.hasEmail);
        read.Value("hasFacebook", user.hasFacebook);
        read.Value("numUnreadMessages", user.numUnreadMessages);
        read.Value("numUnreadAchievements", user.numUnreadAchievements);
        read.Value("numUnreadQuests", user.numUnreadQuests);
        read.Value("numUnreadNews", user.numUnreadNews);
        read.Value("numUnreadBattles", user.numUnreadBattles);
        read.Records("friendList", user.friendList);
        read.Map("achievements", user.achievements);
        read.Records("quests", user.quests);
        read.Value("trackedQuestID", user.trackedQuestID);
        read.Map("premiumItems", user.premiumItems);
        read.Map("durationItems", user.durationItems);
        read.Map("skinItems", user.skinItems);
        read.Map("boosterItems", user.boosterItems);
        read.Map("settings", user.settings);
        read.Value("tutorial", user.tutorial);
        read.Map("avatarItems", user.avatarItems);
        read.Value("changeOpponentToken", user.changeOpponentToken);
        read.Record("xmasEvent", user.xmasEvent);
        read.Record("halloweenEvent", user.halloweenEvent);
        read.Map("townDecorationInventory", user.townDecorationInventory);
        read.Value("hasPlayAccount", user.hasPlayAccount);
        read.Value("bannedFromChat", user.bannedFromChat);
        read.Value("mustAcceptTerms", user.mustAcceptTerms);
        read.Value("challengeLevel", user.challengeLevel);
        read.Value("challengeRank", user.challengeRank);
        read.Value("challengeRankPoints", user.challengeRankPoints);
        read.Value("currency", user.currency);
    }

private:
    std::string _name;
    std::string _image;
    int _userID = 0;
    int _rank = 0;
    int _iteration = 0;
};

void from_json(const engine::Json& json, User& model);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, User& model);
void from_json(const engine::Json& json, User::Friend& record);
void from_json(const engine::Json& json, User::UserAchievement& record);
void from_json(const engine::Json& json, User::UserQuest& record);
void from_json(const engine::Json& json, User::UserQuest::QuestObjective& record);
void from_json(const engine::Json& json, User::XmasEvent& record);
void from_json(const engine::Json& json, User::HalloweenEvent& record);

// The nested records' members, named once as the player's are.
template<class Read>
void VisitMembers(User::Friend& record, Read& read)
{
    VisitMembers(static_cast<profiles::UserProfile&>(record), read);
    read.Value("online", record.online);
    read.Value("status", record.status);
    read.Value("iteration", record.iteration);
}

template<class Read>
void VisitMembers(User::UserAchievement& record, Read& read)
{
    VisitMembers(static_cast<types::Achievement&>(record), read);
    read.Value("progress", record.progress);
    read.Value("offset", record.offset);
    read.Value("required", record.required);
    read.Value("dtDone", record.dtDone);
}

template<class Read>
void VisitMembers(User::UserQuest::QuestObjective& record, Read& read)
{
    read.Value("objectiveID", record.objectiveID);
    read.Value("clientType", record.clientType);
    read.Value("progress", record.progress);
    read.Value("required", record.required);
}

template<class Read>
void VisitMembers(User::UserQuest& record, Read& read)
{
    VisitMembers(static_cast<types::Quest&>(record), read);
    read.Value("dtEnd", record.dtEnd);
    read.Value("isNew", record.isNew);
    read.Records("objectives", record.objectives);
}

template<class Read>
void VisitMembers(User::XmasEvent& record, Read& read)
{
    read.Value("stars", record.stars);
    read.Value("starsNeeded", record.starsNeeded);
}

template<class Read>
void VisitMembers(User::HalloweenEvent& record, Read& read)
{
    read.Value("bats", record.bats);
    read.Value("batsNeeded", record.batsNeeded);
    read.Value("pumpkins", record.pumpkins);
    read.Value("pumpkinsNeeded", record.pumpkinsNeeded);
    read.Value("spiders", record.spiders);
    read.Value("spidersNeeded", record.spidersNeeded);
}

} // namespace vorlApp::models
