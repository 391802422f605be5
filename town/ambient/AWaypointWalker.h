#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

#include <vector>

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace vorlApp::town {

// A figure that walks round its way points for ever, moved by its rigid body's velocity and
// looking where it goes. The two walkers differ in when they look whether they arrived.
class AWaypointWalker : public engine::Component {
public:
    std::vector<engine::Transform*> Waypoints;
    float Speed = 1;
    // The way point it walks to first.
    int curWaypoint = 0;

    int CurrentWaypoint() const { return _waypoint; }
    engine::Vector3 Target() const { return _target; }

protected:
    // How close counts as arrived, as a squared distance.
    explicit AWaypointWalker(float arrivedSqrDistance) : _arrivedSqrDistance(arrivedSqrDistance) {}

    void Start() override;
    // Takes the next way point once the current one is reached.
    void CheckArrival();

private:
    void NextWaypoint();

    float _arrivedSqrDistance;
    engine::Rigidbody* _rigidBody = nullptr;
    int _waypoint = 0;
    engine::Vector3 _target;
};

} // namespace vorlApp::town
