/*
 * Builds a slider bar and a number field from plain rects and images and returns the engine
 * component, so that the caller can set the range, the value and the listeners.
 */
#include "town/units/UnitWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vorlApp::town {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// The track carries the slider. The fill sits in an area inset by 3, so that a rim of the track
// stays visible around it.
engine::Slider& UnitWidgets::Bar(std::string name, engine::GameObject& parent, const Place& place, engine::Color fill,
                                 Handle handle)
{
    auto& track = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(track, "bar_background");
    auto& slider = track.AddComponent<engine::Slider>();
    auto& area = widgets::Rect("FillArea", track, Place::Stretch(3));
    auto& fillObject = widgets::Rect("Fill", area, Place::Stretch());
    widgets::AddImage(fillObject, "white", fill);
    slider.SetFillRect(fillObject.GetComponent<engine::RectTransform>());
    // The value moves in whole steps, as the bar stands for counts.
    slider.SetWholeNumbers(true);
    // Only a bar with a handle takes input; without one it is a pure display and is made not
    // interactable.
    if (handle == Handle::With) {
        auto& handleArea = widgets::Rect("HandleArea", track, Place::Stretch());
        auto& knob = widgets::Rect("Handle", handleArea, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {0, 0}});
        widgets::AddImage(knob, "slider_handle").SetType(engine::Image::Type::Simple);
        slider.SetHandleRect(knob.GetComponent<engine::RectTransform>());
    } else {
        slider.SetInteractable(false);
    }
    return slider;
}

engine::InputField& UnitWidgets::NumberField(std::string name, engine::GameObject& parent, const Place& place)
{
    auto& box = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(box, "input_field");
    auto& field = box.AddComponent<engine::InputField>();
    auto& text = widgets::Label(box, "", 24, engine::TextAnchor::MiddleCenter, engine::Color{0.1f, 0.1f, 0.1f, 1});
    field.SetTextComponent(&text);
    // Only whole numbers can be typed, and with five characters the largest is 99999.
    field.SetContentType(engine::InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(5);
    return field;
}

} // namespace vorlApp::town
