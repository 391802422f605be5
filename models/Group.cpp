#include "models/Group.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Group& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "group");
}

} // namespace vorlApp::models
