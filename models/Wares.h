#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace vorlApp::models {

// The trade-ware state of the town (answer member "wares"). The server gives it no version, so
// Wares counts its own: every decoded snapshot is newer than the last and always replaces it. So far
// the snapshot is kept as it arrived.
class Wares : public ChangeEventSource<Wares> {
public:
    // The JSON this snapshot arrived with.
    nlohmann::ordered_json raw;

    Models::Types type() const override { return Models::Types::wares; }

private:
    friend class Models;
    friend void from_json(const nlohmann::ordered_json& json, Wares& model);

    static inline std::int32_t _versionCounter = 0;
};

// Whatever "version" the JSON says, an object gets the class-wide counter plus one (the first
// gets 1); a value that is no object gives version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Wares& model);

} // namespace vorlApp::models
