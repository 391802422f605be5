/*
 * Moves an object along paths from a shared NavGraph. SetDestination only records a request; the
 * next Update works out the path and then spends that frame's walking distance on it. _next, the
 * corner being walked to, ties the methods together: leg _next - 1 is the current one, and the
 * distance left, the corners ahead and the link state are all read from it. Reaching the last
 * corner, by walking or by finishing a link, drops the path.
 */
#include "engine/physics/NavMeshAgent.h"

#include "engine/platform/Log.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Closer than this to the end of its path, the agent has arrived.
constexpr float ARRIVED = 1e-4f;

} // namespace

bool NavMeshAgent::WarnWithoutGraph(const char* what)
{
    if (_graph && _graph->PointCount() > 0)
        return false;
    // One warning per agent is enough, since callers may ask again every frame.
    if (!_warnedWithoutGraph) {
        _warnedWithoutGraph = true;
        Log::Warning(fmt::format("{}: {} is on no walkable graph", what, Describe()));
    }
    return true;
}

bool NavMeshAgent::Warp(Vector3 position)
{
    if (WarnWithoutGraph("NavMeshAgent::Warp"))
        return false;
    const auto point = _graph->NearestPoint(position);
    if (!point)
        return false;
    // Done only once a point is found, so a failed warp keeps the old path.
    ResetPath();
    GetTransform().SetPosition(*point);
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 destination)
{
    if (WarnWithoutGraph("NavMeshAgent::SetDestination"))
        return false;
    _destination = destination;
    // Any earlier path stays in place until Update replaces it, but RemainingDistance already
    // reports infinity.
    _pathPending = true;
    return true;
}

void NavMeshAgent::ResetPath()
{
    _path = {};
    // Corner 0 is where the walk starts, so the first target is corner 1.
    _next = 1;
    _pathPending = false;
    _velocity = Vector3::ZERO;
}

std::vector<Vector3> NavMeshAgent::PathCorners() const
{
    if (!HasPath())
        return {};
    std::vector<Vector3> corners{GetTransform().Position()};
    corners.insert(corners.end(), _path.corners.begin() + static_cast<std::ptrdiff_t>(_next), _path.corners.end());
    return corners;
}

float NavMeshAgent::RemainingDistance() const
{
    if (_pathPending)
        return std::numeric_limits<float>::infinity();
    if (!HasPath() || _next >= _path.corners.size())
        return 0;
    return Vector3::Distance(GetTransform().Position(), _path.corners[_next]) + _path.Length(_next);
}

bool NavMeshAgent::IsOnOffMeshLink() const
{
    // Having passed corner _next - 1, the agent stands at the start of leg _next - 1 or is on it.
    return HasPath() && _next < _path.corners.size() && _path.linkLegs[_next - 1];
}

void NavMeshAgent::CompleteOffMeshLink()
{
    if (!IsOnOffMeshLink())
        return;
    GetTransform().SetPosition(_path.corners[_next]);
    ++_next;
    if (_next >= _path.corners.size())
        ResetPath();
}

void NavMeshAgent::ComputePath()
{
    _pathPending = false;
    _path = _graph ? _graph->FindPath(GetTransform().Position(), _destination) : NavPath{};
    _next = 1;
    // A single corner means start and goal coincide; dropping it makes HasPath false, so there is
    // nothing to walk.
    if (_path.corners.size() < 2)
        _path = {};
}

void NavMeshAgent::Update()
{
    if (_pathPending)
        ComputePath();
    // Cleared before the early return, so that a stopped agent reports no velocity.
    _velocity = Vector3::ZERO;
    if (!HasPath() || _stopped)
        return;
    Walk(static_cast<float>(Runtime::Current().DeltaTime()));
}

void NavMeshAgent::Walk(float deltaTime)
{
    Transform& transform = GetTransform();
    const Vector3 start = transform.Position();
    Vector3 here = start;
    // The distance for this frame may span several corners: at speed 3.5 and 0.1 s it is 0.35, so
    // a corner 0.2 away is passed and 0.15 goes into the next leg.
    float budget = _speed * deltaTime;
    Vector3 heading;
    while (budget > 0 && _next < _path.corners.size()) {
        const float remaining = Vector3::Distance(here, _path.corners[_next]) + _path.Length(_next);
        if (remaining <= _stoppingDistance)
            break;
        // A link waits for CompleteOffMeshLink.
        if (_path.linkLegs[_next - 1] && !_autoTraverse)
            break;
        const Vector3 corner = _path.corners[_next];
        const Vector3 toCorner = corner - here;
        const float legLeft = Vector3::Distance(corner, here);
        // Stop short where the stopping distance begins, if that is on this leg.
        const float allowed = std::min(budget, remaining - _stoppingDistance);
        // With 5 left in all, a stopping distance of 2 and a budget of 10, allowed is 3, so a leg
        // of 4 ends 3 along. The ARRIVED slack takes the corner itself when only a rounding-sized
        // rest would remain.
        if (legLeft > allowed + ARRIVED) {
            heading = toCorner / legLeft;
            here = here + heading * allowed;
            budget = 0;
            break;
        }
        // A leg of no length keeps the previous heading and avoids dividing by zero.
        if (legLeft > 0)
            heading = toCorner / legLeft;
        here = corner;
        budget -= legLeft;
        ++_next;
    }
    transform.SetPosition(here);
    if (deltaTime > 0)
        _velocity = (here - start) / deltaTime;
    if (_updateRotation && heading != Vector3::ZERO)
        Face(heading, deltaTime);
    if (_next >= _path.corners.size())
        ResetPath();
}

void NavMeshAgent::Face(Vector3 direction, float deltaTime)
{
    // Height is left out so that the figure stays upright on slopes. A heading straight up or down
    // leaves nothing to face, and the rotation is kept.
    const Vector3 flat{direction.x, 0, direction.z};
    if (Vector3::Dot(flat, flat) <= ARRIVED * ARRIVED)
        return;
    Transform& transform = GetTransform();
    const Quaternion target = Quaternion::LookRotation(flat);
    // At 120 degrees per second a 0.1 s frame turns it by at most 12 degrees.
    transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), target, _angularSpeed * deltaTime));
}

} // namespace engine
