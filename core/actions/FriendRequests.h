#pragma once

#include "core/actions/AbstractUpdate.h"
#include "core/actions/GetUser.h"
#include "models/profiles/IUserProfile.h"

namespace vorlApp::core::actions {

// "addFriend": "userID" of the given player; answered with that player's profile.
class AddFriend final : public AbstractUpdate<GetUserResult> {
public:
    explicit AddFriend(const models::profiles::IUserProfile& user) : AbstractUpdate<GetUserResult>("addFriend")
    {
        AddField("userID", user.userID());
    }
};

// "removeFriend": "userID" of the given player; answered with that player's profile.
class RemoveFriend final : public AbstractUpdate<GetUserResult> {
public:
    explicit RemoveFriend(const models::profiles::IUserProfile& user) : AbstractUpdate<GetUserResult>("removeFriend")
    {
        AddField("userID", user.userID());
    }
};

} // namespace vorlApp::core::actions
