#pragma once

namespace engine {

// Smooth two-dimensional gradient noise in [0, 1]: 0.5 on every whole-number point, changing
// gently in between, the same for the same point in every run. Lamps flicker and figures sway
// with it.
float PerlinNoise(float x, float y);

} // namespace engine
