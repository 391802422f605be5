/*
 * Blends two corners linearly in position, colour and texture coordinates; t = 0 gives a and t = 1
 * gives b.
 */
#include "engine/render/ClipPolygon.h"

namespace engine {

ClipVertex ClipVertex::Lerp(const ClipVertex& a, const ClipVertex& b, float t)
{
    return {Vector3::LerpUnclamped(a.position, b.position, t), Color::LerpUnclamped(a.color, b.color, t),
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

} // namespace engine
