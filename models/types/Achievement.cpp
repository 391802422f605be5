#include "models/types/Achievement.h"

namespace vorlApp::models::types {

void from_json(const engine::Json& json, Achievement& achievement)
{
    engine::ReadInto(json, "acvID", achievement.acvID);
    engine::ReadInto(json, "stage", achievement.stage);
}

void to_json(engine::Json& json, const Achievement& achievement)
{
    json = engine::Json{{"acvID", achievement.acvID}, {"stage", achievement.stage}};
}

} // namespace vorlApp::models::types
