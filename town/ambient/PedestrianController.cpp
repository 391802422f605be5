/*
 * Keeps a figure walking between random positions. Start places it on one and sends it off; Update
 * sends it on whenever the agent has no path left, and disabling the component only halts the
 * agent.
 */
#include "town/ambient/PedestrianController.h"

#include "base/Errors.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"

namespace vorlApp::town {

void PedestrianController::Start()
{
    if (positions.size() < 2)
        throw InvalidOperationException("Pedestrians need at least two positions");
    // The upper bound is exclusive, so the draw is a valid index.
    _currentPositionIndex = engine::Random::Range(0, static_cast<int>(positions.size()));
    navMeshAgent->Warp(positions[static_cast<std::size_t>(_currentPositionIndex)]->GetTransform().Position());
    navMeshAgent->ResetPath();
    _walking = true;
    WalkToRandomPosition();
}

void PedestrianController::WalkToRandomPosition()
{
    if (navMeshAgent->IsOnOffMeshLink())
        navMeshAgent->CompleteOffMeshLink();
    navMeshAgent->ResetPath();
    // A draw among the others: the indices above the current one move down by one.
    int next = engine::Random::Range(0, static_cast<int>(positions.size()) - 1);
    // With 4 positions and current index 1, the draws 0, 1 and 2 become 0, 2 and 3.
    if (next >= _currentPositionIndex)
        ++next;
    navMeshAgent->SetDestination(positions[static_cast<std::size_t>(next)]->GetTransform().Position());
    // From here on the index names the destination, even while the figure is still on its way.
    _currentPositionIndex = next;
}

void PedestrianController::Update()
{
    // A path still being computed is not an arrival; without the check a new target could be drawn
    // while waiting.
    if (_walking && !navMeshAgent->PathPending() && !navMeshAgent->HasPath())
        WalkToRandomPosition();
}

void PedestrianController::OnEnable()
{
    if (navMeshAgent)
        navMeshAgent->SetStopped(false);
}

void PedestrianController::OnDisable()
{
    if (navMeshAgent)
        navMeshAgent->SetStopped(true);
}

} // namespace vorlApp::town
