#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

class TypeMappings;

// FIXME: stands in for the profile classes ("user", "userProfile", "group", "npc", "admin") and
// the payment products ("paymentProduct", "paymentProductCollection", "paymentProductWithBags")
// until the model folders register their own (RegisterProfileTypes, RegisterPaymentProductTypes);
// then this function's body becomes those two calls (TypeMappings::AddAll over their binders) and
// the placeholder goes.
struct PendingTypedObject {
    virtual ~PendingTypedObject() = default;
    std::string typeName;
    engine::Json raw;
};

void from_json(const engine::Json& json, PendingTypedObject& object);

void RegisterPendingModelTypes(TypeMappings& mappings);

} // namespace vorlApp::core::actions
