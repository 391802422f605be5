#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

namespace vorlApp::models {

// The server's rules catalogue (answer member "con"). So far the snapshot is kept as it arrived.
class Constants : public ChangeEventSource<Constants> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::con; }
};

// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Constants& model);

} // namespace vorlApp::models
