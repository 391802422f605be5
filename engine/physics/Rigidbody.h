#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

#include <vector>

namespace engine {

// A body moved by the physics clock: after the FixedUpdate hooks of each fixed step, every
// enabled, non-kinematic body moves by its velocity times the step. There is no gravity and no
// collision response; colliders serve raycasts only.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    // A kinematic body keeps its velocity but is moved only by code.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }
    // The object's world position.
    Vector3 Position() const;
    // Puts the body at a world position at once.
    void MovePosition(Vector3 position);

    // One step of every enabled body; the runtime calls it in each fixed step.
    static void Simulate(double stepSeconds);
    static std::size_t ActiveCount() { return Bodies().size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Rigidbody*>& Bodies();
    void Leave();

    Vector3 _velocity;
    bool _kinematic = false;
    bool _registered = false;
};

} // namespace engine
