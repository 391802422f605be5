#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace vorlApp::models {

// Reading the parts every model snapshot shares. Bad server input is logged with the model's
// answer member name ("user", "town", ...) and never the snapshot's content.

// False, with a warning, when the snapshot is not a JSON object.
bool IsSnapshotObject(const nlohmann::ordered_json& json, std::string_view model);

// The snapshot's "version"; -1 when it is not an object, when "version" is missing or null, or
// (with a warning) when it is not a 32-bit integer: a snapshot that cannot be trusted is not
// taken by the hub.
int ReadSnapshotVersion(const nlohmann::ordered_json& json, std::string_view model);

} // namespace vorlApp::models
