#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

namespace vorlApp::models {

// What the shop sells and at which price (member "payment"). It arrives only with the models push,
// never in an answer. So far the snapshot is kept as it arrived.
class Payment : public ChangeEventSource<Payment> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::payment; }
};

// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Payment& model);

} // namespace vorlApp::models
