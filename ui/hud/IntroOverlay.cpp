/*
 * Drives a ring that marks a spot on the HUD. Visibility, pulsing and transparency are separate
 * switches: Disable leaves the pulse flag as it was, so a full reset needs all three calls.
 */
#include "ui/hud/IntroOverlay.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

IntroOverlay& IntroOverlay::Enable()
{
    GetGameObject().SetActive(true);
    return *this;
}

IntroOverlay& IntroOverlay::Disable()
{
    GetGameObject().SetActive(false);
    return *this;
}

IntroOverlay& IntroOverlay::Animate(bool animate)
{
    _animating = animate;
    // Every call restarts the cycle at normal size, even if the ring was already pulsing.
    _phase = 0;
    if (!animate)
        GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    return *this;
}

IntroOverlay& IntroOverlay::Transparent(bool transparent)
{
    if (auto* image = img.Get()) {
        engine::Color color = image->GetColor();
        color.a = transparent ? 0.0f : 1.0f;
        image->SetColor(color);
    }
    return *this;
}

void IntroOverlay::Update()
{
    if (!_animating)
        return;
    // fmod keeps the phase below 1: 0.9 plus a frame of 0.2 s gives 0.1, so the rhythm holds over
    // a slow frame.
    _phase = std::fmod(_phase + float(engine::Runtime::Current().DeltaTime()) / PULSE_SECONDS, 1.0f);
    // The scale is 1 at phase 0, 1.06 at 0.25, 1.12 at 0.5 and 1 again at the end, with no jump
    // between cycles.
    const float scale = 1 + PULSE_GROWTH * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * _phase));
    GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

IntroOverlay& IntroOverlay::Build(const char* name, engine::GameObject& parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 centre)
{
    engine::RectTransform& rect = WidgetParts::Fixed(name, parent, anchor, size, centre);
    // Makes `centre` the ring's middle and lets the pulse grow evenly to all sides.
    rect.SetPivot({0.5f, 0.5f});
    engine::Image& ring = WidgetParts::Picture(rect.GetGameObject(), "ring");
    ring.SetColor({1, 0.85f, 0.2f, 1});
    // A highlight, never a target: taps reach the control under it.
    ring.SetRaycastTarget(false);
    auto& overlay = rect.GetGameObject().AddComponent<IntroOverlay>();
    overlay.img = &ring;
    overlay.Disable();
    return overlay;
}

} // namespace scene::ui
