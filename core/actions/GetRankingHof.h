#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/GetRanking.h"

namespace vorlApp::core::actions {

// The kinds of the monthly hall of fame; the text is the wire value.
class HofRankingType {
public:
    static const HofRankingType HOF;
    static const HofRankingType GROUP_HOF;

    const std::string& ToString() const { return _type; }
    // The instance whose text is exactly `type`; anything else throws ArgumentException
    // "type = " + type.
    static const HofRankingType& FromString(std::string_view type);

    HofRankingType(const HofRankingType&) = delete;
    HofRankingType& operator=(const HofRankingType&) = delete;
    friend bool operator==(const HofRankingType& a, const HofRankingType& b) { return a._type == b._type; }

private:
    explicit HofRankingType(std::string type) : _type(std::move(type)) {}

    std::string _type;
};

// "getRankingHof" (GET): "type", "yearMonthIndex" (the chosen month; 0 when none is chosen),
// "showPlayerRange", in this order.
class GetRankingHof final : public AbstractUpdate<GetRankingResult> {
public:
    using RankingType = HofRankingType;
    using Result = GetRankingResult;

    GetRankingHof(const RankingType& type, bool showPlayerRange, std::int32_t yearMonthIndex);
};

} // namespace vorlApp::core::actions
