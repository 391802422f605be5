/*
 * Steers a figure from way point to way point. Velocity and rotation are set once per way point; a
 * subclass calls CheckArrival to move on.
 */
#include "town/ambient/AWaypointWalker.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Quaternion.h"

namespace vorlApp::town {

void AWaypointWalker::Start()
{
    _rigidBody = GetComponent<engine::Rigidbody>();
    _waypoint = curWaypoint;
    NextWaypoint();
}

void AWaypointWalker::NextWaypoint()
{
    // An index outside the list leaves target and velocity as they were.
    if (Waypoints.empty() || _waypoint < 0 || static_cast<std::size_t>(_waypoint) >= Waypoints.size())
        return;
    _target = Waypoints[static_cast<std::size_t>(_waypoint)]->Position();
    const engine::Vector3 way = _target - GetTransform().Position();
    if (_rigidBody)
        _rigidBody->SetVelocity(way.Normalized() * Speed);
    // A zero way has no direction to look in.
    if (way.SqrMagnitude() > 0)
        GetTransform().SetRotation(engine::Quaternion::LookRotation(way));
}

void AWaypointWalker::CheckArrival()
{
    if (Waypoints.empty() || (GetTransform().Position() - _target).SqrMagnitude() >= _arrivedSqrDistance)
        return;
    // Wraps round: with 4 points, 3 is followed by 0.
    _waypoint = (_waypoint + 1) % static_cast<int>(Waypoints.size());
    NextWaypoint();
}

} // namespace vorlApp::town
