#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/messaging/Thread.h"

namespace vorlApp::core::actions {

struct GetThreadsResult : DefaultResult {
    // One page of the thread list, from the requested offset.
    std::vector<models::messaging::Thread> threads;
};

// Throws engine::CodecError for a thread whose profiles cannot be read.
void from_json(const engine::Json& json, GetThreadsResult& result);

// "getThreads" (GET): "readAs" ("user" or "group"), "showIgnored" (the ignored threads instead of
// the active ones), "offset" (the number of threads the caller already holds; 0 for the first
// page).
class GetThreads final : public AbstractUpdate<GetThreadsResult> {
public:
    using Result = GetThreadsResult;

    GetThreads(const std::string& readAs, bool showIgnored, std::int32_t offset)
        : AbstractUpdate<GetThreadsResult>("getThreads", HttpMethod::Get)
    {
        AddField("readAs", std::string_view(readAs));
        AddField("showIgnored", showIgnored);
        AddField("offset", offset);
    }
};

} // namespace vorlApp::core::actions
