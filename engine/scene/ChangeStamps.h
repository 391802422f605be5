#pragma once

#include <cstdint>

namespace engine {

// A clock of changes to the scene, for what is computed from it every frame and may be kept while
// nothing it reads changed (the layout of a canvas, the HUD's controls, a label over the town).
// Each change takes the next stamp; a kept result remembers the stamp it was computed at and is
// computed again once anything it reads carries a later one. Transforms stamp changes of their
// placement (Transform::ChangedAt); here is the stamp of the last change of the scene's structure:
// an object made, destroyed, moved, reordered, activated or deactivated, a component added,
// removed, enabled or disabled. Main thread only, as the scene.
class ChangeStamps {
public:
    static std::uint64_t Now() { return _now; }
    static std::uint64_t Next() { return ++_now; }
    static std::uint64_t StructureChangedAt() { return _structure; }
    static void StructureChanged() { _structure = Next(); }

private:
    // Stamps start above 0, so that 0 can stand for "never computed".
    static inline std::uint64_t _now = 1;
    static inline std::uint64_t _structure = 1;
};

} // namespace engine
