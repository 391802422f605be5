#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

namespace vorlApp::models {

// The global state shared by all players (answer member "all"). So far the snapshot is kept as it arrived.
class All : public ChangeEventSource<All> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::all; }
};

// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, All& model);

} // namespace vorlApp::models
