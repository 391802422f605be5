#include "models/User.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, User& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "user");
}

} // namespace vorlApp::models
