#pragma once

namespace engine {

// The graphics quality level, 0 the lowest. The lowest level leaves point lights out (only the
// ambient and directional lights shade); the others draw everything.
class QualitySettings {
public:
    static constexpr int LEVEL_COUNT = 3;
    static constexpr int HIGHEST = LEVEL_COUNT - 1;

    static int QualityLevel() { return _level; }
    // Clamped to [0, HIGHEST].
    static void SetQualityLevel(int level) { _level = level < 0 ? 0 : level > HIGHEST ? HIGHEST : level; }
    static bool PointLights() { return _level > 0; }

private:
    static inline int _level = HIGHEST;
};

} // namespace engine
