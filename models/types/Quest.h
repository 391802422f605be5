#pragma once

#include "engine/codec/Json.h"

namespace vorlApp::models::types {

// A reference to a quest of the catalogue.
// FIXME: GetCon(), the catalogue entry of the id, comes with the catalogue's quest record.
class Quest {
public:
    // Key into the catalogue's quests.
    int questID = 0;
};

void from_json(const engine::Json& json, Quest& quest);

} // namespace vorlApp::models::types
