#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/ChangeEventSource.h"

namespace vorlApp::models {

// The wares waiting to be collected at the town's buildings and decorations (answer member
// "wares"). The server gives it no version, so Wares counts its own: every decoded snapshot is
// newer than the last and always replaces it.
class Wares : public ChangeEventSource<Wares> {
public:
    struct BuildingWares {
        // Waiting to be collected, and the most that can wait there.
        std::int32_t wares = 0;
        std::int32_t maxWares = 0;
    };
    struct DecorationWares {
        std::int32_t wares = 0;
        std::int32_t maxWares = 0;
    };

    // By building type.
    engine::OrderedMap<std::string, BuildingWares> buildings;
    // By the position of the town decoration.
    engine::OrderedMap<std::int32_t, DecorationWares> decorations;

    Models::Types type() const override { return Models::Types::wares; }

private:
    friend class Models;
    friend void from_json(const engine::Json& json, Wares& model);

    static inline std::int32_t _versionCounter = 0;
};

void from_json(const engine::Json& json, Wares::BuildingWares& wares);
void from_json(const engine::Json& json, Wares::DecorationWares& wares);
// Whatever "version" the JSON says, an object gets the class-wide counter plus one (the first
// gets 1); a value that is no object gives version -1, which the hub ignores.
void from_json(const engine::Json& json, Wares& model);

} // namespace vorlApp::models
