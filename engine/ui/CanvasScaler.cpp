/*
 * Turns a screen size into one scale factor, either fixed or from the ratios of the screen to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    // The lower bound of 1 keeps ScaleFactorFor from dividing by zero.
    _referenceResolution = {std::max(1.0f, resolution.x), std::max(1.0f, resolution.y)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    _match = Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const
{
    if (_scaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    const float width = static_cast<float>(std::max(1, screenWidth)) / _referenceResolution.x;
    const float height = static_cast<float>(std::max(1, screenHeight)) / _referenceResolution.y;
    switch (_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(width, height);
    case ScreenMatchMode::Shrink:
        return std::max(width, height);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // 1280x1440 against 1280x720 at match 0.5: ratios 1 and 2, logarithms 0 and 1, so 2^0.5, about
    // 1.41.
    return std::exp2(Mathf::LerpUnclamped(std::log2(width), std::log2(height), _match));
}

} // namespace engine
