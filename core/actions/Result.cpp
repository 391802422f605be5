/*
 * Reads the members shared by all request results, which the derived results' readers call before
 * reading their own.
 */
#include "core/actions/Result.h"

#include "engine/codec/CodecError.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, Result& result)
{
    // An empty status counts as success, so a non-object must not pass with defaults.
    if (!json.is_object())
        throw engine::CodecError(std::string("\"result\" is a JSON ") + json.type_name() + ", not an object");
    engine::ReadInto(json, "status", result.status);
    engine::ReadInto(json, "msg", result.msg);
    engine::ReadInto(json, "isBlocked", result.isBlocked);
    engine::ReadInto(json, "needsUpdate", result.needsUpdate);
}

} // namespace vorlApp::core::actions
