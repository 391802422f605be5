// The snapshots read by their member lists (the town, the map, the wares and the global state),
// the player's snapshot and the group's
// straight from the text (from_tokens) against the reading of the parsed snapshot (from_json),
// and an answer body carrying them (DecodeResponse against ParseResponseBody and
// DecodeResponseModels): each pair gives the same model, the same error and the same log lines.
#include "AnswerBodies.h"
#include "FuzzSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ServerClock.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "engine/codec/Iso8601.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "models/All.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfileable.h"

namespace {

using engine::Json;
using engine::JsonTokenReader;
using engine::LogHold;
using vorlApp::core::actions::DefaultResult;
using vorlApp::core::actions::Response;

// The model as written, but for the wares' version, which counts the readings.
template<class T>
std::string Written(const T& model)
{
    Json json(model);
    // Two readings of one text get different counts, so only whether the version is still -1 is
    // kept. Versions 7 and 8 both become "counted", while a model left at -1 on one side alone
    // still shows up as a difference.
    if constexpr (std::is_same_v<T, vorlApp::models::Wares>)
        json["version"] = model.version == -1 ? "none" : "counted";
    return engine::Dump(json);
}

// The player has no written form: what its reading decides, member by member.
std::string Written(const vorlApp::models::User& user)
{
    // The single values come first, by position and without names; both sides go through this same
    // list, so a position always means the same member. A member left out here can differ between
    // the two readings without being noticed, so a new member of the player belongs in this list
    // or in the entries below.
    Json out = Json::array({user.version, user.userID(), user.name(), user.image(), user.rank(), user.iteration(),
        user.rankPoints, user.email, user.coin, user.hasEmail, user.hasFacebook, user.numUnreadMessages,
        user.numUnreadAchievements, user.numUnreadQuests, user.numUnreadNews, user.numUnreadBattles, user.trackedQuestID,
        user.tutorial, user.changeOpponentToken, user.hasPlayAccount, user.bannedFromChat, user.mustAcceptTerms,
        user.challengeLevel, user.challengeRank, user.challengeRankPoints, user.currency});
    // Entries from here on start with a tag, so that a friend and an achievement with similar
    // values cannot be taken for each other. A friend without a group is written as "none".
    for (const auto& other : user.friendList)
        out.push_back(Json::array({"friend", other.userID(), other.name(), other.image(), other.rank(), other.groupRank(),
            other.group() ? other.group()->name() : "none", other.online, other.status, other.iteration}));
    for (const auto& [id, achievement] : user.achievements)
        out.push_back(Json::array({"achievement", id, achievement.acvID, achievement.stage, achievement.progress,
            achievement.offset, achievement.required, achievement.dtDone ? engine::FormatIso8601(*achievement.dtDone) : ""}));
    for (const auto& quest : user.quests) {
        out.push_back(Json::array({"quest", quest.questID, quest.isNew, quest.objectives.size(),
            quest.dtEnd ? engine::FormatIso8601(*quest.dtEnd) : ""}));
        // Objectives follow directly after their quest, which ties them to it by order alone:
        // quests with two and one objectives give quest, objective, objective, quest, objective.
        for (const auto& objective : quest.objectives)
            out.push_back(Json::array({"objective", objective.objectiveID, objective.clientType ? *objective.clientType : "none",
                objective.progress, objective.required}));
    }
    // Generic because the maps differ in their types. The name goes into each entry, so key 5 with
    // value 1 under "skin" stays distinct from the same pair under "booster".
    auto add = [&](const char* name, const auto& map) {
        for (const auto& [key, value] : map)
            out.push_back(Json::array({name, key, value}));
    };
    add("premium", user.premiumItems);
    add("skin", user.skinItems);
    add("booster", user.boosterItems);
    add("setting", user.settings);
    add("avatar", user.avatarItems);
    add("decoration", user.townDecorationInventory);
    for (const auto& [key, value] : user.durationItems)
        out.push_back(Json::array({"duration", key, engine::FormatIso8601(value)}));
    // An absent event adds no entry, so it differs from an event that is present with zeros, which
    // adds ["xmas",0,0].
    if (user.xmasEvent)
        out.push_back(Json::array({"xmas", user.xmasEvent->stars, user.xmasEvent->starsNeeded}));
    if (user.halloweenEvent)
        out.push_back(Json::array({"halloween", user.halloweenEvent->bats, user.halloweenEvent->batsNeeded,
            user.halloweenEvent->pumpkins, user.halloweenEvent->pumpkinsNeeded, user.halloweenEvent->spiders,
            user.halloweenEvent->spidersNeeded}));
    return engine::Dump(out);
}

// A profile as far as its reading decides it.
Json Profile(const std::shared_ptr<const vorlApp::models::profiles::IProfile>& profile)
{
    namespace profiles = vorlApp::models::profiles;
    // No profile becomes a JSON null, which also covers a user without a group in the nested calls
    // below.
    if (!profile)
        return nullptr;
    // The kind with the most members is tried first. An object that also passes as IUserProfile
    // would otherwise stop at the shorter list, and a difference in its friend status, iteration,
    // decorations or buildings would go unseen. The nested call writes the user's group, and the
    // group branch calls no further. Of the latest achievements only the number is compared.
    if (auto full = std::dynamic_pointer_cast<const profiles::UserProfileable>(profile))
        return Json::array({"userProfile", full->name(), full->image(), full->userID(), full->rank(), full->groupRank(),
            Profile(full->group()), full->friendStatus(), full->iteration(), full->townDecorations(), full->builtBuildings(),
            full->latestAchievements().size()});
    if (auto user = std::dynamic_pointer_cast<const profiles::IUserProfile>(profile))
        return Json::array({"user", user->name(), user->image(), user->userID(), user->rank(), user->groupRank(),
            Profile(user->group())});
    if (auto group = std::dynamic_pointer_cast<const profiles::IGroupProfile>(profile))
        return Json::array({"group", group->name(), group->image(), group->groupID(), group->tag(), group->bossName(),
            group->numMembers()});
    if (auto npc = std::dynamic_pointer_cast<const profiles::INpcProfile>(profile))
        return Json::array({"npc", npc->faction()});
    // Whatever matches none of the casts ends here, so two profiles of such kinds look the same to
    // the comparison.
    return "admin";
}

// The group has no written form either.
std::string Written(const vorlApp::models::Group& group)
{
    // An absent time becomes null and not an empty text, so a time present on one side only is a
    // difference.
    auto time = [](const std::optional<engine::DateTime>& at) { return at ? Json(engine::FormatIso8601(*at)) : Json(); };
    // Profile() takes a shared pointer, so the profile is copied into a new one. The copy holds
    // just the UserProfile part; what a member or applicant has beyond it, such as the message or
    // the join time, is written by the loops below.
    auto user = [](const vorlApp::models::profiles::UserProfile& profile) {
        return Profile(std::make_shared<vorlApp::models::profiles::UserProfile>(profile));
    };
    Json out = Json::array({group.version, group.groupID(), group.name(), group.image(), group.tag(), group.bossName(),
        group.numMembers(), group.rankPoints(), group.profileText(), group.motd(), group.applying(), group.searching(),
        group.groupWarsTotal(), group.groupWarsWon(), group.level, group.numUnreadMessages, group.numUnreadApplications,
        int(group.userRights)});
    // The key is written next to the member's own profile, so a member filed under the wrong id is
    // noticed even when the profile itself is right.
    for (const auto& [id, member] : group.members) {
        const auto& s = member.stats;
        out.push_back(Json::array({"member", id, user(member), member.online, member.applicant, time(member.dtJoin),
            time(s.lastOnline), s.numWars, s.numSectors, s.numBest, s.numDangerous, s.numActive, s.offensiveUnits,
            s.defensiveUnits}));
    }
    for (const auto& applicant : group.applicants)
        out.push_back(Json::array({"applicant", user(applicant), applicant.message}));
    for (const auto& achievement : group.achievements())
        out.push_back(Json::array({"achievement", achievement.acvID, achievement.stage}));
    if (const auto& registration = group.groupWarRegistration)
        out.push_back(Json::array({"registration", Profile(registration->member), time(registration->dt)}));
    // Sectors are written only together with their war, in the order they are held, so the same
    // sectors in another order count as a difference.
    if (const auto& war = group.groupWar) {
        out.push_back(Json::array({"war", war->warID, time(war->dtStart), Profile(war->opponent), war->points, war->opponentPoints}));
        for (const auto& sector : war->sectors)
            out.push_back(Json::array({"sector", sector.sectorID, Profile(sector.owner), sector.skin, sector.points,
                Json(sector.units), Json(sector.positions), time(sector.dtBattleEnd), time(sector.dtConquer)}));
    }
    return engine::Dump(out);
}

// A snapshot whose reading throws (the player's friend of a profile kind not known) throws the
// same from the text.
template<class T>
void CompareSnapshot(std::string_view text, const Json& parsed)
{
    // Both models start from their defaults, so a member that the text does not mention must be
    // left alone, or set alike, by both readings.
    T expected;
    std::vector<LogHold::Line> expectedLines;
    std::string expectedError;
    {
        // The block ends this hold before the second reading starts its own, which keeps the lines
        // of the two readings apart.
        LogHold hold;
        try {
            from_json(parsed, expected);
        } catch (const std::exception& e) {
            // The type's name is part of the error, so the same message thrown as another
            // exception type counts as different. It also means that the text is never empty after
            // a throw, and the checks below rely on empty meaning that nothing was thrown.
            expectedError = std::string(typeid(e).name()) + e.what();
        }
        // Taken after the catch, so lines logged before a throw are kept as well.
        expectedLines = hold.Take();
    }
    T actual;
    LogHold hold;
    JsonTokenReader reader(text);
    bool read = false;
    try {
        read = from_tokens(reader, reader.Next(), actual);
    } catch (const std::exception& e) {
        // This also catches a throw from the text alone: expectedError is then empty and cannot
        // equal a type name with a message.
        if (expectedError != std::string(typeid(e).name()) + e.what())
            fuzz::Fail("a snapshot read from the text throws otherwise than the parsed one");
        // The group says what the parsed reading says before it throws.
        if constexpr (std::is_same_v<T, vorlApp::models::Group>) {
            if (hold.Take() != expectedLines)
                fuzz::Fail("a group read from the text logs otherwise than the parsed one before it throws");
        }
        // After matching throws the half-filled models are not compared.
        return;
    }
    if (!expectedError.empty())
        fuzz::Fail("a snapshot whose parsed reading throws was read from the text");
    // The text has already parsed as a whole, so a false result is a failure here, whatever the
    // value's shape. The next token must be the end, which shows that the reading consumed its
    // value completely, neither stopping inside it nor leaving something behind.
    if (!read || reader.Next() != JsonTokenReader::Token::End)
        fuzz::Fail("a snapshot that parses was refused");
    if (Written(actual) != Written(expected))
        fuzz::Fail("a snapshot read from the text differs from the parsed one");
    if (hold.Take() != expectedLines)
        fuzz::Fail("a snapshot read from the text logs otherwise than the parsed one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A running job's completed count follows the server clock: it stands still here, so that the
    // two readings of one job agree.
    static const bool ready = (fuzz::SilenceLog(), vorlApp::core::ServerClock::SetDeviceClock(std::make_shared<engine::ManualClock>()), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);
    // Runs before the parse below, so that texts which are not valid JSON reach the two ways of
    // decoding a body too.
    fuzz::CompareAnswerBodies(
        text,
        [](const Response<DefaultResult>& response) {
            // For the player and the group the call picks their own overloads of Written, for the
            // others the template. A model the answer did not carry gives "none".
            auto written = [](const auto& model) { return model ? Written(*model) : std::string("none"); };
            return written(response.town) + written(response.map) + written(response.wares) + written(response.all)
                + written(response.user) + written(response.group) + response.result.status;
        },
        fuzz::AnswerLog::Compared);

    auto parsed = engine::ParseJson(text);
    if (!parsed)
        return 0;
    // The same text is read as every one of the six models, whichever it resembles. Most readings
    // therefore meet members that are missing or of the wrong kind, and both ways must treat those
    // alike too.
    CompareSnapshot<vorlApp::models::Town>(text, *parsed);
    CompareSnapshot<vorlApp::models::Map>(text, *parsed);
    CompareSnapshot<vorlApp::models::Wares>(text, *parsed);
    CompareSnapshot<vorlApp::models::All>(text, *parsed);
    CompareSnapshot<vorlApp::models::User>(text, *parsed);
    CompareSnapshot<vorlApp::models::Group>(text, *parsed);
    return 0;
}
