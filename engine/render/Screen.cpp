/*
 * Stores the frame size; 0x600, for one, becomes 1x600.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height)
{
    _width = std::max(1, width);
    _height = std::max(1, height);
}

} // namespace engine
