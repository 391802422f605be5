#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The rewards of the Halloween and Christmas events.

// "claimHalloweenReward": "tokenType", "bat", "pumpkin" or "spider".
class ClaimHalloweenReward final : public AbstractUpdate<DefaultResult> {
public:
    explicit ClaimHalloweenReward(const std::string& tokenType) : AbstractUpdate<DefaultResult>("claimHalloweenReward")
    {
        AddField("tokenType", std::string_view(tokenType));
    }
};

// "claimXmasReward", no fields.
class ClaimXmasReward final : public AbstractUpdate<DefaultResult> {
public:
    ClaimXmasReward() : AbstractUpdate<DefaultResult>("claimXmasReward") {}
};

} // namespace vorlApp::core::actions
