#pragma once

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "models/Duel.h"

namespace vorlApp::core::actions {

struct GetDuelOpponentResult : DefaultResult {
    // The current duel opponent with units, positions, wares and skin.
    models::Duel duel;
};

void from_json(const engine::Json& json, GetDuelOpponentResult& result);

// "getDuelOpponent" (GET): the current duel opponent.
class GetDuelOpponent final : public AbstractUpdate<GetDuelOpponentResult> {
public:
    using Result = GetDuelOpponentResult;

    GetDuelOpponent();
};

// "changeDuelOpponent": a new duel opponent for coins.
class ChangeDuelOpponent final : public AbstractUpdate<GetDuelOpponentResult> {
public:
    ChangeDuelOpponent();
};

// "changeDuelOpponentWithToken": a new duel opponent for one free change.
class ChangeDuelOpponentWithToken final : public AbstractUpdate<GetDuelOpponentResult> {
public:
    ChangeDuelOpponentWithToken();
};

} // namespace vorlApp::core::actions
