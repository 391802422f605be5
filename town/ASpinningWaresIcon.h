#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Quaternion.h"

#include <cstdint>
#include <memory>

namespace engine {
class MeshFilter;
class Selectable;
} // namespace engine

namespace vorlApp::town {

// A spinning icon over a building or decoration that the player taps to collect what waits there:
// it turns about its own z axis while the store behind it can take more, shows green while the
// town can take more of the resource and red when it cannot, and refuses taps while the request it
// sent runs (the icon is the request's button).
class ASpinningWaresIcon : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 81;
    // Where the spinning part rests: its z axis upright.
    static const engine::Quaternion START_ROTATION;

    std::shared_ptr<const engine::Mesh> greenMesh;
    std::shared_ptr<const engine::Mesh> redMesh;
    engine::MeshFilter* rotator = nullptr;

    // Spins until waiting reaches its maximum, then stops (StopRotation).
    void AdjustRotation(std::int32_t waiting, std::int32_t maxWaiting);
    virtual void StopRotation() = 0;
    // Green below the maximum, red at or above it.
    void AdjustColor(std::int32_t resourceAmount, std::int32_t resourceMax);
    bool IsRotating() const { return _isRotating; }
    // False while a request sent from this icon runs.
    bool IsAcceptingTaps() const;

protected:
    ASpinningWaresIcon() = default;

    void Awake() override;
    void Update() override;

    void SetRotating(bool rotating) { _isRotating = rotating; }
    void ResetRotator();
    // What a request sent from this icon locks while it runs.
    engine::Selectable& RequestButton();

private:
    bool _isRotating = true;
    engine::Selectable* _requestButton = nullptr;
};

} // namespace vorlApp::town
