// Reading the player's snapshot and its nested records.

#include "models/User.h"

#include "base/Debug.h"
#include "engine/codec/Iso8601.h"
#include "engine/codec/JsonFromTokens.h"
#include "models/SnapshotJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlApp::models {

namespace {

// A JSON object read into an ordered map, keeping the server's key order. Integer keys travel as
// decimal texts. Members whose key or value does not convert are left out with one warning per
// map; the rest of the snapshot is read on.
template<class K, class V>
User::Map<K, V> ReadOrderedMap(const engine::Json& json, std::string_view key)
{
    User::Map<K, V> map;
    auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return map;
    if (!found->is_object()) {
        core::Debug::LogWarning(fmt::format("user: \"{}\" is a JSON {}, not an object; read as empty", key, found->type_name()));
        return map;
    }
    std::size_t skipped = 0;
    // Where each key stands in `map`: nlohmann's ordered_map looks a key up through all the earlier
    // ones, which is quadratic in a large inventory.
    std::map<K, std::size_t> places;
    map.reserve(found->size());
    for (auto it = found->begin(); it != found->end(); ++it) {
        std::optional<K> mapKey;
        if constexpr (std::is_same_v<K, std::string>)
            mapKey = it.key();
        else
            mapKey = engine::ParseIntegerKey<K>(it.key());
        V value{};
        // A record read from anything but an object would be a record of defaults.
        constexpr bool isRecord = std::is_class_v<V> && !std::is_same_v<V, std::string> && !std::is_same_v<V, engine::DateTime>;
        bool readable = isRecord ? it.value().is_object() : true;
        if (!mapKey || !readable || !engine::json_detail::TryGet(it.value(), value)) {
            ++skipped;
            continue;
        }
        // A key the server sent twice keeps its first place and its last value, as the JSON reader does.
        auto [place, isNew] = places.try_emplace(*mapKey, map.size());
        if (isNew)
            map.emplace_back(std::move(*mapKey), std::move(value));
        else
            map.begin()[place->second].second = std::move(value);
    }
    if (skipped > 0)
        core::Debug::LogWarning(fmt::format("user: {} unreadable entries of \"{}\" left out", skipped, key));
    return map;
}

// A JSON array of records; elements that are no object are left out with one warning.
template<class T>
std::vector<T> ReadRecords(const engine::Json& json, std::string_view key)
{
    std::vector<T> records;
    auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return records;
    if (!found->is_array()) {
        core::Debug::LogWarning(fmt::format("user: \"{}\" is a JSON {}, not an array; read as empty", key, found->type_name()));
        return records;
    }
    std::size_t skipped = 0;
    for (const engine::Json& element : *found) {
        if (!element.is_object()) {
            ++skipped;
            continue;
        }
        T record;
        from_json(element, record);
        records.push_back(std::move(record));
    }
    if (skipped > 0)
        core::Debug::LogWarning(fmt::format("user: {} entries of \"{}\" are no objects; left out", skipped, key));
    return records;
}

template<class T>
std::optional<T> ReadRecord(const engine::Json& json, std::string_view key)
{
    auto found = json.find(key);
    if (found == json.end() || !found->is_object())
        return std::nullopt;
    T record;
    from_json(*found, record);
    return record;
}

// Members of the player's profile that the client computes from the group and town models.
constexpr std::array<std::string_view, 8> COMPUTED_MEMBERS = {
    "group", "groupRank", "groupID", "groupImage", "latestAchievements", "friendStatus", "townDecorations",
    "builtBuildings"};

} // namespace

