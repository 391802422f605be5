/*
 * Turns the icon's rotator a little each frame while it is marked as rotating, and swaps its mesh
 * to show whether the town has room. AdjustRotation starts or stops the spin from the waiting
 * amount, leaving the stop itself to the subclass.
 */
#include "town/ASpinningWaresIcon.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"

namespace vorlApp::town {

const engine::Quaternion ASpinningWaresIcon::START_ROTATION = engine::Quaternion::Euler(-90, 0, 0);

void ASpinningWaresIcon::Awake()
{
    RequestButton();
}

// Finds the object's Selectable or adds one without a visual transition, then keeps the pointer so
// later calls return the same one.
engine::Selectable& ASpinningWaresIcon::RequestButton()
{
    if (!_requestButton) {
        _requestButton = GetComponent<engine::Selectable>();
        if (!_requestButton) {
            _requestButton = &GetGameObject().AddComponent<engine::Selectable>();
            _requestButton->SetTransition(engine::Selectable::Transition::None);
        }
    }
    return *_requestButton;
}

bool ASpinningWaresIcon::IsAcceptingTaps() const
{
    // Creates nothing: with no button yet there is no request to wait for, so taps are accepted.
    return !_requestButton || _requestButton->Interactable();
}

void ASpinningWaresIcon::Update()
{
    if (!_isRotating || !rotator)
        return;
    engine::Transform& spin = rotator->GetTransform();
    const auto degrees = static_cast<float>(engine::Runtime::Current().DeltaTime()) * DEGREES_PER_SECOND;
    // Multiplying on the right turns the part about its own axis. A frame of 0.5 s adds 40.5
    // degrees.
    spin.SetLocalRotation(spin.LocalRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::FORWARD));
}

void ASpinningWaresIcon::AdjustRotation(std::int32_t waiting, std::int32_t maxWaiting)
{
    if (waiting >= maxWaiting) {
        StopRotation();
        return;
    }
    // Resets only when starting from rest; a call during the spin must not make the icon jump
    // back.
    if (!_isRotating)
        ResetRotator();
    _isRotating = true;
}

void ASpinningWaresIcon::ResetRotator()
{
    if (rotator)
        rotator->GetTransform().SetLocalRotation(START_ROTATION);
}

void ASpinningWaresIcon::AdjustColor(std::int32_t resourceAmount, std::int32_t resourceMax)
{
    if (rotator)
        rotator->SetSharedMesh(resourceAmount < resourceMax ? greenMesh : redMesh);
}

} // namespace vorlApp::town
