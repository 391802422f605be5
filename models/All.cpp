#include "models/All.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, All& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "all");
}

} // namespace vorlApp::models
