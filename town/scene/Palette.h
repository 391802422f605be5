/*
 * Turns 0-255 channel values into the engine's 0-1 colours at compile time and names the shared
 * ones, so that the meshes and materials of the scenes draw on one set. The constants are inline,
 * so including them in several source files still gives one definition.
 */
#pragma once

#include "engine/scene/Color.h"

namespace vorlApp::town::art {

// A colour from its 0-255 channels.
constexpr engine::Color Rgb(int r, int g, int b, int a = 255)
{
    // Nothing is clamped, so the channels must lie within 0 to 255. GRASS, for example, becomes
    // about 0.463, 0.659, 0.322 with alpha 1.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// The colours the town scenes share.
namespace palette {
inline constexpr engine::Color GRASS = Rgb(118, 168, 82);
inline constexpr engine::Color GRASS_DARK = Rgb(92, 142, 66);
inline constexpr engine::Color FIELD = Rgb(176, 170, 96);
inline constexpr engine::Color ROAD = Rgb(120, 116, 110);
inline constexpr engine::Color PAVEMENT = Rgb(196, 184, 160);
inline constexpr engine::Color PLAZA = Rgb(214, 200, 170);
inline constexpr engine::Color SAND = Rgb(204, 180, 130);
inline constexpr engine::Color DIRT = Rgb(150, 120, 84);
inline constexpr engine::Color WATER = Rgb(70, 130, 190);
inline constexpr engine::Color STONE = Rgb(160, 156, 148);
inline constexpr engine::Color STONE_DARK = Rgb(112, 108, 102);
inline constexpr engine::Color WOOD = Rgb(138, 100, 58);
inline constexpr engine::Color WOOD_DARK = Rgb(92, 68, 36);
inline constexpr engine::Color WINDOW = Rgb(52, 70, 92);
inline constexpr engine::Color WINDOW_LIT = Rgb(250, 220, 120);
inline constexpr engine::Color DOOR = Rgb(88, 58, 34);
inline constexpr engine::Color GOLD = Rgb(242, 194, 48);
inline constexpr engine::Color SKIN = Rgb(232, 190, 150);
inline constexpr engine::Color LEAVES = Rgb(70, 130, 60);
inline constexpr engine::Color LEAVES_DARK = Rgb(46, 100, 48);
inline constexpr engine::Color TRUNK = Rgb(110, 78, 46);
// Also the legs of the figures and the eyes of the ghost, not just tyres.
inline constexpr engine::Color TYRE = Rgb(40, 40, 44);
inline constexpr engine::Color SKY = Rgb(150, 196, 232);
inline constexpr engine::Color NIGHT_SKY = Rgb(40, 36, 64);
// Slightly below full white: 245 of 255 is about 0.96.
inline constexpr engine::Color WHITE = Rgb(245, 245, 240);
} // namespace palette

} // namespace vorlApp::town::art
