#include "models/Payment.h"

#include "models/SnapshotJson.h"

namespace vorlApp::models {

void from_json(const nlohmann::ordered_json& json, Payment& model)
{
    model.raw = json;
    model.version = ReadSnapshotVersion(json, "payment");
}

} // namespace vorlApp::models
