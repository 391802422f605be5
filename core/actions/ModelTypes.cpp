#include "core/actions/ModelTypes.h"

#include "core/actions/TypeMappings.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, PendingTypedObject& object)
{
    object.typeName = engine::ReadOr(json, "$type", "");
    object.raw = json;
}

void RegisterModelTypes(TypeMappings& mappings)
{
    mappings.AddAll(models::profiles::ProfileBinder());
    for (const char* name : {"paymentProduct", "paymentProductCollection", "paymentProductWithBags"})
        mappings.Add<PendingTypedObject, PendingTypedObject>(name);
}

} // namespace vorlApp::core::actions
