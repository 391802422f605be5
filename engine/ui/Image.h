#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace engine {

// A picture in a UI element's rectangle: its sprite stretched (Simple), nine-sliced so that the
// sprite's borders keep their size (Sliced), or cut to a fraction (Filled: horizontally,
// vertically or as a clock hand sweeping around the centre). Without a sprite it is a rectangle of
// its colour. Its preferred size for layouts is the sprite's native size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2,
    // Left 3.
    using FillOrigin = int;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { SetLayoutInput(_sprite, std::move(sprite)); }
    Type GetType() const { return _type; }
    void SetType(Type type) { SetLayoutInput(_type, type); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Scales the sliced borders (above 1 thicker).
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier > 0.01f ? multiplier : 0.01f; }

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference of
    // 100.
    float PixelsPerUnit() const;
    void SetNativeSize() override;
    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

    float MinWidth() const override;
    float PreferredWidth() const override;
    float MinHeight() const override;
    float PreferredHeight() const override;

    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

private:
    Rect DrawingRect() const;
    void AddSimple(UiMesh& mesh, const Rect& rect, Color32 color) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, Color32 color) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, Color32 color) const;
    void AddRadial(UiMesh& mesh, const Rect& rect, const Rect& uv, Color32 color) const;
    Rect SpriteUv() const;

    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
};

} // namespace engine
