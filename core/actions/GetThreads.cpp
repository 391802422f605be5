/*
 * Reads one page of the thread list after the base fields and logs the values that had to be left
 * out.
 */
#include "core/actions/GetThreads.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetThreadsResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "threads", result.threads);
    LogLeftOutValues("getThreads", issues);
}

} // namespace vorlApp::core::actions
