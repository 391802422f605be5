#pragma once

namespace vorlApp::core::actions {

class TypeMappings;

// Adds the model classes of the "$type" table: the profile family ("user", "userProfile", "group",
// "npc", "admin") and the payment products ("paymentProduct", "paymentProductCollection",
// "paymentProductWithBags").
void RegisterModelTypes(TypeMappings& mappings);

} // namespace vorlApp::core::actions
