#pragma once

#include "engine/codec/Json.h"

namespace vorlApp::models::types {

// A reference to an achievement and the stage reached, as players, groups and the achievement
// push carry it.
// FIXME: GetCon() and GetAcvCon(acvID), the catalogue entry of the id, come with the catalogue's
// achievement record.
class Achievement {
public:
    // Key into the catalogue's achievements.
    int acvID = 0;
    // 0 while no stage is reached.
    int stage = 0;

    friend bool operator==(const Achievement&, const Achievement&) = default;
};

void from_json(const engine::Json& json, Achievement& achievement);
void to_json(engine::Json& json, const Achievement& achievement);

} // namespace vorlApp::models::types
