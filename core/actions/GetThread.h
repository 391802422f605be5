#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/messaging/Post.h"

namespace vorlApp::core::actions {

struct GetThreadResult : DefaultResult {
    // The posts of the thread, in the order shown.
    std::vector<models::messaging::Post> thread;
};

// Throws engine::CodecError for a post whose writer cannot be read.
void from_json(const engine::Json& json, GetThreadResult& result);

// "getThread" (GET): "threadID", "readAs" ("user" or "group").
class GetThread final : public AbstractUpdate<GetThreadResult> {
public:
    using Result = GetThreadResult;

    GetThread(std::int32_t threadID, const std::string& readAs)
        : AbstractUpdate<GetThreadResult>("getThread", HttpMethod::Get)
    {
        AddField("threadID", threadID);
        AddField("readAs", std::string_view(readAs));
    }
};

} // namespace vorlApp::core::actions
