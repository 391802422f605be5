#pragma once

#include "engine/input/WorldRaycaster.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <cstdint>

namespace engine {

// Put beside a Camera: while enabled, tells the event system which colliders lie under a screen
// position in that camera's viewport, on the layers of both the camera's culling mask and the
// event mask, up to its far plane. Asked in the order of the cameras' depths, the highest first.
class PhysicsRaycaster final : public Component, public IWorldRaycaster {
public:
    PhysicsRaycaster() = default;
    ~PhysicsRaycaster() override;

    std::uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t mask) { _eventMask = mask; }

    float Priority() const override;
    void RaycastAll(Vector2 screenPosition, std::vector<WorldHit>& hits) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint32_t _eventMask = LayerMask::DEFAULT_RAYCAST_LAYERS;
};

} // namespace engine
