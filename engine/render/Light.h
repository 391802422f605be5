#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

enum class LightType {
    // Lights everything from one direction: the object's forward axis.
    Directional,
    // Lights from the object's position, fading to nothing at its range.
    Point,
};

// A light that shades lit materials while it is enabled: each vertex gets the ambient light plus,
// from every light, colour x intensity x the cosine between its normal and the way to the light.
class Light final : public Component {
public:
    Light() = default;
    explicit Light(LightType type, float intensity = 1) : _type(type), _intensity(intensity) {}
    ~Light() override;

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    // Negative values count as 0.
    void SetIntensity(float intensity) { _intensity = intensity < 0 ? 0 : intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Directional;
    Color _color = Color::WHITE;
    float _intensity = 1;
    float _range = 10;
};

} // namespace engine
