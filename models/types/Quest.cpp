#include "models/types/Quest.h"

namespace vorlApp::models::types {

void from_json(const engine::Json& json, Quest& quest)
{
    engine::ReadInto(json, "questID", quest.questID);
}

} // namespace vorlApp::models::types
