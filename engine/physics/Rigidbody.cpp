/*
 * Keeps a process-wide list of the enabled bodies, which Simulate walks to move them along their
 * velocities; OnEnable enters a body, and Leave takes it out on disabling or destruction.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

Rigidbody::~Rigidbody()
{
    Leave();
}

std::vector<Rigidbody*>& Rigidbody::Bodies()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static std::vector<Rigidbody*> bodies;
    return bodies;
}

Vector3 Rigidbody::Position() const
{
    return GetTransform().Position();
}

void Rigidbody::MovePosition(Vector3 position)
{
    GetTransform().SetPosition(position);
}

void Rigidbody::OnEnable()
{
    if (!_registered) {
        Bodies().push_back(this);
        _registered = true;
    }
}

void Rigidbody::OnDisable()
{
    Leave();
}

void Rigidbody::Leave()
{
    // OnDisable and the destructor may both get here; the second call finds the flag down.
    if (!_registered)
        return;
    std::erase(Bodies(), this);
    _registered = false;
}

void Rigidbody::Simulate(double stepSeconds)
{
    const auto step = static_cast<float>(stepSeconds);
    // Moving a transform runs no game code, so the list cannot change during the walk.
    for (Rigidbody* body : Bodies()) {
        if (body->_kinematic || body->_velocity == Vector3::ZERO)
            continue;
        Transform& transform = body->GetTransform();
        // A velocity of 3 with a step of 0.02 moves the body by 0.06.
        transform.SetPosition(transform.Position() + body->_velocity * step);
    }
}

} // namespace engine
