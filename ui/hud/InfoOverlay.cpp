#include "ui/hud/InfoOverlay.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void InfoOverlay::ToggleOverlay()
{
    _fromY = WidgetParts::Rect(GetGameObject()).AnchoredPosition().y;
    _open = !_open;
    _elapsed = 0;
}

void InfoOverlay::OnToggleClick()
{
    sound::Sound::BUTTON.Play();
    ToggleOverlay();
}

void InfoOverlay::Update()
{
    if (_elapsed >= SLIDE_SECONDS)
        return;
    _elapsed = std::min(SLIDE_SECONDS, _elapsed + float(engine::Runtime::Current().UnscaledDeltaTime()));
    const float a = _elapsed / SLIDE_SECONDS;
    // Eased out: fast off the edge, slow into its pose.
    const float eased = 1 - (1 - a) * (1 - a);
    engine::RectTransform& rect = WidgetParts::Rect(GetGameObject());
    rect.SetAnchoredPosition({0, _fromY + (PoseY(_open) - _fromY) * eased});
}

InfoOverlay& InfoOverlay::Build(engine::GameObject& hud)
{
    engine::GameObject& panel = WidgetParts::Fixed("InfoOverlay", hud, {0.5f, 0}, SIZE).GetGameObject();
    // Anchored at the bottom middle, the panel hangs below its pivot: closed, it sits just under the
    // screen's edge.
    WidgetParts::Rect(panel).SetPivot({0.5f, 1});
    WidgetParts::Rect(panel).SetAnchoredPosition({0, 0});
    WidgetParts::Picture(panel, "panel_dark");
    engine::GameObject& handle = WidgetParts::Fixed("Handle", panel, {0.5f, 1}, {72, 36}).GetGameObject();
    WidgetParts::Rect(handle).SetPivot({0.5f, 0});
    WidgetParts::Picture(handle, "panel_dark");
    WidgetParts::Picture(WidgetParts::Fixed("Icon", handle, {0.5f, 0.5f}, {28, 28}).GetGameObject(), "icon_info");
    auto& overlay = panel.AddComponent<InfoOverlay>();
    handle.AddComponent<engine::Button>().OnClick().AddListener([&overlay] { overlay.OnToggleClick(); });
    panel.SetActive(false);
    return overlay;
}

} // namespace scene::ui
