#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips what is drawn below it to its rectangle (the screen rectangle that holds its corners), and
// pointers outside that rectangle do not reach the graphics below it.
class RectMask2D : public Component {};

} // namespace engine
