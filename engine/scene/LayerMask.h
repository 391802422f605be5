#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name, and masks of them (bit n = layer n). Cameras draw and raycasts hit
// the layers of their masks. Layer 0 is "Default", 2 "IgnoreRaycast" (left out of raycasts unless
// asked for), 5 "UI"; the others are unnamed until the application names them. Main thread only.
class LayerMask {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int UI = 5;
    static constexpr std::uint32_t EVERYTHING = 0xFFFFFFFFu;
    static constexpr std::uint32_t NOTHING = 0;
    // What raycasts hit when no mask is given.
    static constexpr std::uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << IGNORE_RAYCAST);

    // Names a layer; an empty name unnames it. A layer outside [0, 31] throws std::out_of_range.
    static void SetLayerName(int layer, std::string name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one outside [0, 31].
    static std::string LayerToName(int layer);
    // The bit of a layer number taken modulo 32; none for a negative number, which is what
    // NameToLayer gives for a name no layer has.
    static constexpr std::uint32_t Bit(int layer) { return layer < 0 ? 0 : 1u << static_cast<unsigned>(layer % COUNT); }
    // The bits of the named layers; a name no layer has adds no bit.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static std::uint32_t GetMask(std::string_view name) { return GetMask({name}); }
    static bool Contains(std::uint32_t mask, int layer) { return layer >= 0 && layer < COUNT && (mask & (1u << layer)) != 0; }

    // Back to the three built-in names (tests).
    static void ResetNames();

private:
    static std::array<std::string, COUNT>& Names();
};

} // namespace engine
