/*
 * Divides each channel by 255 without clamping, so 40 becomes about 0.157; constexpr lets class
 * constants use it.
 */
#pragma once

#include "engine/scene/Color.h"

namespace vorlApp::store {

// A colour of 0-255 channels.
constexpr engine::Color Rgba(int r, int g, int b, int a = 255)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

} // namespace vorlApp::store
