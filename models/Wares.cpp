#include "models/Wares.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Wares& model)
{
    model.raw = json;
    model.version = IsSnapshotObject(json, "wares") ? ++Wares::_versionCounter : -1;
}

} // namespace vorlApp::models
