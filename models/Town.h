#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

namespace vorlApp::models {

// The player's town: buildings, jobs, units and stocks (answer member "town"). So far the snapshot is kept as it arrived.
class Town : public ChangeEventSource<Town> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::town; }
};

// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Town& model);

} // namespace vorlApp::models
