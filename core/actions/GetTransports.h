#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::actions {

// One entry of a trade ware's transport log.
struct GetTransportsTransportEntry {
    // What happened: "arrival", "unload", "return", "block", "unblock", "robbery", "patrol",
    // "razzia", or another text of the server's.
    std::string result;
    std::int32_t amount = 0;
    engine::DateTime dt{};
};

struct GetTransportsResult : DefaultResult {
    // In the server's order; empty when the answer has none.
    std::vector<GetTransportsTransportEntry> transports;
};

void from_json(const engine::Json& json, GetTransportsTransportEntry& entry);
void from_json(const engine::Json& json, GetTransportsResult& result);

// "getTransports" (GET): "wareType"; the transport log of that ware. May be answered from the
// response cache; "markTransportsRead" is a request of its own.
class GetTransports final : public AbstractUpdate<GetTransportsResult> {
public:
    using Result = GetTransportsResult;
    using TransportEntry = GetTransportsTransportEntry;

    explicit GetTransports(const std::string& wareType);
};

} // namespace vorlApp::core::actions
