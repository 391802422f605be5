/*
 * Reads a thread's answer: the base fields first, then the posts under "thread".
 */
#include "core/actions/GetThread.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetThreadResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "thread", result.thread);
}

} // namespace vorlApp::core::actions
