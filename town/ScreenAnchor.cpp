#include "town/ScreenAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"

namespace vorlApp::town {

bool ScreenAnchor::TargetVisible() const
{
    if (!target || !camera || !camera->IsActiveAndEnabled() || !target->GetGameObject().ActiveInHierarchy())
        return false;
    return engine::LayerMask::Contains(camera->CullingMask(), target->GetGameObject().Layer());
}

bool ScreenAnchor::UnderTheHud(engine::Vector2 at) const
{
    if (clearance.x <= 0 || clearance.y <= 0)
        return false;
    const scene::ui::HeadUpDisplayController* hud = scene::ui::UiController::headUpDisplay();
    return hud && hud->CoversScreenRect({at.x - clearance.x / 2, at.y - clearance.y / 2, clearance.x, clearance.y});
}

void ScreenAnchor::Place()
{
    bool visible = TargetVisible();
    if (visible) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
        visible = screen.z > camera->NearClipPlane();
        const engine::Vector2 at{screen.x + offset.x, screen.y + offset.y};
        if (visible)
            GetTransform().SetPosition({at.x, at.y, 0});
        visible = visible && !UnderTheHud(at);
    }
    if (content && content->ActiveSelf() != visible)
        content->SetActive(visible);
}

} // namespace vorlApp::town
