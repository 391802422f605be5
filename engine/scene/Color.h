/*
 * A plain value of four floats with constexpr arithmetic. The operators and LerpUnclamped do not
 * clamp, so sums and products may leave the 0 to 1 range, and code that needs it must clamp, as
 * WorldGeometry does after shading.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA in [0, 1] per channel.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color YELLOW;
    static const Color GRAY;

    static Color Lerp(Color from, Color to, float t);
    // A t outside 0 to 1 extrapolates: from 0 to 1 at t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; anything else gives no colour.
    static std::optional<Color> ParseHtmlString(std::string_view text);

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares the floats exactly, so colours that differ by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1};

} // namespace engine
