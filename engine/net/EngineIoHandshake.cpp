/*
 * Turns the text of an Engine.IO open packet into a session id and two heartbeat times, giving
 * nothing once a field fails its check.
 */
#include "engine/net/EngineIoHandshake.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A server announcing more than this is broken; waiting that long would hide a dead link.
constexpr std::int64_t MAX_HEARTBEAT_MS = 24 * 60 * 60 * 1000;

std::optional<TimeSpan> Milliseconds(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    // An unsigned number above the int64 range turns negative here, so the lower bound refuses it.
    auto ms = it->get<std::int64_t>();
    if (ms <= 0 || ms > MAX_HEARTBEAT_MS)
        return std::nullopt;
    return std::chrono::milliseconds(ms);
}

} // namespace

std::optional<EngineIoHandshake> EngineIoHandshake::Parse(std::string_view json)
{
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next check.
    auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    auto sid = object.find("sid");
    if (sid == object.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
        return std::nullopt;
    auto interval = Milliseconds(object, "pingInterval");
    auto timeout = Milliseconds(object, "pingTimeout");
    if (!interval || !timeout)
        return std::nullopt;
    return EngineIoHandshake{sid->get<std::string>(), *interval, *timeout};
}

} // namespace engine
