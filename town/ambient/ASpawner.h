#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vorlApp::town {

// Makes a copy of a template at one of its spawn points, again and again, after a random wait of
// minTime to maxTime seconds each time: cars and ghosts that then move off by themselves.
class ASpawner : public engine::Component {
public:
    float minTime = 5;
    float maxTime = 10;
    std::vector<engine::Transform*> spawnPoints;

    // The next spawn: minTime to maxTime seconds from now.
    void SetNextSpawnTime();
    double NextSpawnTime() const { return _nextSpawnTime; }

protected:
    ASpawner() = default;

    void Start() override;
    void Update() override;

    // The template of the next copy.
    virtual const engine::Prefab& ChooseTemplate() = 0;
    // Where the copy lives: under the spawner, so that it is hidden and shown with it, or at the top
    // of the scene (null).
    virtual engine::GameObject* CopiesParent() { return &GetGameObject(); }

private:
    void Spawn();

    double _nextSpawnTime = 0;
};

} // namespace vorlApp::town
