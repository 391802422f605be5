#include "town/ambient/ASpawner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"

namespace vorlApp::town {

void ASpawner::Start()
{
    SetNextSpawnTime();
}

void ASpawner::SetNextSpawnTime()
{
    _nextSpawnTime = engine::Runtime::Current().TimeSinceStart() + engine::Random::Range(minTime, maxTime);
}

void ASpawner::Update()
{
    if (engine::Runtime::Current().TimeSinceStart() < _nextSpawnTime)
        return;
    // The next time is drawn even when the copy fails, so that a broken template is not retried
    // every frame.
    try {
        Spawn();
    } catch (...) {
        SetNextSpawnTime();
        throw;
    }
    SetNextSpawnTime();
}

void ASpawner::Spawn()
{
    if (spawnPoints.empty())
        return;
    const engine::Transform* point = spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))];
    const engine::Prefab& prefab = ChooseTemplate();
    if (!prefab)
        return;
    engine::GameObject& copy = engine::Object::Instantiate(prefab, CopiesParent());
    copy.GetTransform().SetPosition(point->Position());
    copy.GetTransform().SetRotation(point->Rotation());
}

} // namespace vorlApp::town
