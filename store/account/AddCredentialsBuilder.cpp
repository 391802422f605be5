/*
 * Lays out the e-mail form and connects it to the AddCredentials component on the window's root.
 * The component is added before the controls, because their listeners capture it by reference and
 * its weak references are filled in as each control is made.
 */
#include "store/account/AddCredentialsBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "store/FormParts.h"
#include "store/account/AddCredentials.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

scene::ui::FullscreenWindow& BuildAddCredentials(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "AddCredentials", AddCredentials::TAG, {680, 420});
    auto& window = box.GetTransform().Parent()->GetGameObject().AddComponent<AddCredentials>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "addCredentials.title");
    FormParts::Caption("Text", box, {{0, 1}, {1, 1}, {-80, 60}, {0, -110}}, 20, "addCredentials.text");

    // Frame and field share a centre, so the 480 by 76 frame shows as a border around the 460 by
    // 60 field: 10 units at each side, 8 above and below.
    auto& frame = widgets::Rect("EmailErrorFrame", box, Place::Center({480, 76}, {0, 10}));
    widgets::AddImage(frame, "frame", FormParts::WARNING);
    frame.SetActive(false);
    window.emailErrorFrame = &frame;
    engine::InputField& input = FormParts::Input("Email", box, Place::Center({460, 60}, {0, 10}), "addCredentials.placeholder");
    input.SetKeyboardType(engine::InputField::KeyboardType::EmailAddress);
    input.SetCharacterLimit(64);
    input.OnValueChanged().AddListener([&window](const std::string&) { window.OnInputChanged(); });
    window.emailInput = &input;

    engine::Button& send = FormParts::Button("Send", box, Place::Center({300, 64}, {0, -110}), "");
    send.OnClick().AddListener([&window] { window.OnSendClick(); });
    window.sendButton = &send;
    // The button is made with an empty caption; AddCredentials::OnUserChanged writes "edit" or
    // "create" into this label, which is the button's first child.
    window.buttonText = send.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    FormParts::Close(box).OnClick().AddListener([&window] { window.OnCloseClick(); });
    return window;
}

} // namespace vorlApp::store