void from_json(const engine::Json& json, User& model)
{
    model.version = ReadSnapshotVersion(json, "user");
    if (!json.is_object())
        return;

    engine::ReadInto(json, "userID", model._userID);
    engine::ReadInto(json, "name", model._name);
    engine::ReadInto(json, "image", model._image);
    engine::ReadInto(json, "rank", model._rank);
    engine::ReadInto(json, "iteration", model._iteration);
    engine::ReadInto(json, "rankPoints", model.rankPoints);
    engine::ReadInto(json, "email", model.email);
    engine::ReadInto(json, "coin", model.coin);
    engine::ReadInto(json, "hasEmail", model.hasEmail);
    engine::ReadInto(json, "hasFacebook", model.hasFacebook);
    engine::ReadInto(json, "numUnreadMessages", model.numUnreadMessages);
    engine::ReadInto(json, "numUnreadAchievements", model.numUnreadAchievements);
    engine::ReadInto(json, "numUnreadQuests", model.numUnreadQuests);
    engine::ReadInto(json, "numUnreadNews", model.numUnreadNews);
    engine::ReadInto(json, "numUnreadBattles", model.numUnreadBattles);
    model.friendList = ReadRecords<User::Friend>(json, "friendList");
    model.achievements = ReadOrderedMap<int, User::UserAchievement>(json, "achievements");
    model.quests = ReadRecords<User::UserQuest>(json, "quests");
    engine::ReadInto(json, "trackedQuestID", model.trackedQuestID);
    model.premiumItems = ReadOrderedMap<std::string, bool>(json, "premiumItems");
    model.durationItems = ReadOrderedMap<std::string, engine::DateTime>(json, "durationItems");
    model.skinItems = ReadOrderedMap<std::string, bool>(json, "skinItems");
    model.boosterItems = ReadOrderedMap<std::string, int>(json, "boosterItems");
    model.settings = ReadOrderedMap<std::string, bool>(json, "settings");
    engine::ReadInto(json, "tutorial", model.tutorial);
    model.avatarItems = ReadOrderedMap<int, bool>(json, "avatarItems");
    engine::ReadInto(json, "changeOpponentToken", model.changeOpponentToken);
    model.xmasEvent = ReadRecord<User::XmasEvent>(json, "xmasEvent");
    model.halloweenEvent = ReadRecord<User::HalloweenEvent>(json, "halloweenEvent");
    model.townDecorationInventory = ReadOrderedMap<int, bool>(json, "townDecorationInventory");
    engine::ReadInto(json, "hasPlayAccount", model.hasPlayAccount);
    engine::ReadInto(json, "bannedFromChat", model.bannedFromChat);
    engine::ReadInto(json, "mustAcceptTerms", model.mustAcceptTerms);
    engine::ReadInto(json, "challengeLevel", model.challengeLevel);
    engine::ReadInto(json, "challengeRank", model.challengeRank);
    engine::ReadInto(json, "challengeRankPoints", model.challengeRankPoints);
    engine::ReadInto(json, "currency", model.currency);

    for (std::string_view member : COMPUTED_MEMBERS) {
        if (json.contains(member))
            core::Debug::LogWarning(fmt::format("user: \"{}\" is computed by the client; the snapshot's value is ignored", member));
    }
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, User& model)
{
    using Token = engine::JsonTokenReader::Token;
    const std::size_t start = reader.TokenStart();
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (!parsed)
            return false;
        model = User();
        from_json(*parsed, model);
        return true;
    };
    if (first != Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    // The members that say nothing when they do not read, read here in the order of the text;
    // the rest wait as parsed values for from_json, which reads and warns in its own order.
    auto plain = [](User& user, auto&& member) {
        member("userID", user._userID);
        member("name", user._name);
        member("image", user._image);
        member("rank", user._rank);
        member("iteration", user._iteration);
        member("rankPoints", user.rankPoints);
        member("email", user.email);
        member("coin", user.coin);
        member("hasEmail", user.hasEmail);
        member("hasFacebook", user.hasFacebook);
        member("numUnreadMessages", user.numUnreadMessages);
        member("numUnreadAchievements", user.numUnreadAchievements);
        member("numUnreadQuests", user.numUnreadQuests);
        member("numUnreadNews", user.numUnreadNews);
        member("numUnreadBattles", user.numUnreadBattles);
        member("trackedQuestID", user.trackedQuestID);
        member("tutorial", user.tutorial);
        member("changeOpponentToken", user.changeOpponentToken);
        member("hasPlayAccount", user.hasPlayAccount);
        member("bannedFromChat", user.bannedFromChat);
        member("mustAcceptTerms", user.mustAcceptTerms);
        member("challengeLevel", user.challengeLevel);
        member("challengeRank", user.challengeRank);
        member("challengeRankPoints", user.challengeRankPoints);
        member("currency", user.currency);
    };
    static const std::vector<std::string_view> plainKeys = [&] {
        std::vector<std::string_view> keys;
        User any;
        plain(any, [&](const char* key, auto&) { keys.emplace_back(key); });
        return keys;
    }();
    engine::Json rest = engine::Json::object();
    // A member named twice keeps its first place and its last value: settled on the parsed object.
    std::vector<std::string> seen;
    std::size_t next = 0;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return false;
        std::string key(reader.Text());
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            if (!reader.SkipValue(reader.Next()) || !reader.SkipRest())
                return false;
            return readParsed(engine::ParseReadValue(reader, start));
        }
        seen.push_back(key);
        const Token value = reader.Next();
        const std::size_t index = engine::json_tokens_detail::FindMember(plainKeys, key, next);
        if (index < plainKeys.size()) {
            next = index + 1;
            std::size_t at = 0;
            // A null member is no member; a value that does not convert leaves the default.
            plain(model, [&](const char*, auto& field) {
                if (at++ == index)
                    engine::TryGetFromTokens(reader, value, field);
            });
            if (reader.Failed())
                return false;
            continue;
        }
        auto parsed = engine::ReadJsonValue(reader, value);
        if (!parsed)
            return false;
        rest[key] = std::move(*parsed);
    }
    from_json(rest, model);
    return true;
}

