#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"

namespace vorlApp::models {

// The state that is the same for every player (answer member "all"): trade prices, the next group
// war and the current happening (a timed contest).
class All : public ChangeEventSource<All> {
public:
    struct Happening {
        std::int32_t id = 0;
        // The kind of contest.
        std::string type;
        // "warmup", "active" or "cooldown"; any other status is none of the three.
        std::string status;
        // End of the current status.
        engine::DateTime dtEnd{};

        bool IsWarmup() const { return status == "warmup"; }
        bool IsActive() const { return status == "active"; }
        bool IsCooldown() const { return status == "cooldown"; }
    };

    // Current price by trade ware.
    engine::OrderedMap<std::string, double> tradePrices;
    // Start of the next group war.
    std::optional<engine::DateTime> nextGroupWar;
    // None while no happening is announced.
    std::optional<Happening> happening;

    Models::Types type() const override { return Models::Types::all; }
};

void from_json(const engine::Json& json, All::Happening& happening);
// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores. Values that do not read are left out with one
// warning.
void from_json(const engine::Json& json, All& model);

// The same straight from the text (engine/codec/JsonReaderFromTokens.h): the same model and log
// lines; false only at a fault of the text.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, All::Happening& happening);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, All& model);

// Every member the snapshot reads, "version" included: the written form that tells two readings
// apart.
void to_json(engine::Json& json, const All::Happening& happening);
void to_json(engine::Json& json, const All& model);

} // namespace vorlApp::models
