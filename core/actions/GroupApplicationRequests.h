#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The requests around applications to a group: the player applies or withdraws, the group accepts
// or rejects an applicant, and the group's page marks the applications seen.

// "addApplication": "groupID", "message" (the application text, trimmed by the caller).
class AddApplication final : public AbstractUpdate<DefaultResult> {
public:
    AddApplication(std::int32_t groupID, const std::string& message) : AbstractUpdate<DefaultResult>("addApplication")
    {
        AddField("groupID", groupID);
        AddField("message", std::string_view(message));
    }
};

// "cancelApplication": "groupID".
class CancelApplication final : public AbstractUpdate<DefaultResult> {
public:
    explicit CancelApplication(std::int32_t groupID) : AbstractUpdate<DefaultResult>("cancelApplication")
    {
        AddField("groupID", groupID);
    }
};

// "addMember": "userID" of the applicant to accept.
class AddMember final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddMember(std::int32_t userID) : AbstractUpdate<DefaultResult>("addMember") { AddField("userID", userID); }
};

// "rejectApplication": "userID" of the applicant.
class RejectApplication final : public AbstractUpdate<DefaultResult> {
public:
    explicit RejectApplication(std::int32_t userID) : AbstractUpdate<DefaultResult>("rejectApplication")
    {
        AddField("userID", userID);
    }
};

// "markApplicationsRead", no fields: the group model comes back with no unread applications.
class MarkApplicationsRead final : public AbstractUpdate<DefaultResult> {
public:
    MarkApplicationsRead() : AbstractUpdate<DefaultResult>("markApplicationsRead") {}
};

} // namespace vorlApp::core::actions