void from_json(const engine::Json& json, User::Friend& record)
{
    from_json(json, static_cast<profiles::UserProfile&>(record));
    engine::ReadInto(json, "online", record.online);
    engine::ReadInto(json, "status", record.status);
    engine::ReadInto(json, "iteration", record.iteration);
}

void from_json(const engine::Json& json, User::UserAchievement& record)
{
    from_json(json, static_cast<types::Achievement&>(record));
    engine::ReadInto(json, "progress", record.progress);
    engine::ReadInto(json, "offset", record.offset);
    engine::ReadInto(json, "required", record.required);
    record.dtDone = engine::ReadOptional<engine::DateTime>(json, "dtDone");
}

void from_json(const engine::Json& json, User::UserQuest& record)
{
    from_json(json, static_cast<types::Quest&>(record));
    record.dtEnd = engine::ReadOptional<engine::DateTime>(json, "dtEnd");
    engine::ReadInto(json, "isNew", record.isNew);
    record.objectives = ReadRecords<User::UserQuest::QuestObjective>(json, "objectives");
}

void from_json(const engine::Json& json, User::UserQuest::QuestObjective& record)
{
    engine::ReadInto(json, "objectiveID", record.objectiveID);
    record.clientType = engine::ReadOptional<std::string>(json, "clientType");
    engine::ReadInto(json, "progress", record.progress);
    engine::ReadInto(json, "required", record.required);
}

void from_json(const engine::Json& json, User::XmasEvent& record)
{
    engine::ReadInto(json, "stars", record.stars);
    engine::ReadInto(json, "starsNeeded", record.starsNeeded);
}

void from_json(const engine::Json& json, User::HalloweenEvent& record)
{
    engine::ReadInto(json, "bats", record.bats);
    engine::ReadInto(json, "batsNeeded", record.batsNeeded);
    engine::ReadInto(json, "pumpkins", record.pumpkins);
    engine::ReadInto(json, "pumpkinsNeeded", record.pumpkinsNeeded);
    engine::ReadInto(json, "spiders", record.spiders);
    engine::ReadInto(json, "spidersNeeded", record.spidersNeeded);
}

} // namespace vorlApp::models
