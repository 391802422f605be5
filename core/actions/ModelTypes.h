#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

class TypeMappings;

// Adds the model classes of the "$type" table: the profiles ("user", "userProfile", "group", "npc",
// "admin") of the profile family.
// FIXME: the payment products ("paymentProduct", "paymentProductCollection",
// "paymentProductWithBags") stand as PendingTypedObject until the payment models register their
// own (RegisterPaymentProductTypes); then that call replaces them here and the placeholder goes.
struct PendingTypedObject {
    virtual ~PendingTypedObject() = default;
    std::string typeName;
    engine::Json raw;
};

void from_json(const engine::Json& json, PendingTypedObject& object);

void RegisterModelTypes(TypeMappings& mappings);

} // namespace vorlApp::core::actions
