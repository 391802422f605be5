#pragma once

#include <cstdint>
#include <type_traits>

namespace scene::ui {

// Which HUDs a view state wants; several bits may be set.
enum class HUDView : std::int32_t {
    NONE = 0,
    MAIN = 1,
    PLAY = 2,
    START = 4,
    DEFENSE = 8,
    MAP = 16,
    EXIT_TOWN = 32,
    INTRO = 64,
};

// Which parts of the main HUD are shown; the intro reveals them one by one.
enum class HUDPart : std::int32_t {
    NONE = 0,
    TOP_LEFT = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 4,
    BOTTOM_LEFT = 8,
    BOTTOM_RIGHT = 16,
    BUILDING_MENU = 32,
    GW_COUNTDOWN = 64,
    GW_STANDINGS = 128,
};

template<class Mask>
concept HudMask = std::is_same_v<Mask, HUDView> || std::is_same_v<Mask, HUDPart>;

template<HudMask Mask>
constexpr Mask operator|(Mask a, Mask b)
{
    return Mask(std::int32_t(a) | std::int32_t(b));
}

template<HudMask Mask>
constexpr Mask operator&(Mask a, Mask b)
{
    return Mask(std::int32_t(a) & std::int32_t(b));
}

template<HudMask Mask>
constexpr Mask operator~(Mask a)
{
    return Mask(~std::int32_t(a));
}

template<HudMask Mask>
constexpr bool HasAny(Mask mask, Mask bits)
{
    return (mask & bits) != Mask::NONE;
}

} // namespace scene::ui
