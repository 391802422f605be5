#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/TypeMappings.h"
#include "engine/codec/Json.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/UserProfile.h"

namespace vorlApp::core::actions {

// The kinds of the rankings page; the text is the wire value. Compare the shared instances by
// address or by text.
class RankingType {
public:
    static const RankingType BATTLE;
    static const RankingType CHALLENGE;
    static const RankingType TOWN;
    static const RankingType GROUP;

    const std::string& ToString() const { return _type; }
    // The instance whose text is exactly `type`; anything else throws ArgumentException
    // "type = " + type.
    static const RankingType& FromString(std::string_view type);

    RankingType(const RankingType&) = delete;
    RankingType& operator=(const RankingType&) = delete;
    friend bool operator==(const RankingType& a, const RankingType& b) { return a._type == b._type; }

private:
    explicit RankingType(std::string type) : _type(std::move(type)) {}

    std::string _type;
};

// A ranked player ("$type" "userRank").
class UserRankProfile : public models::profiles::UserProfile {
public:
    // From 1; 0 or less when the player is not placed.
    std::int32_t position = 0;
    std::int32_t score = 0;
    std::int32_t challengeRank = 0;
};

// A ranked group ("$type" "groupRank").
class GroupRankProfile : public models::profiles::GroupProfile {
public:
    std::int32_t position = 0;
    std::int32_t score = 0;
};

// One ranking page; also the answer of the happening ranking and the hall of fame.
struct GetRankingResult : DefaultResult {
    // The ranking kind.
    std::string type;
    // "$type"-tagged rows, in the server's order.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> ranking;
    // The player's own row; none when the answer has none.
    std::shared_ptr<const models::profiles::IProfile> player;
    bool showPlayerRange = false;
    // The month shown (hall of fame).
    std::int32_t yearMonthIndex = 0;
    // The labels of the months the hall of fame offers, index 0 first.
    std::vector<std::string> yearMonth;
    // Empty when the answer has none.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> leaders;
};

void from_json(const engine::Json& json, UserRankProfile& profile);
void from_json(const engine::Json& json, GroupRankProfile& profile);
// Throws engine::CodecError for a profile the request's "$type" table cannot read.
void from_json(const engine::Json& json, GetRankingResult& result);

// The names the ranking answers add to the "$type" table: "userRank" UserRankProfile and
// "groupRank" GroupRankProfile. One table, shared by the three ranking requests.
const TypeMappings& RankProfileMappings();

// "getRanking" (GET): "type" (the text of the kind), "showPlayerRange" (the player's neighbourhood
// instead of the top of the list).
class GetRanking final : public AbstractUpdate<GetRankingResult> {
public:
    using RankingType = actions::RankingType;
    using UserRankProfile = actions::UserRankProfile;
    using GroupRankProfile = actions::GroupRankProfile;
    using Result = GetRankingResult;

    GetRanking(const RankingType& type, bool showPlayerRange);
};

// "getRankingHappening" (GET): "showPlayerRange".
class GetRankingHappening final : public AbstractUpdate<GetRankingResult> {
public:
    using Result = GetRankingResult;

    explicit GetRankingHappening(bool showPlayerRange);
};

} // namespace vorlApp::core::actions
