#include "engine/codec/Json.h"

#include <fmt/format.h>

namespace engine {

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeJsonError(const nlohmann::json::exception& error)
{
    const char* kind = "error";
    if (dynamic_cast<const nlohmann::json::parse_error*>(&error))
        kind = "parse_error";
    else if (dynamic_cast<const nlohmann::json::type_error*>(&error))
        kind = "type_error";
    else if (dynamic_cast<const nlohmann::json::out_of_range*>(&error))
        kind = "out_of_range";
    else if (dynamic_cast<const nlohmann::json::invalid_iterator*>(&error))
        kind = "invalid_iterator";
    else if (dynamic_cast<const nlohmann::json::other_error*>(&error))
        kind = "other_error";
    if (auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return fmt::format("json {}.{} at byte {}", kind, error.id, parse->byte);
    return fmt::format("json {}.{}", kind, error.id);
}

Expected<Json> ParseJson(std::string_view text)
{
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Unexpected(DescribeJsonError(e));
    }
}

} // namespace engine
