#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// A battle the player may still revenge.
struct GetPossibleRevengesRevengeEntry {
    std::int32_t battleID = 0;
    // Until when the revenge is possible.
    engine::DateTime dtRevengeEnd{};
    std::string role;
    std::string result;
    bool isGroupWar = false;
    // "$type"-tagged.
    std::shared_ptr<const models::profiles::IProfile> opponent;
    std::int32_t revengeID = 0;
};

struct GetPossibleRevengesResult : DefaultResult {
    std::vector<GetPossibleRevengesRevengeEntry> battles;
};

// Throw engine::CodecError for an opponent the "$type" table cannot read.
void from_json(const engine::Json& json, GetPossibleRevengesRevengeEntry& entry);
void from_json(const engine::Json& json, GetPossibleRevengesResult& result);

// "getPossibleRevenges" (GET): the battles open to revenge.
class GetPossibleRevenges final : public AbstractUpdate<GetPossibleRevengesResult> {
public:
    using Result = GetPossibleRevengesResult;
    using RevengeEntry = GetPossibleRevengesRevengeEntry;

    GetPossibleRevenges();
};

} // namespace vorlApp::core::actions
