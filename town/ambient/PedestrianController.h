#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace vorlApp::town {

// A figure that walks over the town's walkable graph from one of its positions to another drawn at
// random, for as long as it is enabled.
class PedestrianController : public engine::Component {
public:
    engine::NavMeshAgent* navMeshAgent = nullptr;
    // The places it walks between; at least two.
    std::vector<engine::GameObject*> positions;

    // Sends the agent to a position other than the current one.
    void WalkToRandomPosition();
    int CurrentPositionIndex() const { return _currentPositionIndex; }

protected:
    // Throws InvalidOperationException with fewer than two positions; the figure then stays idle.
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _currentPositionIndex = 0;
    // Set once the start found its positions, so that a figure that failed to start never walks.
    bool _walking = false;
};

} // namespace vorlApp::town
