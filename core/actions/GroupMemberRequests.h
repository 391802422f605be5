#pragma once

#include <cstdint>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The member page's requests: a member's rank, leaving, dismissing.

// "changeMemberRank": "userID", "newRank" (the group rank number: 1 boss, 2 vice, other members).
class ChangeMemberRank final : public AbstractUpdate<DefaultResult> {
public:
    ChangeMemberRank(std::int32_t userID, std::int32_t newRank) : AbstractUpdate<DefaultResult>("changeMemberRank")
    {
        AddField("userID", userID);
        AddField("newRank", newRank);
    }
};

// "leaveGroup", no fields: the player leaves the group.
class LeaveGroup final : public AbstractUpdate<DefaultResult> {
public:
    LeaveGroup() : AbstractUpdate<DefaultResult>("leaveGroup") {}
};

// "removeMember": "userID" of the member to dismiss.
class RemoveMember final : public AbstractUpdate<DefaultResult> {
public:
    explicit RemoveMember(std::int32_t userID) : AbstractUpdate<DefaultResult>("removeMember")
    {
        AddField("userID", userID);
    }
};

} // namespace vorlApp::core::actions
