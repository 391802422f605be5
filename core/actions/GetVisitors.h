#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/platform/Time.h"
#include "models/profiles/IUserProfileable.h"

namespace vorlApp::core::actions {

// One visit of a decoration.
struct GetVisitorsVisitorEntry {
    engine::DateTime dt{};
    // "$type"-tagged; who visited.
    std::shared_ptr<const models::profiles::IUserProfileable> visitor;
};

struct GetVisitorsResult : DefaultResult {
    std::vector<GetVisitorsVisitorEntry> visitors;
};

// Throw engine::CodecError for a visitor the "$type" table cannot read or that is no full player
// profile: such an answer is unreadable.
void from_json(const engine::Json& json, GetVisitorsVisitorEntry& entry);
void from_json(const engine::Json& json, GetVisitorsResult& result);

// "getVisitors" (GET): "decorationID"; who visited that decoration.
class GetVisitors final : public AbstractUpdate<GetVisitorsResult> {
public:
    using Result = GetVisitorsResult;
    using VisitorEntry = GetVisitorsVisitorEntry;

    explicit GetVisitors(std::int32_t decorationID);
};

} // namespace vorlApp::core::actions
