#pragma once

#include <cstdint>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "models/Revenge.h"

namespace vorlApp::core::actions {

struct GetRevengeOpponentResult : DefaultResult {
    // The opponent of the revenge with units, positions, wares and skin.
    Assets::scripts::models::Revenge revenge;
};

void from_json(const engine::Json& json, GetRevengeOpponentResult& result);

// "getRevengeOpponent" (GET): "battleID", the battle to revenge.
class GetRevengeOpponent final : public AbstractUpdate<GetRevengeOpponentResult> {
public:
    using Result = GetRevengeOpponentResult;

    explicit GetRevengeOpponent(std::int32_t battleID);
};

} // namespace vorlApp::core::actions
