#include "models/Wares.h"

#include <limits>

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const engine::Json& json, Wares::BuildingWares& wares)
{
    engine::ReadMember(json, "wares", wares.wares);
    engine::ReadMember(json, "maxWares", wares.maxWares);
}

void from_json(const engine::Json& json, Wares::DecorationWares& wares)
{
    engine::ReadMember(json, "wares", wares.wares);
    engine::ReadMember(json, "maxWares", wares.maxWares);
}

void from_json(const engine::Json& json, Wares& model)
{
    if (!IsSnapshotObject(json, "wares")) {
        model.version = -1;
        return;
    }
    engine::JsonIssues issues;
    engine::ReadMember(json, "buildings", model.buildings);
    engine::ReadMember(json, "decorations", model.decorations);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("wares: {} values that do not read were left out", issues.Count()));
    // At the int32 limit the counter stays: an equal version still replaces.
    if (Wares::_versionCounter < std::numeric_limits<std::int32_t>::max())
        ++Wares::_versionCounter;
    model.version = Wares::_versionCounter;
}

} // namespace vorlApp::models
