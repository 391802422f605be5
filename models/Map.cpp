#include "models/Map.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Map& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "map");
}

} // namespace vorlApp::models
