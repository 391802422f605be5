/*
 * Lays out the PIN window and connects its field, submit button and close button to the EnterPin
 * component, whose methods decide what each event does.
 */
#include "store/account/EnterPinBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "store/FormParts.h"
#include "store/account/EnterPin.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

scene::ui::FullscreenWindow& BuildEnterPin(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "EnterPin", EnterPin::TAG, {640, 420});
    engine::GameObject& root = box.GetTransform().Parent()->GetGameObject();
    // EnterPin is a plain component, not a window, so the root carries two: the FullscreenWindow,
    // which is returned to the registry, and EnterPin, which the listeners capture.
    auto& window = root.AddComponent<scene::ui::FullscreenWindow>();
    auto& pin = root.AddComponent<EnterPin>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "enterPin.title");
    FormParts::Caption("Text", box, {{0, 1}, {1, 1}, {-80, 60}, {0, -110}}, 20, "enterPin.text");

    engine::InputField& input = FormParts::Input("Pin", box, Place::Center({220, 64}, {0, 0}), "", 32);
    input.SetKeyboardType(engine::InputField::KeyboardType::NumberPad);
    input.SetInputType(engine::InputField::InputType::Password);
    // The field accepts more than PIN_LENGTH, so a fifth character can be typed; Complete() then
    // turns false and submit goes off until it is deleted.
    input.SetCharacterLimit(8);
    input.OnValueChanged().AddListener([&pin](const std::string&) { pin.OnInputChanged(); });
    pin.pinInput = &input;

    engine::Button& submit = FormParts::Button("Submit", box, Place::Center({300, 64}, {0, -110}), "enterPin.submit");
    submit.OnClick().AddListener([&pin] { pin.OnSubmitClick(); });
    pin.submit = &submit;
    FormParts::Close(box).OnClick().AddListener([&pin] { pin.OnCloseClick(); });
    return window;
}

} // namespace vorlApp::store
