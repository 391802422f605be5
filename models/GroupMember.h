#pragma once

#include <cstdint>
#include <optional>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/platform/Time.h"
#include "models/profiles/UserProfile.h"

namespace vorlApp::models {

// A member's record of group-war activity.
struct GroupMemberStats {
    std::optional<engine::DateTime> lastOnline;
    std::int32_t numWars = 0;
    std::int32_t numSectors = 0;
    std::int32_t numBest = 0;
    std::int32_t numDangerous = 0;
    std::int32_t numActive = 0;
    std::int32_t offensiveUnits = 0;
    std::int32_t defensiveUnits = 0;
};

// One member of a group as the group pages show it; reached as Group::Member.
class GroupMember : public profiles::UserProfile {
public:
    bool online = false;
    // Carried, not read.
    bool applicant = false;
    std::optional<engine::DateTime> dtJoin;
    GroupMemberStats stats;

    bool boss() const { return groupRank() == 1; }
    bool vice() const { return groupRank() == 2; }
};

void from_json(const engine::Json& json, GroupMemberStats& stats);
void from_json(const engine::Json& json, GroupMember& member);
// Read straight from the text as from_json reads the parsed value (engine/codec/JsonReaderFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, GroupMemberStats& stats);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, GroupMember& member);

} // namespace vorlApp::models
