#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

namespace vorlApp::models {

// The player's own group (clan) (answer member "group"). So far the snapshot is kept as it arrived.
class Group : public ChangeEventSource<Group> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::group; }
};

// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Group& model);

} // namespace vorlApp::models
