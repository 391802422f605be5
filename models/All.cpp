#include "models/All.h"

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const engine::Json& json, All::Happening& happening)
{
    engine::ReadMember(json, "id", happening.id);
    engine::ReadMember(json, "type", happening.type);
    engine::ReadMember(json, "status", happening.status);
    engine::ReadMember(json, "dtEnd", happening.dtEnd);
}

void from_json(const engine::Json& json, All& model)
{
    model.version = ReadSnapshotVersion(json, "all");
    if (!json.is_object())
        return;
    engine::JsonIssues issues;
    engine::ReadMember(json, "tradePrices", model.tradePrices);
    engine::ReadMember(json, "nextGroupWar", model.nextGroupWar);
    engine::ReadMember(json, "happening", model.happening);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("all: {} values that do not read were left out", issues.Count()));
}

} // namespace vorlApp::models
