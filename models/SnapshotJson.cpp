/*
 * Checks that a snapshot is a JSON object and reads its version as an int, giving -1 when there is
 * no usable one. A missing or null version passes silently, while a wrong type or range is logged.
 */
#include "models/SnapshotJson.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace vorlApp::models {

bool IsSnapshotObject(const nlohmann::ordered_json& json, std::string_view model)
{
    if (json.is_object())
        return true;
    engine::Log::Warning(fmt::format("{}: the snapshot is a JSON {}, not an object; ignored", model, json.type_name()));
    return false;
}

int ReadSnapshotVersion(const nlohmann::ordered_json& json, std::string_view model)
{
    if (!IsSnapshotObject(json, model))
        return -1;
    auto found = json.find("version");
    if (found == json.end() || found->is_null())
        return -1;
    // A floating-point value such as 3.0 is no integer here and ends at the warning below.
    if (found->is_number_integer()) {
        // Unsigned values above the signed range read as such, not as negative numbers.
        if (found->is_number_unsigned()) {
            auto value = found->get<std::uint64_t>();
            // 2147483647 is returned, while 2147483648 falls through to the warning and -1 instead
            // of wrapping to a negative version.
            if (value <= std::uint64_t(std::numeric_limits<std::int32_t>::max()))
                return int(value);
        } else {
            auto value = found->get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
                return int(value);
        }
    }
    engine::Log::Warning(fmt::format("{}: \"version\" is not a 32-bit integer; the snapshot is ignored", model));
    return -1;
}

} // namespace vorlApp::models
