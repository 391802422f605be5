#include "town/ScreenAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace vorlApp::town {

bool ScreenAnchor::TargetVisible() const
{
    if (!target || !camera || !camera->IsActiveAndEnabled() || !target->GetGameObject().ActiveInHierarchy())
        return false;
    return engine::LayerMask::Contains(camera->CullingMask(), target->GetGameObject().Layer());
}

void ScreenAnchor::Place()
{
    bool visible = TargetVisible();
    if (visible) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
        visible = screen.z > camera->NearClipPlane();
        if (visible)
            GetTransform().SetPosition({screen.x + offset.x, screen.y + offset.y, 0});
    }
    if (content && content->ActiveSelf() != visible)
        content->SetActive(visible);
}

} // namespace vorlApp::town
