#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiMesh.h"

#include <memory>

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws in a UI element's rectangle: an image or a text. Its colour multiplies
// what it draws; a transition's tint (CrossFadeColor) multiplies on top without changing the
// colour. A graphic with raycastTarget takes pointers inside its rectangle, drawn or not (an alpha
// of 0 still takes them), unless a canvas group above it lets them through.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Empty for the default material.
    const std::shared_ptr<const UiMaterial>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const UiMaterial> material) { _material = std::move(material); }

    // Moves the tint towards target over duration seconds (at once for 0); useAlpha false keeps the
    // tint's alpha. ignoreTimeScale measures the fade in real time.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint as of now, and where it is going.
    Color Tint() const;
    Color TargetTint() const { return _tintTo; }

    // The element's rectangle; the object gets one if it has a plain transform.
    RectTransform& GetRectTransform() const;
    // The nearest canvas above (or on) the object, if any.
    Canvas* GetCanvas() const;

    // Fills mesh with what this graphic draws, in local units, with its colour applied (not the
    // tint or a group's alpha: the canvas multiplies those in). pixelsPerUnit is the screen pixels
    // per local unit, for pictures rasterised at the size they are shown.
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit);
    // Sizes the rectangle to the picture's own size, where the graphic has one.
    virtual void SetNativeSize() {}

protected:
    // A graphic makes its object a UI element.
    void Awake() override { GetRectTransform(); }

    Color _color = Color::WHITE;

private:
    static double Now(bool ignoreTimeScale);

    bool _raycastTarget = true;
    std::shared_ptr<const UiMaterial> _material;
    Color _tintFrom = Color::WHITE;
    Color _tintTo = Color::WHITE;
    double _tintStart = 0;
    float _tintDuration = 0;
    bool _tintRealtime = true;
};

} // namespace engine
