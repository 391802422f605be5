#include "core/PlayPlatformAchievement.h"

namespace vorlApp::core {

void from_json(const engine::Json& json, PlayPlatformAchievement& achievement)
{
    engine::ReadInto(json, "id", achievement.id);
    engine::ReadInto(json, "percentCompleted", achievement.percentCompleted);
}

} // namespace vorlApp::core
