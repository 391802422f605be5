/*
 * Place tests the target, projects it with ScreenPoint, moves the element with MoveTo, asks
 * UnderTheHud about the spot and then switches the content. ScreenPoint, MoveTo and UnderTheHud
 * each keep their last result beside the inputs they compare, and a stamp or version of 0 marks a
 * result not yet computed. ScreenPoint and DiscEdgePoint use target and camera without a null
 * test, so TargetVisible has to pass first.
 */
#include "town/ScreenAnchor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ChangeStamps.h"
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

engine::Vector3 ScreenAnchor::ScreenPoint()
{
    const SeenPoint now{target, camera, camera->FieldOfView(), camera->ViewportRect(), engine::Screen::Width(), engine::Screen::Height()};
    // The pointers are compared before ChangedSince, so the stamp is only put to the target and
    // camera it was taken for.
    const bool same = _seen.at != 0 && now.target == _seen.target && now.camera == _seen.camera && now.fieldOfView == _seen.fieldOfView
        && now.viewport == _seen.viewport && now.screenWidth == _seen.screenWidth && now.screenHeight == _seen.screenHeight
        && !target->ChangedSince(_seen.at) && !camera->GetTransform().ChangedSince(_seen.at);
    if (!same) {
        _seen = now;
        _seen.screen = discRadius > 0 ? DiscEdgePoint() : camera->WorldToScreenPoint(target->Position());
        _seen.at = engine::ChangeStamps::Now();
    }
    return _seen.screen;
}

engine::Vector3 ScreenAnchor::DiscEdgePoint() const
{
    // Sixteen points stand 22.5 degrees apart: i = 4 gives 90 degrees, the local point (0, 0,
    // discRadius). Only x or y of the middle is replaced; its z stays, so Place tests the depth of
    // the disc's middle.
    constexpr int RIM_POINTS = 16;
    engine::Vector3 edge = camera->WorldToScreenPoint(target->Position());
    for (int i = 0; i < RIM_POINTS; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / RIM_POINTS;
        const engine::Vector3 rim{discRadius * std::cos(angle), 0, discRadius * std::sin(angle)};
        const engine::Vector3 seen = camera->WorldToScreenPoint(target->TransformPoint(rim));
        // A rim point behind the camera says nothing about where the disc is seen.
        if (seen.z <= camera->NearClipPlane())
            continue;
        switch (discEdge) {
        case DiscEdge::Bottom:
            edge.y = std::min(edge.y, seen.y);
            break;
        case DiscEdge::Top:
            edge.y = std::max(edge.y, seen.y);
            break;
        case DiscEdge::Left:
            edge.x = std::min(edge.x, seen.x);
            break;
        case DiscEdge::Right:
            edge.x = std::max(edge.x, seen.x);
            break;
        }
    }
    return edge;
}

void ScreenAnchor::MoveTo(engine::Vector2 at)
{
    engine::Transform& own = GetTransform();
    if (_placed.stamp != 0 && at == _placed.at && !own.ChangedSince(_placed.stamp))
        return;
    own.SetPosition({at.x, at.y, 0});
    // The stamp is read after SetPosition, so that this move does not count as a foreign change on
    // the next call.
    _placed = {at, engine::ChangeStamps::Now()};
}

bool ScreenAnchor::UnderTheHud(engine::Vector2 at)
{
    if (clearance.x <= 0 || clearance.y <= 0)
        return false;
    const scene::ui::HeadUpDisplayController* hud = scene::ui::UiController::headUpDisplay();
    if (!hud)
        return false;
    const std::uint64_t version = hud->CoverVersion();
    if (version == 0)
        return false;
    // A version of 0 has returned above, so the first real version misses the empty cache. With at
    // (100, 50) and clearance (40, 20) the rectangle asked about starts at (80, 40) and measures
    // 40 by 20.
    if (version != _hudAnswer.version || hud != _hudAnswer.hud || !(at == _hudAnswer.at) || !(clearance == _hudAnswer.clearance))
        _hudAnswer = {hud, version, at, clearance,
                      hud->CoversScreenRect({at.x - clearance.x / 2, at.y - clearance.y / 2, clearance.x, clearance.y})};
    return _hudAnswer.under;
}

void ScreenAnchor::Place()
{
    bool visible = TargetVisible();
    if (visible) {
        const engine::Vector3 screen = ScreenPoint();
        visible = screen.z > camera->NearClipPlane();
        const engine::Vector2 at{screen.x + offset.x, screen.y + offset.y};
        // Moved even where the HUD covers it, so the element already stands in place when its
        // content shows again.
        if (visible)
            MoveTo(at);
        visible = visible && !UnderTheHud(at);
    }
    if (content && content->ActiveSelf() != visible)
        content->SetActive(visible);
}

} // namespace vorlApp::town
