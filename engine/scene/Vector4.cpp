/*
 * Blends all four components linearly, with t clamped to [0, 1].
 */
#include "engine/scene/Vector4.h"

#include "engine/scene/Mathf.h"

namespace engine {

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

} // namespace engine
