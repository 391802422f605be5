#pragma once

#include <cstdint>
#include <memory>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/IUserProfileable.h"

namespace vorlApp::core::actions {

// One player in full. Also the answer of the friend requests (the player with the new friend
// status) and of the decoration-ware purchases.
struct GetUserResult : DefaultResult {
    // "$type"-tagged; none when the answer names nobody.
    std::shared_ptr<const models::profiles::IUserProfileable> user;
};

// Throws engine::CodecError for a profile the "$type" table cannot read or that is no full player
// profile: such an answer is unreadable.
void from_json(const engine::Json& json, GetUserResult& result);

// "getUser" (GET): "userID".
class GetUser final : public AbstractUpdate<GetUserResult> {
public:
    using Result = GetUserResult;

    explicit GetUser(std::int32_t userID) : AbstractUpdate<GetUserResult>("getUser", HttpMethod::Get)
    {
        AddField("userID", userID);
    }
};

} // namespace vorlApp::core::actions
