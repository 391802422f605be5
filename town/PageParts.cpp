/*
 * Gives the town's pages their shared setters and two composite widgets. The setters accept null,
 * so a redraw can pass on a reference that is not filled. Bar and Line build their objects under
 * the parent and return the component, which the caller keeps in order to update it.
 */
#include "town/PageParts.h"

#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vorlApp::town {

using scene::ui::widgets::Place;

void PageParts::SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void PageParts::SetActive(engine::Component* component, bool active)
{
    if (component)
        core::Extensions::SetActive(*component, active);
}

void PageParts::SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

engine::Slider& PageParts::Bar(std::string name, engine::GameObject& parent, const Place& place, engine::Color fill)
{
    auto& track = scene::ui::widgets::Rect(std::move(name), parent, place);
    scene::ui::widgets::AddImage(track, "bar_background");
    // This extra layer insets the fill by 2, so that a full bar still leaves the edge of the track
    // visible.
    auto& area = scene::ui::widgets::Rect("FillArea", track, Place::Stretch(2));
    auto& fillObject = scene::ui::widgets::Rect("Fill", area, Place::Stretch());
    scene::ui::widgets::AddImage(fillObject, "white");
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetFillRect(fillObject.GetComponent<engine::RectTransform>());
    slider.SetInteractable(false);
    // The image is made plain white and coloured through the slider, which has to know its fill
    // rectangle by then.
    slider.SetFillColor(fill);
    return slider;
}

engine::Text& PageParts::Line(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
    engine::TextAnchor alignment, engine::Color color)
{
    auto& object = scene::ui::widgets::Rect(std::move(name), parent, place);
    auto& text = scene::ui::widgets::AddText(object, "", fontSize, alignment, color);
    // Best fit picks a size from 12 to fontSize: a line of 22 may shrink to 12 for a long text but
    // never grows past 22.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(12);
    text.SetResizeTextMaxSize(fontSize);
    return text;
}

} // namespace vorlApp::town
