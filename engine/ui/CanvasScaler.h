#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {

// How a root canvas's units map to screen pixels. ScaleWithScreenSize lays the UI out for a
// reference resolution (1280x720 in landscape) and scales it to the screen, matching the width,
// the height or a blend of the two (on a logarithmic scale, so that 0.5 treats a twice-as-wide
// and a half-as-high screen alike); ConstantPixelSize uses a fixed scale factor.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Sizes below 1 become 1.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    // 0 matches the width, 1 the height; clamped to [0, 1].
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPixelSize only; values of 0 or below count as 1.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    // Pixels of a sprite per canvas unit at a scale of 1 (sliced borders are drawn at this).
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    static constexpr Vector2 DEFAULT_REFERENCE{1280, 720};

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution = DEFAULT_REFERENCE;
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.5f;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
};

} // namespace engine
