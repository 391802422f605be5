#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::core {

// One achievement's progress as the server hands it on to Play Games (in the answers of the Play
// Games requests); reached as PlayPlatformHelper::PlayPlatformAchievement.
struct PlayPlatformAchievement {
    // The Play Games achievement id.
    std::string id;
    // Progress in percent.
    double percentCompleted = 0;
};

// Lenient: missing, null or mistyped members keep their defaults.
void from_json(const engine::Json& json, PlayPlatformAchievement& achievement);

} // namespace vorlApp::core
