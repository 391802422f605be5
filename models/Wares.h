#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"
#include "models/ChangeEventSource.h"

namespace engine {
class JsonIssues;
}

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
    friend bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares& model);

    // The end of a reading: its one warning, and the next version of the count.
    static void Counted(const engine::JsonIssues& issues, Wares& model);

    static inline std::int32_t _versionCounter = 0;
};

void from_json(const engine::Json& json, Wares::BuildingWares& wares);
void from_json(const engine::Json& json, Wares::DecorationWares& wares);
// Whatever "version" the JSON says, an object gets the class-wide counter plus one (the first
// gets 1); a value that is no object gives version -1, which the hub ignores.
void from_json(const engine::Json& json, Wares& model);

// The same straight from the text (engine/codec/JsonReaderFromTokens.h): the same model, log lines
// and count; false only at a fault of the text.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares::BuildingWares& wares);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares::DecorationWares& wares);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares& model);

// Every member the snapshot reads, "version" included: the written form that tells two readings
// apart.
void to_json(engine::Json& json, const Wares::BuildingWares& wares);
void to_json(engine::Json& json, const Wares::DecorationWares& wares);
void to_json(engine::Json& json, const Wares& model);

} // namespace vorlApp::models
