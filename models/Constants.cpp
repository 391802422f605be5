#include "models/Constants.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Constants& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "con");
}

} // namespace vorlApp::models
