#pragma once

#include <cstdint>
#include <string>

namespace vorlApp::core::actions {

// Constructor checks of request arguments against the rules catalogue the hub holds at the moment
// of construction. Callers take these values from the same catalogue, so a failure marks a fault
// of the caller. Without a catalogue no value can be valid: the check fails with the same argument
// error as for an unknown key.

// The `type` of the building entry found under `type`; else ArgumentException "type = " + type.
std::string RequireBuilding(const std::string& type);
// ArgumentException "id = " + id unless the id is a town decoration.
void RequireTownDecoration(std::int32_t id);
// ArgumentException "type = " + type unless the type is a booster item.
void RequireBoosterItem(const std::string& type);

} // namespace vorlApp::core::actions
