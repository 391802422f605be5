#pragma once

#include "engine/physics/NavGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {

// A figure that walks over a NavGraph. SetDestination asks for a path; it is worked out in the
// agent's next Update (PathPending until then), and from then on the agent walks it in its Update
// at Speed() on the scaled frame time, facing where it goes. It stops once the rest of the way is
// no longer than StoppingDistance(); at the very end of its path it drops the path (HasPath false).
//
// Off-mesh links: with AutoTraverseOffMeshLink (the default) the agent crosses them like any leg.
// Without it, it waits at the start of a link (IsOnOffMeshLink) until CompleteOffMeshLink puts it at
// the link's end, and walks on from there.
class NavMeshAgent : public Component {
public:
    void SetGraph(std::shared_ptr<const NavGraph> graph) { _graph = std::move(graph); }
    const std::shared_ptr<const NavGraph>& Graph() const { return _graph; }

    // Puts the agent on the walkable point nearest to position at once and drops its path. False
    // (and nothing changes) without a graph or walkable ground.
    bool Warp(Vector3 position);
    // Asks for a path to the walkable point nearest to destination. False without a graph.
    bool SetDestination(Vector3 destination);
    Vector3 Destination() const { return _destination; }
    // Drops the path (and a pending request); the agent stands where it is.
    void ResetPath();

    bool PathPending() const { return _pathPending; }
    bool HasPath() const { return !_path.corners.empty(); }
    NavPathStatus PathStatus() const { return _path.status; }
    // The corners still ahead, the agent's own position first; empty without a path.
    std::vector<Vector3> PathCorners() const;
    // Along the path; infinite while the path is pending, 0 without a path.
    float RemainingDistance() const;

    bool IsStopped() const { return _stopped; }
    // A stopped agent keeps its path and walks on when released.
    void SetStopped(bool stopped) { _stopped = stopped; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance > 0 ? distance : 0; }
    // Degrees per second at which the agent turns to face its way.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond > 0 ? degreesPerSecond : 0; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    bool AutoTraverseOffMeshLink() const { return _autoTraverse; }
    void SetAutoTraverseOffMeshLink(bool automatic) { _autoTraverse = automatic; }

    // True while the next leg is an off-mesh link and the agent is at its start or on it.
    bool IsOnOffMeshLink() const;
    // Finishes the link the agent is on: it stands at the link's end and walks on. Nothing when
    // it is on no link.
    void CompleteOffMeshLink();
    // The velocity of the last Update's walk.
    Vector3 Velocity() const { return _velocity; }

    static constexpr float DEFAULT_SPEED = 3.5f;
    static constexpr float DEFAULT_ANGULAR_SPEED = 120.0f;

protected:
    void Update() override;

private:
    void ComputePath();
    void Walk(float deltaTime);
    void Face(Vector3 direction, float deltaTime);
    bool WarnWithoutGraph(const char* what);

    std::shared_ptr<const NavGraph> _graph;
    NavPath _path;
    // The corner the agent walks towards.
    std::size_t _next = 1;
    Vector3 _destination;
    Vector3 _velocity;
    float _speed = DEFAULT_SPEED;
    float _stoppingDistance = 0;
    float _angularSpeed = DEFAULT_ANGULAR_SPEED;
    bool _pathPending = false;
    bool _stopped = false;
    bool _updateRotation = true;
    bool _autoTraverse = true;
    bool _warnedWithoutGraph = false;
};

} // namespace engine
