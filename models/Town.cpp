#include "models/Town.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Town& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "town");
}

} // namespace vorlApp::models
