#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/codec/CodecError.h"
#include "engine/platform/Time.h"

namespace engine {

// Reads an ISO 8601 date-time as a UTC instant: "2024-03-01T12:00:00Z", "...+02:00", "...-0130",
// fractions of a second ("12:00:00.1234567", cut to microseconds), and no zone at all (read as
// UTC). A date alone ("2024-03-01") is midnight UTC. Years 0001 to 9999. Nothing for any other
// text.
std::optional<DateTime> ParseIso8601(std::string_view text);

// "yyyy-MM-ddTHH:mm:ss.fffZ"; three more digits when the instant has microseconds.
std::string FormatIso8601(DateTime instant);

} // namespace engine

// Date-times travel in JSON as ISO 8601 texts. Reading anything else throws engine::CodecError,
// which the lenient readers of engine/codec/Json.h treat as "does not convert".
template<>
struct nlohmann::adl_serializer<engine::DateTime> {
    template<class J>
    static void to_json(J& json, const engine::DateTime& instant)
    {
        json = engine::FormatIso8601(instant);
    }
    template<class J>
    static void from_json(const J& json, engine::DateTime& instant)
    {
        const auto* text = json.template get_ptr<const typename J::string_t*>();
        std::optional<engine::DateTime> parsed;
        if (text)
            parsed = engine::ParseIso8601(*text);
        if (!parsed)
            throw engine::CodecError("a date-time must be an ISO 8601 text");
        instant = *parsed;
    }
};
