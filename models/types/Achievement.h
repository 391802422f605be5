#pragma once

#include "engine/codec/Json.h"
#include "models/constants/Achievement.h"

namespace vorlApp::models::types {

// A reference to an achievement and the stage reached, as players, groups and the achievement
// push carry it.
class Achievement {
public:
    // Key into the catalogue's achievements.
    int acvID = 0;
    // 0 while no stage is reached.
    int stage = 0;

    // The catalogue's entry of acvID. Throws InvalidOperationException without a catalogue and
    // KeyNotFoundException when it has no such entry.
    constants::Achievement GetCon() const { return GetAcvCon(acvID); }
    static constants::Achievement GetAcvCon(int acvID);

    friend bool operator==(const Achievement&, const Achievement&) = default;
};

// The members, named once for the parsed and the text reading: each read leniently (a value that
// does not convert keeps the default).
template<class Read>
void VisitMembers(Achievement& achievement, Read& read)
{
    read.Value("acvID", achievement.acvID);
    read.Value("stage", achievement.stage);
}

void from_json(const engine::Json& json, Achievement& achievement);
void to_json(engine::Json& json, const Achievement& achievement);

} // namespace vorlApp::models::types
