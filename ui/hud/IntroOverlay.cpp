#include "ui/hud/IntroOverlay.h"

#include "engine/scene/GameObject.h"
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

IntroOverlay& IntroOverlay::Build(const char* name, engine::GameObject& parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 centre)
{
    engine::RectTransform& rect = WidgetParts::Fixed(name, parent, anchor, size, centre);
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
