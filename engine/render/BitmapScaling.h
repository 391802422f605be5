#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

// A copy of source at another size, each pixel the area-weighted average of the source pixels it
// covers (alpha-weighted, so that clear pixels lend no colour to the edges): sharp enough when
// enlarging a little, and smooth when shrinking a large glyph to icon size.
std::shared_ptr<Bitmap> ScaleBitmap(const Bitmap& source, int width, int height);

// Draws source scaled into the rectangle (x, y, width, height) of target, blended over what is
// there; each pixel's alpha is multiplied by opacity.
void DrawScaled(Bitmap& target, const Bitmap& source, int x, int y, int width, int height, float opacity = 1);

} // namespace engine
