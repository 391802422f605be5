#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

struct CheckNameExistsResult : DefaultResult {
    // The name is taken.
    bool nameExists = false;
    // The server's own flags; the name-choice page passes them on.
    bool credentialsExist = false;
    bool uniquePrefix = false;
};

void from_json(const engine::Json& json, CheckNameExistsResult& result);

// "checkNameExists" (GET): "name", the name as it is being typed.
class CheckNameExists final : public AbstractUpdate<CheckNameExistsResult> {
public:
    using CheckNameExistsResult = actions::CheckNameExistsResult;

    explicit CheckNameExists(const std::string& username);
};

} // namespace vorlApp::core::actions
