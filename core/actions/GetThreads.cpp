#include "core/actions/GetThreads.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetThreadsResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "threads", result.threads);
}

} // namespace vorlApp::core::actions
