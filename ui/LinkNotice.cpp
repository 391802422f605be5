/*
 * Compares the socket link's state with the plate on screen in each update and switches the plate
 * when the two disagree. The plate's own active flag is the only state kept, so there is no second
 * flag that could drift from it. Build makes the widgets and gives the component weak references
 * to them; from then on Update decides and Show acts.
 */
#include "ui/LinkNotice.h"

#include "core/SocketConnection.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {

bool LinkNotice::IsShowing() const
{
    const engine::GameObject* shown = notice.Get();
    return shown && shown->ActiveSelf();
}

void LinkNotice::Update()
{
    const bool down = vorlApp::core::SocketConnection::IsDown();
    // Calls Show on a change only, so the text is looked up and the log line written once per
    // switch, not once per frame.
    if (down != IsShowing())
        Show(down);
}

void LinkNotice::Show(bool show)
{
    engine::GameObject* shown = notice.Get();
    if (!shown)
        return;
    if (show) {
        // Looked up at each showing, so a text that arrived after Build is used.
        if (engine::Text* label = text.Get())
            label->SetText(vorlApp::models::Localization::TryGet(TEXT_KEY).value_or(DEFAULT_TEXT));
    }
    shown->SetActive(show);
    // The line the window tests wait on.
    engine::Log::Info(show ? "link notice: shows" : "link notice: gone");
}

LinkNotice& LinkNotice::Build(engine::GameObject& overlay)
{
    // In the middle, below the counters along the top edge and the group war's plate under them.
    auto& holder = widgets::Rect("LinkNotice", overlay, {{0.5f, 1}, {0.5f, 1}, {620, 48}, {0, -180}});
    // The component sits on the holder and only the plate inside it is switched, so hiding the
    // notice leaves the object that polls the link active.
    auto& component = holder.AddComponent<LinkNotice>();
    auto& plate = widgets::Rect("Notice", holder, widgets::Place::Stretch());
    widgets::AddImage(plate, "panel", {0.16f, 0.13f, 0.12f, 0.92f}).SetRaycastTarget(false);
    auto& icon = widgets::Rect("Icon", plate, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {30, 0}});
    auto& iconImage = widgets::AddImage(icon, "icon_warning");
    iconImage.SetType(engine::Image::Type::Simple);
    iconImage.SetRaycastTarget(false);
    // The label is 72 narrower than the plate, 620 - 72 = 548, and moved 24 to the right, which
    // leaves the left side to the icon.
    auto& label = widgets::Rect("Text", plate, {{0, 0}, {1, 1}, {-72, -8}, {24, 0}});
    engine::Text& text = widgets::AddText(label, DEFAULT_TEXT, 22);
    text.SetRaycastTarget(false);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(14);
    component.notice = &plate;
    component.text = &text;
    plate.SetActive(false);
    return component;
}

} // namespace scene::ui
