/*
 * Switches the parts of the HUD on and off from a bit mask and puts them into their intro or
 * normal state. Show sets every part, so callers pass the full mask and not a change.
 * PrepareForIntro builds on it, then treats the marked controls and the highlights.
 */
#include "ui/hud/MainHUD.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/hud/DisableDuringIntro.h"
#include "ui/hud/IntroOverlay.h"
#include "ui/hud/MainHudBottomLeftController.h"
#include "ui/hud/MainHudBottomRightController.h"
#include "ui/hud/MainHudMiddleLeftController.h"
#include "ui/hud/MainHudTopLeftController.h"
#include "ui/hud/MainHudTopRightController.h"

namespace scene::ui {
namespace {

void SetShown(engine::GameObject* part, HUDPart parts, HUDPart bit)
{
    if (part)
        part->SetActive(HasAny(parts, bit));
}

// Calls a member of C, so the header of each component type used here must be included. Gives null
// once the component is gone, which SetShown skips.
template<class C>
engine::GameObject* ObjectOf(const engine::WeakRef<C>& component)
{
    C* held = component.Get();
    return held ? &held->GetGameObject() : nullptr;
}

} // namespace

void MainHUD::Show(HUDPart parts)
{
    SetShown(ObjectOf(topLeft), parts, HUDPart::TOP_LEFT);
    SetShown(ObjectOf(topRight), parts, HUDPart::TOP_RIGHT);
    SetShown(ObjectOf(middleLeft), parts, HUDPart::MIDDLE_LEFT);
    SetShown(ObjectOf(bottomLeft), parts, HUDPart::BOTTOM_LEFT);
    SetShown(ObjectOf(bottomRight), parts, HUDPart::BOTTOM_RIGHT);
    SetShown(buildingMenu.Get(), parts, HUDPart::BUILDING_MENU);
    SetShown(gwCountdown.Get(), parts, HUDPart::GW_COUNTDOWN);
    SetShown(gwStandings.Get(), parts, HUDPart::GW_STANDINGS);
    _currentParts = parts;
}

void MainHUD::PrepareForIntro(bool introEnabled)
{
    Show(introEnabled ? HUDPart::NONE : DEFAULT_VIEW);
    for (engine::GameObject* corner : {ObjectOf(bottomLeft), ObjectOf(bottomRight)}) {
        if (corner)
            PrepareIntroComponents(*corner, introEnabled);
    }
    // With the intro on, the overlays are left as they are.
    if (!introEnabled)
        ResetIntroOverlays();
}

void MainHUD::ResetIntroOverlays()
{
    for (const auto* overlay : {&introOverlayBuild, &introOverlayMap, &introOverlayLeft, &introOverlayRecruit}) {
        // Restores scale and alpha before hiding, so that a later Enable shows a still, opaque
        // ring.
        if (IntroOverlay* highlight = overlay->Get())
            highlight->Animate(false).Transparent(false).Disable();
    }
}

void MainHUD::PrepareIntroComponents(engine::GameObject& parent, bool introActive)
{
    engine::Transform& transform = parent.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i).GetGameObject();
        // Only the marker's presence counts. With the intro off, a marked child is shown even if
        // something else had hidden it.
        if (child.GetComponent<DisableDuringIntro>())
            child.SetActive(!introActive);
    }
}

} // namespace scene::ui
