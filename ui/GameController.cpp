#include "ui/GameController.h"

#include "engine/scene/WeakRef.h"

namespace scene {
namespace {

engine::WeakRef<GameController>& TheInstance()
{
    static engine::WeakRef<GameController> instance;
    return instance;
}

} // namespace

GameController* GameController::Instance()
{
    return TheInstance().Get();
}

void GameController::Awake()
{
    TheInstance() = this;
}

} // namespace scene
