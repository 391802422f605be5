/*
 * Registers one placeholder class under eight type names, keeping each object's JSON unread.
 */
#include "core/actions/PendingModelTypes.h"

#include "core/actions/TypeMappings.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, PendingTypedObject& object)
{
    // A missing "$type" leaves the name empty; the raw JSON is kept either way.
    object.typeName = engine::ReadOr(json, "$type", "");
    object.raw = json;
}

void RegisterPendingModelTypes(TypeMappings& mappings)
{
    for (const char* name : {"user", "userProfile", "group", "npc", "admin", "paymentProduct",
             "paymentProductCollection", "paymentProductWithBags"})
        mappings.Add<PendingTypedObject, PendingTypedObject>(name);
}

} // namespace vorlApp::core::actions
