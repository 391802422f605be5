#pragma once

#include "core/actions/Result.h"

namespace vorlApp::core::actions {

// The result of the requests whose answer carries nothing beyond the common members.
struct DefaultResult : Result {};

inline void from_json(const engine::Json& json, DefaultResult& result)
{
    from_json(json, static_cast<Result&>(result));
}

} // namespace vorlApp::core::actions
