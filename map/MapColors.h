#pragma once

#include "engine/render/Bitmap.h"

namespace vorlApp::map {

// The map's fixed colours of regions and sectors (red, green, blue, alpha bytes), shared with the
// intro, which colours single sectors with them. The alpha bytes are kept as the table has them
// (1 for all but the challenge region); the map draws every colour opaque (Region::SetColor).
struct MapColors {
    static constexpr engine::Color32 defaultRegion{73, 70, 66, 1};
    static constexpr engine::Color32 conqueredRegion{0, 112, 40, 1};
    static constexpr engine::Color32 groupWarRegion{1, 170, 152, 1};
    static constexpr engine::Color32 userRegion{0, 80, 28, 1};
    static constexpr engine::Color32 currentRegion{0, 187, 68, 1};
    static constexpr engine::Color32 outpostRegion{133, 112, 43, 1};
    static constexpr engine::Color32 conqueredOutpostRegion{211, 163, 3, 1};
    static constexpr engine::Color32 freeSector{157, 157, 157, 1};
    static constexpr engine::Color32 battledSector{52, 229, 126, 1};
    static constexpr engine::Color32 conqueredSector{36, 145, 210, 1};
    static constexpr engine::Color32 conqueredByMe{98, 211, 255, 1};
    static constexpr engine::Color32 conqueredByGroup{36, 145, 210, 1};
    static constexpr engine::Color32 conqueredByOpponent{195, 95, 95, 1};
    static constexpr engine::Color32 happeningDefault{73, 70, 66, 1};
    static constexpr engine::Color32 happeningWarmup{0, 112, 40, 1};
    static constexpr engine::Color32 happeningActive{0, 187, 68, 1};
    static constexpr engine::Color32 happeningCooldown{0, 80, 28, 1};
    static constexpr engine::Color32 challengeRegion{195, 95, 95, 255};
};

} // namespace vorlApp::map
