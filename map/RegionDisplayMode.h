#pragma once

namespace vorlApp::map {

// How a numbered region is coloured: conquered, conquered outpost, locked outpost, the region
// being liberated, or the default (GROUP and OPPONENT look like the default).
enum class RegionDisplayMode : int {
    DEFAULT = 0,
    CONQUERED = 1,
    CONQUERED_OUTPOST = 2,
    OUTPOST = 3,
    CURRENT = 4,
    GROUP = 5,
    OPPONENT = 6,
};

} // namespace vorlApp::map
