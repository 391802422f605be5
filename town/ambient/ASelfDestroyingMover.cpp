/*
 * Start lets the subclass prepare and then schedules the removal once; Update moves the object by
 * speed times frame time.
 */
#include "town/ambient/ASelfDestroyingMover.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace vorlApp::town {

void ASelfDestroyingMover::Start()
{
    Prepare();
    Invoke(Lifetime(), [this] { engine::Object::Destroy(GetGameObject()); });
}

void ASelfDestroyingMover::Update()
{
    engine::Transform& transform = GetTransform();
    const auto step = static_cast<float>(engine::Runtime::Current().DeltaTime()) * CurrentSpeed();
    // The axis is turned into world space every frame, so the object follows its current rotation.
    transform.SetPosition(transform.Position() + transform.TransformDirection(_localAxis) * step);
}

} // namespace vorlApp::town
